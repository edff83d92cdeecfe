// Stand-in for the JVM test: android.content.res.AssetManager over the folder of built assets
// (Device.assetDir). Made by Device only, as the platform makes it.
package android.content.res;

import com.belvia.standin.Device;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;

public final class AssetManager {
    AssetManager() {}

    // Off a device the game's library reads its pictures through this (by JNI).
    public final InputStream open(String fileName) throws IOException { // API 1
        return new FileInputStream(asset(fileName));
    }

    public final AssetFileDescriptor openFd(String fileName) throws IOException { // API 1
        return new AssetFileDescriptor(fileName, asset(fileName));
    }

    private static File asset(String fileName) throws FileNotFoundException {
        File file = new File(Device.assetDir, fileName);
        if (!file.isFile())
            throw new FileNotFoundException(fileName);
        return file;
    }
}
