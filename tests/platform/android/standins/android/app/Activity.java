// Stand-in for the JVM test (our own declarations, from the platform's documented signatures):
// the members of android.app.Activity the app uses, with Context's folded in. Lifecycle calls
// come from Device, as the system makes them.
package android.app;

import android.content.Context;
import android.content.Intent;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.View;
import android.view.Window;
import android.window.OnBackInvokedDispatcher;
import com.belvia.standin.Device;
import java.io.File;

public class Activity extends Context {
    private final Window window = new Window(this) {};

    public Activity() {} // API 1

    protected void onCreate(Bundle savedInstanceState) { // API 1
        Device.superCalled("onCreate");
    }

    protected void onResume() { // API 1
        Device.superCalled("onResume");
    }

    protected void onPause() { // API 1
        Device.superCalled("onPause");
    }

    protected void onDestroy() { // API 1
        Device.superCalled("onDestroy");
    }

    public final boolean requestWindowFeature(int featureId) { // API 1
        return true;
    }

    public Window getWindow() { // API 1
        return window;
    }

    public void setContentView(View view) { // API 1
        Device.contentView = view;
    }

    public OnBackInvokedDispatcher getOnBackInvokedDispatcher() { // API 33
        Device.since(33, "Activity.getOnBackInvokedDispatcher");
        return Device.backDispatcher;
    }

    public void finish() { // API 1
        Device.record("finish");
        Device.post(() -> Device.close(this));
    }

    public final void runOnUiThread(Runnable action) { // API 1
        if (Device.isUiThread()) {
            action.run();
        } else {
            Device.post(action);
        }
    }

    // The back key is tracked on its press and closes the activity on its release, unless the
    // activity takes it.
    public boolean onKeyDown(int keyCode, KeyEvent event) { // API 1
        return keyCode == KeyEvent.KEYCODE_BACK;
    }

    public boolean onKeyUp(int keyCode, KeyEvent event) { // API 1
        if (keyCode != KeyEvent.KEYCODE_BACK)
            return false;
        Device.record("back: the system closes the activity");
        finish();
        return true;
    }

    @Override public void startActivity(Intent intent) { // API 1
        Device.startActivity(intent);
    }

    @Override public AssetManager getAssets() { // API 1
        return Device.application.getAssets();
    }

    @Override public File getFilesDir() { // API 1
        return Device.application.getFilesDir();
    }

    @Override public String getPackageName() { // API 1
        return Device.application.getPackageName();
    }

    @Override public Context getApplicationContext() { // API 1
        return Device.application;
    }
}
