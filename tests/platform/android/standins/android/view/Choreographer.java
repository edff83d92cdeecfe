// Stand-in for the JVM test: android.view.Choreographer; the display's refreshes are Device's.
package android.view;

import com.belvia.standin.Device;

public final class Choreographer {
    public interface FrameCallback {
        void doFrame(long frameTimeNanos); // API 16
    }

    private static final Choreographer UI = new Choreographer();

    private Choreographer() {}

    public static Choreographer getInstance() { // API 16
        if (!Device.isUiThread())
            throw new IllegalStateException("The current thread must have a looper!");
        return UI;
    }

    public void postFrameCallback(FrameCallback callback) { // API 16
        Device.postFrameCallback(callback);
    }

    public void removeFrameCallback(FrameCallback callback) { // API 16
        Device.removeFrameCallback(callback);
    }
}
