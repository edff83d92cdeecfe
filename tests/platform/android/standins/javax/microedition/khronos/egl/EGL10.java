// Stand-in for the JVM test: the two calls of javax.microedition.khronos.egl.EGL10 the app's
// config chooser makes.
package javax.microedition.khronos.egl;

public interface EGL10 {
    boolean eglChooseConfig( // API 1
        EGLDisplay display, int[] attrib_list, EGLConfig[] configs, int config_size,
        int[] num_config);

    boolean eglGetConfigAttrib( // API 1
        EGLDisplay display, EGLConfig config, int attribute, int[] value);
}
