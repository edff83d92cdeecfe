// Stand-in for the JVM test: the members of android.opengl.GLSurfaceView the app uses. Its GL
// thread, surface and context are Device's model of them (GlSurfaceModel).
package android.opengl;

import android.content.Context;
import android.view.SurfaceHolder;
import android.view.SurfaceView;
import com.belvia.standin.Device;
import com.belvia.standin.GlSurfaceModel;
import javax.microedition.khronos.egl.EGL10;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.egl.EGLDisplay;
import javax.microedition.khronos.opengles.GL10;

public class GLSurfaceView extends SurfaceView {
    public static final int RENDERMODE_WHEN_DIRTY = 0; // API 3

    public interface Renderer {
        void onSurfaceCreated(GL10 gl, EGLConfig config); // API 3

        void onSurfaceChanged(GL10 gl, int width, int height); // API 3

        void onDrawFrame(GL10 gl); // API 3
    }

    public interface EGLConfigChooser {
        EGLConfig chooseConfig(EGL10 egl, EGLDisplay display); // API 3
    }

    private final GlSurfaceModel model = new GlSurfaceModel();

    public GLSurfaceView(Context context) { // API 3
        super(context);
        Device.surface = model;
    }

    public void setEGLContextClientVersion(int version) { // API 8
        model.setClientVersion(version);
    }

    public void setEGLConfigChooser(EGLConfigChooser configChooser) { // API 3
        model.setConfigChooser(configChooser);
    }

    public void setPreserveEGLContextOnPause(boolean preserveOnPause) { // API 11
        model.setPreserveContextOnPause(preserveOnPause);
    }

    public void setRenderer(Renderer renderer) { // API 3
        model.setRenderer(renderer);
    }

    public void setRenderMode(int renderMode) { // API 3
        model.setRenderMode(renderMode);
    }

    public void requestRender() { // API 3
        model.requestRender();
    }

    public void queueEvent(Runnable r) { // API 3
        model.queueEvent(r);
    }

    public void onPause() { // API 3
        model.onPause();
    }

    public void onResume() { // API 3
        model.onResume();
    }

    @Override public SurfaceHolder getHolder() { // API 1
        return model;
    }

    @Override
    protected void onSizeChanged(int w, int h, int oldw, int oldh) {
        model.viewSized(w, h);
    }
}
