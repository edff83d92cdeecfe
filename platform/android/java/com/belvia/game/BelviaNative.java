// The game's native methods and the small host decisions that need no Android classes (key codes,
// EGL config lists), so that a desktop JVM can load and drive the same class.
//
// Threads: nativeContextAttributes, nativeInit, nativeResize, nativeFrame, nativePresent and
// nativeDrainInput belong to the GL thread (the GLSurfaceView renderer and the events queued on
// it); the touch, key, view-size, pause and resume calls may come from any thread (the UI thread):
// they are queued and reach the game at the next frame.
package com.belvia.game;

public final class BelviaNative {
    private BelviaNative() {}

    /** android.view.KeyEvent.KEYCODE_BACK. */
    public static final int ANDROID_KEYCODE_BACK = 4;
    /** The game's back key. */
    public static final int GAME_KEY_BACK = 6;

    /** nativeFrame's result: the frame drew a new picture, to be presented (requestRender). */
    public static final int FRAME_DRAWN = 1;
    /** nativeFrame's result: the game has asked to end. */
    public static final int FRAME_ENDED = 2;

    // EGL attribute names and values (EGL 1.4), written out because EGL10 lacks some of them.
    static final int EGL_ALPHA_SIZE = 0x3021;
    static final int EGL_BLUE_SIZE = 0x3022;
    static final int EGL_GREEN_SIZE = 0x3023;
    static final int EGL_RED_SIZE = 0x3024;
    static final int EGL_DEPTH_SIZE = 0x3025;
    static final int EGL_STENCIL_SIZE = 0x3026;
    static final int EGL_NONE = 0x3038;
    static final int EGL_RENDERABLE_TYPE = 0x3040;
    static final int EGL_OPENGL_ES2_BIT = 0x0004;

    /** The sizes a config is compared on, in the order of nativeContextAttributes. */
    static final int[] CONFIG_SIZE_NAMES = {EGL_RED_SIZE, EGL_GREEN_SIZE, EGL_BLUE_SIZE,
        EGL_ALPHA_SIZE, EGL_DEPTH_SIZE, EGL_STENCIL_SIZE};

    /** The key code the game hears for an Android key: the back key becomes 6, others pass. */
    public static int gameKeyCode(int androidKeyCode) {
        return androidKeyCode == ANDROID_KEYCODE_BACK ? GAME_KEY_BACK : androidKeyCode;
    }

    /**
     * eglChooseConfig attribute lists for the wanted {red, green, blue, alpha, depth, stencil}
     * bits, best first: as wanted, then without stencil, then with 16-bit depth and no stencil
     * (all a GLES2 device must offer), then any GLES2 config. The game draws in 2D, so a config
     * with less depth or stencil still shows it whole.
     */
    public static int[][] configAttributeLists(int[] wanted) {
        if (wanted == null || wanted.length != CONFIG_SIZE_NAMES.length) {
            throw new IllegalArgumentException(
                "context attributes: 6 sizes expected (red, green, blue, alpha, depth, stencil)");
        }
        int depth = wanted[4], stencil = wanted[5];
        return new int[][] {
            sizedList(wanted, depth, stencil),
            sizedList(wanted, depth, 0),
            sizedList(wanted, Math.min(depth, 16), 0),
            {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE},
        };
    }

    /** How far a config's sizes are from the wanted ones (0: exactly as wanted). */
    public static int configDistance(int[] wanted, int[] actual) {
        int distance = 0;
        for (int i = 0; i < CONFIG_SIZE_NAMES.length; i++) {
            distance += Math.abs(actual[i] - wanted[i]);
        }
        return distance;
    }

    private static int[] sizedList(int[] wanted, int depth, int stencil) {
        return new int[] {
            EGL_RENDERABLE_TYPE,
            EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE,
            wanted[0],
            EGL_GREEN_SIZE,
            wanted[1],
            EGL_BLUE_SIZE,
            wanted[2],
            EGL_ALPHA_SIZE,
            wanted[3],
            EGL_DEPTH_SIZE,
            depth,
            EGL_STENCIL_SIZE,
            stencil,
            EGL_NONE,
        };
    }

    /** {red, green, blue, alpha, depth, stencil} bits the game asks its context for. */
    public static native int[] nativeContextAttributes();

    /**
     * The surface's GL context was created (its pixel size given): the first time the game starts;
     * after the context was lost, only its GL resources are made again. Assets come from the
     * asset manager (an android.content.res.AssetManager) or, without one, from assetDir. False
     * when the surface or the game cannot start yet (logged); call again with the next size.
     */
    public static native boolean nativeInit(
        int width, int height, Object assetManager, String assetDir, String writableDir);

    public static native void nativeResize(int width, int height);

    /**
     * One frame of the game (GL thread, outside the view's render callback): the queued input,
     * then the game's frame loop, which draws only a frame that changed. FRAME_DRAWN and
     * FRAME_ENDED bits.
     */
    public static native int nativeFrame(float elapsedSeconds);

    /**
     * From the view's render callback, just before it swaps: the frame nativeFrame drew stays, or
     * the current frame is drawn again (the view renders on its own after a new surface, a resize,
     * a resume).
     */
    public static native void nativePresent();

    /**
     * The view is now width x height pixels (touch positions are in these pixels); returns the
     * {width, height} of the surface to ask for (SurfaceHolder.setFixedSize): the view's shape at
     * no more than the game's drawing density.
     */
    public static native int[] nativeViewSize(int width, int height);

    /** Touch positions are the view's pixels, top-left origin. */
    public static native void nativeTouchBegan(int pointerId, float x, float y);

    public static native void nativeTouchEnded(int pointerId, float x, float y);

    public static native void nativeTouchesMoved(int[] pointerIds, float[] xs, float[] ys);

    public static native void nativeTouchesCancelled(int[] pointerIds, float[] xs, float[] ys);

    /** A released key, as the game numbers it (see gameKeyCode). */
    public static native void nativeKeyReleased(int gameKeyCode);

    public static native void nativePause();

    public static native void nativeResume();

    /** Hands queued input to the game without a frame (GL thread, before frames stop). */
    public static native void nativeDrainInput();
}
