// Lends the game's screenshot to the app the player shares it with: serves exactly
// content://<application id>.files/Image_Save.png, read-only, from the app's files folder (where
// the game writes it), and nothing else. Declared in the manifest under that authority (from the
// application id, so two builds of the app never claim the same one), not exported; the share
// intent grants the one reading permission.
package com.belvia.game;

import android.content.ContentProvider;
import android.content.ContentValues;
import android.database.Cursor;
import android.database.MatrixCursor;
import android.net.Uri;
import android.os.ParcelFileDescriptor;
import android.provider.OpenableColumns;
import java.io.File;
import java.io.FileNotFoundException;

public final class SharedPictureProvider extends ContentProvider {
    static final String PICTURE = "Image_Save.png";

    /** The picture's address for the app whose package name (its application id) is given. */
    static Uri pictureUri(String packageName) {
        return Uri.parse("content://" + packageName + ".files/" + PICTURE);
    }

    @Override
    public boolean onCreate() {
        return true;
    }

    // The picture for its one path; null for any other (a path is never joined to a folder).
    private File pictureFor(Uri uri) {
        if (getContext() == null || !("/" + PICTURE).equals(uri.getPath()))
            return null;
        return new File(getContext().getFilesDir(), PICTURE);
    }

    @Override
    public ParcelFileDescriptor openFile(Uri uri, String mode) throws FileNotFoundException {
        File picture = pictureFor(uri);
        if (picture == null)
            throw new FileNotFoundException("nothing is shared at " + uri);
        if (!"r".equals(mode))
            throw new FileNotFoundException("the shared picture is read-only");
        return ParcelFileDescriptor.open(picture, ParcelFileDescriptor.MODE_READ_ONLY);
    }

    @Override
    public String getType(Uri uri) {
        return pictureFor(uri) != null ? "image/png" : null;
    }

    // What receiving apps ask before reading: the name and the size.
    @Override
    public Cursor query(
        Uri uri, String[] projection, String selection, String[] selectionArgs, String sortOrder) {
        File picture = pictureFor(uri);
        if (picture == null)
            return null;
        String[] columns = {OpenableColumns.DISPLAY_NAME, OpenableColumns.SIZE};
        MatrixCursor cursor = new MatrixCursor(columns, 1);
        cursor.addRow(new Object[] {PICTURE, picture.length()});
        return cursor;
    }

    @Override
    public Uri insert(Uri uri, ContentValues values) {
        throw new UnsupportedOperationException("the shared picture is read-only");
    }

    @Override
    public int delete(Uri uri, String selection, String[] selectionArgs) {
        throw new UnsupportedOperationException("the shared picture is read-only");
    }

    @Override
    public int update(Uri uri, ContentValues values, String selection, String[] selectionArgs) {
        throw new UnsupportedOperationException("the shared picture is read-only");
    }
}
