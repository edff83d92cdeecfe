// The EGL configs of the JVM test's device, for the app's config chooser: by default a 565 one
// without depth, the 8888 / depth 24 / stencil 8 one the game asks for and an 8888 one with depth
// 16 and no stencil, in an order where neither the first nor the last is the best.
package com.belvia.standin;

import java.util.Arrays;
import javax.microedition.khronos.egl.EGL10;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.egl.EGLDisplay;

final class FakeEgl implements EGL10 {
    // EGL's attribute names, in the order of Config's sizes.
    private static final int[] SIZE_NAMES = {0x3024, 0x3023, 0x3022, 0x3021, 0x3025, 0x3026};
    private static final int EGL_NONE = 0x3038;

    private static final class Config extends EGLConfig {
        final int[] sizes; // red, green, blue, alpha, depth, stencil

        Config(int... sizes) {
            this.sizes = sizes;
        }
    }

    private Config[] configs = {
        new Config(5, 6, 5, 0, 0, 0), new Config(8, 8, 8, 8, 24, 8), new Config(8, 8, 8, 8, 16, 0)};

    void offer(int[][] sizes) {
        configs = new Config[sizes.length];
        for (int i = 0; i < sizes.length; i++) configs[i] = new Config(sizes[i].clone());
    }

    static String describe(EGLConfig config) {
        return config instanceof Config ? Arrays.toString(((Config) config).sizes) : "none";
    }

    // Configs with at least the sizes the list asks for, as eglChooseConfig picks them.
    @Override
    public boolean eglChooseConfig(EGLDisplay display, int[] attribList, EGLConfig[] configs,
        int configSize, int[] numConfig) {
        int n = 0;
        for (Config config : this.configs) {
            if (!matches(config, attribList))
                continue;
            if (configs != null && n < configSize)
                configs[n] = config;
            n++;
        }
        numConfig[0] = configs == null ? n : Math.min(n, configSize);
        return true;
    }

    @Override
    public boolean eglGetConfigAttrib(
        EGLDisplay display, EGLConfig config, int attribute, int[] value) {
        for (int i = 0; i < SIZE_NAMES.length; i++) {
            if (SIZE_NAMES[i] == attribute) {
                value[0] = ((Config) config).sizes[i];
                return true;
            }
        }
        return false;
    }

    private static boolean matches(Config config, int[] attribList) {
        for (int i = 0; i + 1 < attribList.length && attribList[i] != EGL_NONE; i += 2) {
            for (int s = 0; s < SIZE_NAMES.length; s++) {
                if (SIZE_NAMES[s] == attribList[i] && config.sizes[s] < attribList[i + 1])
                    return false;
            }
        }
        return true;
    }
}
