// Stand-in for the JVM test: javax.microedition.khronos.egl.EGLDisplay.
package javax.microedition.khronos.egl;

public abstract class EGLDisplay {} // API 1
