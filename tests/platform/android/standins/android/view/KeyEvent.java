// Stand-in for the JVM test: android.view.KeyEvent.
package android.view;

public class KeyEvent {
    public static final int ACTION_DOWN = 0; // API 1
    public static final int ACTION_UP = 1; // API 1
    public static final int KEYCODE_BACK = 4; // API 1

    public KeyEvent(int action, int code) {} // API 1
}
