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

    // --- the grown-ups' gate: its pad's keys in design units (1 2 3 on the top row, 0 under 8) ---
    static void tapKey(int digit) throws Exception {
        int column = digit == 0 ? 1 : (digit - 1) % 3, row = digit == 0 ? 3 : (digit - 1) / 3;
        tap(384 + 144 * (column - 1), 596 - 144 * row);
        frames(5);
    }

    /** The answer to the task the standing gate logged ("Grown-ups' gate asks 7 x 6"). */
    static int gateAnswer() {
        String line = SurfaceProbe.lastLogLine("Grown-ups' gate asks ");
        String[] task = line.replace("Grown-ups' gate asks ", "").split(" x ");
        check(task.length == 2, "no gate task in the log: '" + line + "'");
        return Integer.parseInt(task[0].trim()) * Integer.parseInt(task[1].trim());
    }

    /** A grown-up answers the standing gate, digit by digit. */
    static void answerTheGate() throws Exception {
        for (char digit : Integer.toString(gateAnswer()).toCharArray()) tapKey(digit - '0');
    }

    /** The back gesture, then the screen it must lead to once its slide is over. */
    static void backTo(String screen, String what) throws Exception {
        Device.pressBack();
        frames(90);
        expect(screen, SurfaceProbe.screenName(), "screen after " + what);
    }

    /** The title's back: the game ends. */
    static void backOutOfTheTitle() throws Exception {
        Device.pressBack();
        frames(10);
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
