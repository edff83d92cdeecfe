// Stand-in for the JVM test: the window flag of android.view.WindowManager.LayoutParams the app
// uses.
package android.view;

public interface WindowManager {
    class LayoutParams {
        public static final int FLAG_FULLSCREEN = 0x00000400; // API 1
    }
}
