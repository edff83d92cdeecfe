// Stand-in for the JVM test: javax.microedition.khronos.egl.EGLConfig.
package javax.microedition.khronos.egl;

public abstract class EGLConfig {} // API 1
