// Stand-in for the JVM test: android.window.OnBackInvokedCallback.
package android.window;

public interface OnBackInvokedCallback {
    void onBackInvoked(); // API 33
}
