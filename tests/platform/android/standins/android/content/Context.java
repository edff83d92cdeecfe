// Stand-in for the JVM test: the members of android.content.Context the app uses (Activity and
// the application's context implement them).
package android.content;

import android.content.res.AssetManager;
import com.belvia.standin.Device;
import java.io.File;

public abstract class Context {
    public abstract AssetManager getAssets(); // API 1

    public abstract File getFilesDir(); // API 1

    public abstract String getPackageName(); // API 1

    public abstract Context getApplicationContext(); // API 1

    public abstract void startActivity(Intent intent); // API 1

    public final <T> T getSystemService(Class<T> serviceClass) { // API 23
        return Device.systemService(serviceClass);
    }
}
