// Stand-in for the JVM test: android.content.res.AssetFileDescriptor, an open asset file whose
// name Device remembers for the players that read it.
package android.content.res;

import com.belvia.standin.Device;
import java.io.Closeable;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.IOException;

public class AssetFileDescriptor implements Closeable { // Closeable: API 19
    private final FileInputStream stream;
    private final long length;

    AssetFileDescriptor(String name, File file) throws IOException {
        stream = new FileInputStream(file);
        length = file.length();
        Device.nameAsset(stream.getFD(), name);
    }

    public FileDescriptor getFileDescriptor() { // API 1
        try {
            return stream.getFD();
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }

    public long getStartOffset() { // API 1
        return 0;
    }

    public long getLength() { // API 1
        return length;
    }

    @Override public void close() throws IOException { // API 1
        stream.close();
    }
}
