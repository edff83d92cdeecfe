// The GLSurfaceView renderer: runs on the view's GL thread and hands the surface to the game. The
// first surface size after a (re)created context starts the game or, when it already runs, gives
// it GL resources for the new context; later sizes are resizes. The view renders only when asked
// (RENDERMODE_WHEN_DIRTY): after GameFrames ran a frame that drew, and on its own after a new
// surface, a resize or a resume; each time the game's current frame is made ready for the swap.
package com.belvia.game;

import android.content.res.AssetManager;
import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

final class BelviaRenderer implements GLSurfaceView.Renderer {
    private final AssetManager assets;
    private final String writableDir;
    private boolean contextIsNew;

    BelviaRenderer(AssetManager assets, String writableDir) {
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
        } else {
            BelviaNative.nativeResize(width, height);
        }
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        BelviaNative.nativePresent();
    }
}
