// Stand-in for the JVM test: javax.microedition.khronos.opengles.GL10 (only named by the app).
package javax.microedition.khronos.opengles;

public interface GL10 {} // API 1
