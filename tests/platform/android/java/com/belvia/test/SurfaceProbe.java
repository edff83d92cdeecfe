// Native looks into the game for the Android host's JVM test (android_host_probe.cpp).
package com.belvia.test;

final class SurfaceProbe {
    private SurfaceProbe() {}

    /** An offscreen GLES2 context of this size, current on the calling thread. */
    static native boolean makeSurface(int width, int height);
    /** Destroys the context, as a device does when it loses it. */
    static native void dropSurface();
    /** The share of the surface's pixels that are not black. */
    static native double litShare();
    /** How often this exact line was logged ("tag: text" for tagged lines). */
    static native int logCount(String line);
    static native String screenName();
    static native double gameTime();
    static native boolean isIPhone();
}
