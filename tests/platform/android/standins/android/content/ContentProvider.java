// Stand-in for the JVM test: the members of android.content.ContentProvider the app's provider
// overrides and calls; its context is the application's.
package android.content;

import android.database.Cursor;
import android.net.Uri;
import android.os.ParcelFileDescriptor;
import com.belvia.standin.Device;
import java.io.FileNotFoundException;

public abstract class ContentProvider {
    public ContentProvider() {} // API 1

    public final Context getContext() { // API 1
        return Device.application;
    }

    public abstract boolean onCreate(); // API 1

    public abstract Cursor query(Uri uri, String[] projection, String selection, // API 1
        String[] selectionArgs, String sortOrder);

    public abstract String getType(Uri uri); // API 1

    public abstract Uri insert(Uri uri, ContentValues values); // API 1

    public abstract int delete(Uri uri, String selection, String[] selectionArgs); // API 1

    public abstract int update( // API 1
        Uri uri, ContentValues values, String selection, String[] selectionArgs);

    public ParcelFileDescriptor openFile(Uri uri, String mode) // API 1
        throws FileNotFoundException {
        throw new FileNotFoundException("No files supported by provider at " + uri);
    }
}
