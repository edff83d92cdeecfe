// Stand-in for the JVM test: android.window.OnBackInvokedDispatcher (Device dispatches).
package android.window;

public interface OnBackInvokedDispatcher {
    int PRIORITY_DEFAULT = 0; // API 33

    void registerOnBackInvokedCallback(int priority, OnBackInvokedCallback callback); // API 33
}
