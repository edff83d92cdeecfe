// Stand-in for the JVM test: the members of android.view.View the app uses, and the two the
// system calls (layout, dispatchTouchEvent; Device calls them as the system would).
package android.view;

import android.content.Context;
import java.util.ArrayList;
import java.util.List;

public class View {
    public interface OnTouchListener {
        boolean onTouch(View v, MotionEvent event); // API 1
    }

    public interface OnLayoutChangeListener {
        void onLayoutChange(View v, int left, int top, int right, int bottom, int oldLeft, // API 11
            int oldTop, int oldRight, int oldBottom);
    }

    private OnTouchListener touchListener;
    private final List<OnLayoutChangeListener> layoutListeners = new ArrayList<>();
    private int left, top, right, bottom;

    public View(Context context) {} // API 1

    public void setOnTouchListener(OnTouchListener l) { // API 1
        touchListener = l;
    }

    public void setFocusable(boolean focusable) {} // API 1

    public void setFocusableInTouchMode(boolean focusableInTouchMode) {} // API 1

    public void addOnLayoutChangeListener(OnLayoutChangeListener listener) { // API 11
        layoutListeners.add(listener);
    }

    public boolean dispatchTouchEvent(MotionEvent event) { // API 1
        return touchListener != null && touchListener.onTouch(this, event);
    }

    public void layout(int l, int t, int r, int b) { // API 1
        int oldLeft = left, oldTop = top, oldRight = right, oldBottom = bottom;
        left = l;
        top = t;
        right = r;
        bottom = b;
        if (r - l != oldRight - oldLeft || b - t != oldBottom - oldTop)
            onSizeChanged(r - l, b - t, oldRight - oldLeft, oldBottom - oldTop);
        for (OnLayoutChangeListener listener : new ArrayList<>(layoutListeners)) {
            listener.onLayoutChange(this, l, t, r, b, oldLeft, oldTop, oldRight, oldBottom);
        }
    }

    protected void onSizeChanged(int w, int h, int oldw, int oldh) {} // API 1
}
