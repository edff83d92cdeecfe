// Stand-in for the JVM test: opening a file as android.os.ParcelFileDescriptor does for a
// provider.
package android.os;

import java.io.File;
import java.io.FileNotFoundException;

public class ParcelFileDescriptor {
    public static final int MODE_READ_ONLY = 0x10000000; // API 1

    private ParcelFileDescriptor() {}

    public static ParcelFileDescriptor open(File file, int mode) // API 1
        throws FileNotFoundException {
        if (mode != MODE_READ_ONLY)
            throw new IllegalArgumentException("the test opens files read-only");
        if (!file.isFile())
            throw new FileNotFoundException(file.getPath());
        return new ParcelFileDescriptor();
    }
}
