// Stand-in for the JVM test: android.view.MotionEvent, one pointer (id 0) per event.
package android.view;

public final class MotionEvent {
    public static final int ACTION_DOWN = 0; // API 1
    public static final int ACTION_UP = 1; // API 1
    public static final int ACTION_MOVE = 2; // API 1
    public static final int ACTION_CANCEL = 3; // API 1
    public static final int ACTION_POINTER_DOWN = 5; // API 5
    public static final int ACTION_POINTER_UP = 6; // API 5

    private final int action;
    private final float x, y;

    private MotionEvent(int action, float x, float y) {
        this.action = action;
        this.x = x;
        this.y = y;
    }

    public static MotionEvent obtain( // API 1
        long downTime, long eventTime, int action, float x, float y, int metaState) {
        return new MotionEvent(action, x, y);
    }

    public final int getActionMasked() { // API 8
        return action & 0xff;
    }

    public final int getActionIndex() { // API 8
        return (action >> 8) & 0xff;
    }

    public final int getPointerCount() { // API 5
        return 1;
    }

    public final int getPointerId(int pointerIndex) { // API 5
        return 0;
    }

    public final float getX(int pointerIndex) { // API 5
        return x;
    }

    public final float getY(int pointerIndex) { // API 5
        return y;
    }
}
