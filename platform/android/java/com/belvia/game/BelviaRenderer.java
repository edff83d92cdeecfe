// The GLSurfaceView renderer: runs on the view's GL thread and hands the surface and the frames to
// the game. The first surface size after a (re)created context starts the game or, when it already
// runs, gives it GL resources for the new context; later sizes are resizes.
package com.belvia.game;

import android.content.res.AssetManager;
import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

final class BelviaRenderer implements GLSurfaceView.Renderer {
    private final AppActivity activity; // told on its UI thread, once, when the game ends
    private final AssetManager assets;
    private final String writableDir;
    private boolean contextIsNew;
    private boolean endReported;
    private long lastFrameNanos;

    BelviaRenderer(AppActivity activity, AssetManager assets, String writableDir) {
        this.activity = activity;
        this.assets = assets;
        this.writableDir = writableDir;
    }

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        // The size arrives in onSurfaceChanged, which always follows.
        contextIsNew = true;
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        if (contextIsNew) {
            contextIsNew = !BelviaNative.nativeInit(width, height, assets, null, writableDir);
            lastFrameNanos = 0;
        } else {
            BelviaNative.nativeResize(width, height);
        }
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        long now = System.nanoTime();
        float elapsed = lastFrameNanos == 0 ? 0f : (now - lastFrameNanos) / 1e9f;
        lastFrameNanos = now;
        if (BelviaNative.nativeRender(elapsed) && !endReported) {
            endReported = true;
            activity.runOnUiThread(activity::onGameEnded);
        }
    }
}
