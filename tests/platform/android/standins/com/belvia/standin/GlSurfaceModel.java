// GLSurfaceView's GL thread, surface and context as the JVM test runs them, after the platform's
// documented behaviour: one thread ("GLThread") runs the queued events in order and renders
// (onDrawFrame, then a swap, counted) when asked to or, in the continuous mode, at each refresh
// of the display; a surface exists while the view is resumed and laid out, at the holder's fixed
// size if one was set; a new one is announced with onSurfaceChanged, a new context first with
// onSurfaceCreated, and each is followed by a render. On a pause the surface goes and the context
// is released from the thread (kept, when the app asks and the device can), so queued events then
// run without a current context. The context is Device.gl's offscreen one.
package com.belvia.standin;

import android.opengl.GLSurfaceView;
import android.view.SurfaceHolder;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;

public final class GlSurfaceModel implements SurfaceHolder {
    private static final int RENDERMODE_CONTINUOUSLY = 1; // the platform's default

    private final ExecutorService thread = Executors.newSingleThreadExecutor(work -> {
        Thread t = new Thread(work, "GLThread");
        t.setDaemon(true);
        return t;
    });
    private final AtomicBoolean renderPending = new AtomicBoolean();
    private final AtomicInteger renders = new AtomicInteger();
    private GLSurfaceView.Renderer renderer;
    private GLSurfaceView.EGLConfigChooser chooser;
    private volatile int renderMode = RENDERMODE_CONTINUOUSLY;
    private volatile boolean preserveContext, resumed, detached;
    private volatile int viewWidth, viewHeight, fixedWidth, fixedHeight;
    // GL thread only.
    private boolean haveContext, haveSurface;
    private int surfaceWidth, surfaceHeight;

    public void setClientVersion(int version) {
        if (version != 2)
            throw new IllegalArgumentException("the game draws with OpenGL ES 2.0");
    }

    public void setConfigChooser(GLSurfaceView.EGLConfigChooser chooser) {
        this.chooser = chooser;
    }

    public void setPreserveContextOnPause(boolean preserve) {
        preserveContext = preserve;
    }

    public void setRenderer(GLSurfaceView.Renderer renderer) {
        if (this.renderer != null)
            throw new IllegalStateException(
                "setRenderer has already been called for this instance.");
        this.renderer = renderer;
    }

    public void setRenderMode(int mode) {
        if (renderer == null)
            throw new IllegalStateException("setRenderMode before setRenderer");
        renderMode = mode;
        Device.record(
            "render mode " + (mode == RENDERMODE_CONTINUOUSLY ? "continuous" : "when dirty"));
    }

    public void queueEvent(Runnable r) {
        thread.execute(r);
    }

    public void requestRender() {
        if (renderPending.compareAndSet(false, true))
            thread.execute(this::render);
    }

    // The UI thread waits until the GL thread has let its surface go, as on the platform.
    public void onPause() {
        resumed = false;
        call(() -> {
            letSurfaceGo();
            return null;
        });
    }

    public void onResume() {
        resumed = true;
        thread.execute(this::update);
    }

    @Override
    public void setFixedSize(int width, int height) {
        Device.record("setFixedSize " + width + "x" + height);
        fixedWidth = width;
        fixedHeight = height;
        thread.execute(this::update);
    }

    // During a layout: the surface follows once the layout is over (its listeners may fix the
    // surface's size meanwhile), as the platform makes it before the view's first draw.
    public void viewSized(int width, int height) {
        viewWidth = width;
        viewHeight = height;
        Device.post(() -> thread.execute(this::update));
    }

    // The display refreshed: a continuous view renders again.
    void refreshed() {
        if (renderMode == RENDERMODE_CONTINUOUSLY && resumed)
            requestRender();
    }

    // The view left the window (its activity was destroyed): the thread ends with its context.
    void detach() {
        detached = true;
        call(() -> {
            letSurfaceGo();
            if (haveContext)
                Device.gl.dropContext();
            haveContext = false;
            return null;
        });
        thread.shutdown();
    }

    /** Frames rendered (drawn and swapped) so far. */
    public int renders() {
        return renders.get();
    }

    /** The surface's size, once it has one. */
    public int[] surfaceSize() {
        return call(() -> new int[] {surfaceWidth, surfaceHeight});
    }

    /** Runs `work` on the GL thread (after what was queued before) and returns its result. */
    public <T> T call(Callable<T> work) {
        try {
            return thread.submit(work).get();
        } catch (Exception e) {
            throw new IllegalStateException("GL thread: " + e.getCause(), e.getCause());
        }
    }

    void idle() {
        if (!detached)
            call(() -> null);
    }

    private void update() {
        if (!resumed || detached || renderer == null || viewWidth <= 0 || viewHeight <= 0)
            return;
        int w = fixedWidth > 0 ? fixedWidth : viewWidth;
        int h = fixedWidth > 0 ? fixedHeight : viewHeight;
        boolean newContext = false, newSurface = false;
        if (!haveContext) {
            if (chooser != null)
                Device.record(
                    "EGL config " + FakeEgl.describe(chooser.chooseConfig(Device.egl, null)));
            if (!Device.gl.makeContext(w, h))
                throw new IllegalStateException("no offscreen GLES2 context");
            haveContext = haveSurface = newContext = true;
        } else if (!haveSurface) {
            if (!Device.gl.makeCurrent())
                throw new IllegalStateException("the kept context cannot be made current");
            haveSurface = newSurface = true;
        }
        if (newContext)
            renderer.onSurfaceCreated(null, null);
        if (newContext || newSurface || w != surfaceWidth || h != surfaceHeight) {
            surfaceWidth = w;
            surfaceHeight = h;
            renderer.onSurfaceChanged(null, w, h);
            render();
        }
    }

    private void letSurfaceGo() {
        if (!haveSurface)
            return;
        haveSurface = false;
        if (preserveContext && Device.keepsContextOnPause) {
            Device.gl.releaseCurrent();
        } else {
            Device.gl.dropContext();
            haveContext = false;
        }
    }

    private void render() {
        renderPending.set(false);
        if (!haveSurface || !resumed)
            return;
        renderer.onDrawFrame(null);
        renders.incrementAndGet();
    }
}
