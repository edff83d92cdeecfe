// Native looks into the game for the Android app's JVM test (android_host_probe.cpp), and the
// offscreen GL context the stand-in GL view draws on.
package com.belvia.test;

import com.belvia.standin.Device;

final class SurfaceProbe implements Device.Gl {
    /** An offscreen GLES2 context of this size, current on the calling thread. */
    static native boolean makeSurface(int width, int height);
    /** Destroys the context, as a device does when it loses it. */
    static native void dropSurface();
    /** No context is current on the calling thread (the context lives on). */
    static native void releaseSurface();
    /** The context made current again on the calling thread. */
    static native boolean resumeSurface();
    /** The share of the surface's pixels that are not black. */
    static native double litShare();
    /** How often this exact line was logged ("tag: text" for tagged lines). */
    static native int logCount(String line);
    /** The last line logged that contains `text`, or "". */
    static native String lastLogLine(String text);
    static native String screenName();
    static native double gameTime();
    static native boolean isIPhone();

    @Override
    public boolean makeContext(int width, int height) {
        return makeSurface(width, height);
    }

    @Override
    public void dropContext() {
        dropSurface();
    }

    @Override
    public void releaseCurrent() {
        releaseSurface();
    }

    @Override
    public boolean makeCurrent() {
        return resumeSurface();
    }
}
