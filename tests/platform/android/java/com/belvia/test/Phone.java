// What the Android app's JVM test does with the phone and reads back from it: the view's size and
// the design point under a finger, taps, refreshes, what the system and the game recorded, and
// checks that throw AssertionError saying what was wrong.
package com.belvia.test;

import android.view.MotionEvent;
import com.belvia.standin.Device;
import java.util.List;
import java.util.concurrent.Callable;

final class Phone {
    private Phone() {}

    static int viewWidth, viewHeight;

    static void layout(int width, int height) throws Exception {
        viewWidth = width;
        viewHeight = height;
        Device.layout(width, height);
        Device.settle();
    }

    // The view pixel over a design point: the 768 x 1024 frame is the largest of its shape in the
    // view, centred; design y counts up from the frame's foot, the view's down from its top.
    static float[] viewPoint(float x, float y) {
        float scale = Math.min(viewWidth / 768f, viewHeight / 1024f);
        float left = (viewWidth - 768 * scale) / 2, foot = (viewHeight - 1024 * scale) / 2;
        return new float[] {left + x * scale, viewHeight - (foot + y * scale)};
    }

    /** A finger down and up on a design point, heard at the next refresh. */
    static void tap(float x, float y) throws Exception {
        float[] p = viewPoint(x, y);
        Device.touch(MotionEvent.ACTION_DOWN, p[0], p[1]);
        Device.touch(MotionEvent.ACTION_UP, p[0], p[1]);
    }

    /** n refreshes of the display, 1/60 s each. */
    static void frames(int n) throws Exception {
        Device.refresh(n);
    }

    static <T> T onGl(Callable<T> work) {
        return Device.surface.call(work);
    }

    static double lit() {
        return onGl(SurfaceProbe::litShare);
    }

    /** The design point the game logged for the last touch's end. */
    static float[] lastTouchEnd() {
        String line = SurfaceProbe.lastLogLine("*POSX");
        String[] parts = line.replace("*POSX", "").replace("*POSY", "").trim().split("\\s+");
        check(parts.length == 2, "no touch-end line: '" + line + "'");
        return new float[] {Float.parseFloat(parts[0]), Float.parseFloat(parts[1])};
    }

    static void expectTouchEndNear(float x, float y, String what) {
        float[] at = lastTouchEnd();
        check(Math.abs(at[0] - x) <= 1 && Math.abs(at[1] - y) <= 1,
            what + ": the touch ended at (" + at[0] + ", " + at[1] + "), wanted (" + x + ", " + y
                + ")");
    }

    static void check(boolean ok, String what) {
        if (!ok)
            throw new AssertionError(what);
    }

    static void expect(Object wanted, Object got, String what) {
        if (!wanted.equals(got))
            throw new AssertionError(what + ": wanted " + wanted + ", got " + got);
    }

    /** `wanted` appear in `events` in this order (others may come between). */
    static void expectInOrder(List<String> events, String what, String... wanted) {
        int at = 0;
        for (String event : events) {
            if (at < wanted.length && event.equals(wanted[at]))
                at++;
        }
        check(at == wanted.length,
            what + ": wanted, in order, " + String.join(" | ", wanted) + "; the record: " + events);
    }

    static void expectNone(List<String> events, String prefix, String what) {
        for (String event : events) {
            check(!event.startsWith(prefix), what + ": '" + event + "' in " + events);
        }
    }

    static int count(List<String> events, String prefix) {
        int n = 0;
        for (String event : events) {
            if (event.startsWith(prefix))
                n++;
        }
        return n;
    }
}
