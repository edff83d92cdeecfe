// Stand-in for the JVM test: the members of android.view.Window the app uses.
package android.view;

import android.content.Context;

public abstract class Window {
    public static final int FEATURE_NO_TITLE = 1; // API 1

    public Window(Context context) {} // API 1

    public void setFlags(int flags, int mask) {} // API 1
}
