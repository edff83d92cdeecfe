// Chooses the EGL config the game's context attributes ask for (RGBA 8888, depth 24, stencil 8),
// falling back step by step to what every GLES2 device offers (see BelviaNative).
package com.belvia.game;

import android.opengl.GLSurfaceView;
import android.util.Log;
import javax.microedition.khronos.egl.EGL10;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.egl.EGLDisplay;

final class BelviaConfigChooser implements GLSurfaceView.EGLConfigChooser {
    private static final String TAG = "belvia";

    @Override
    public EGLConfig chooseConfig(EGL10 egl, EGLDisplay display) {
        // Called on the GL thread before the context exists: the game is asked here.
        int[] wanted = BelviaNative.nativeContextAttributes();
        for (int[] attributes : BelviaNative.configAttributeLists(wanted)) {
            EGLConfig best = closest(egl, display, attributes, wanted);
            if (best != null)
                return best;
            Log.w(TAG,
                "no EGL config for the attribute list " + java.util.Arrays.toString(attributes));
        }
        throw new IllegalStateException("this device offers no OpenGL ES 2.0 config");
    }

    private static EGLConfig closest(
        EGL10 egl, EGLDisplay display, int[] attributes, int[] wanted) {
        int[] count = new int[1];
        if (!egl.eglChooseConfig(display, attributes, null, 0, count) || count[0] <= 0)
            return null;
        EGLConfig[] configs = new EGLConfig[count[0]];
        if (!egl.eglChooseConfig(display, attributes, configs, configs.length, count))
            return null;
        EGLConfig best = null;
        int bestDistance = Integer.MAX_VALUE;
        int[] sizes = new int[BelviaNative.CONFIG_SIZE_NAMES.length];
        int[] value = new int[1];
        for (int c = 0; c < count[0]; c++) {
            for (int i = 0; i < sizes.length; i++) {
                sizes[i] = egl.eglGetConfigAttrib(
                               display, configs[c], BelviaNative.CONFIG_SIZE_NAMES[i], value)
                    ? value[0]
                    : 0;
            }
            int distance = BelviaNative.configDistance(wanted, sizes);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = configs[c];
            }
        }
        return best;
    }
}
