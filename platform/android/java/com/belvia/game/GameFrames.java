// The game's frame loop on the device. At each refresh of the display (Choreographer, on the UI
// thread) one frame of the game runs on the view's GL thread, as an event the view runs without
// swapping; only a frame the game drew is rendered (requestRender), and the view's render
// callback presents it (BelviaRenderer). A still screen costs the game's tick and nothing on the
// GPU or the display: no frame is drawn, swapped or composed.
//
// Runs while the activity is resumed (start, stop: UI thread). The time between two frames is
// the time between the refreshes they ran for; the first frame after a start counts none, so the
// time away is not game time.
package com.belvia.game;

import android.opengl.GLSurfaceView;
import android.view.Choreographer;
import java.util.concurrent.atomic.AtomicBoolean;

final class GameFrames implements Choreographer.FrameCallback {
    private final GLSurfaceView view;
    private final Runnable onEnded; // run on the GL thread, once per start, when the game ended
    private final Runnable frame = this::frameOnGlThread;
    private final AtomicBoolean frameQueued = new AtomicBoolean();
    private boolean running; // UI thread
    private volatile long refreshNanos; // the latest refresh a frame is queued for
    private volatile boolean clockRestarts;
    private long lastNanos; // GL thread
    private boolean endReported; // GL thread

    GameFrames(GLSurfaceView view, Runnable onEnded) {
        this.view = view;
        this.onEnded = onEnded;
    }

    void start() {
        if (running)
            return;
        running = true;
        clockRestarts = true;
        Choreographer.getInstance().postFrameCallback(this);
    }

    void stop() {
        running = false;
        Choreographer.getInstance().removeFrameCallback(this);
    }

    @Override
    public void doFrame(long frameTimeNanos) {
        if (!running)
            return;
        Choreographer.getInstance().postFrameCallback(this);
        refreshNanos = frameTimeNanos;
        // A GL thread that is behind runs one frame for the refreshes it missed, not one each.
        if (frameQueued.compareAndSet(false, true))
            view.queueEvent(frame);
    }

    private void frameOnGlThread() {
        frameQueued.set(false);
        long now = refreshNanos;
        float elapsed = 0f;
        if (clockRestarts) {
            clockRestarts = false;
            endReported = false;
        } else {
            elapsed = Math.max(0L, now - lastNanos) / 1e9f;
        }
        lastNanos = now;
        int result = BelviaNative.nativeFrame(elapsed);
        if ((result & BelviaNative.FRAME_DRAWN) != 0)
            view.requestRender();
        if ((result & BelviaNative.FRAME_ENDED) != 0 && !endReported) {
            endReported = true;
            onEnded.run();
        }
    }
}
