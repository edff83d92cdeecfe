// Stand-in for the JVM test: android.view.SurfaceHolder.
package android.view;

public interface SurfaceHolder {
    void setFixedSize(int width, int height); // API 1
}
