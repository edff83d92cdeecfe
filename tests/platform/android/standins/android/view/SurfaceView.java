// Stand-in for the JVM test: android.view.SurfaceView (its holder: the GL view's model).
package android.view;

import android.content.Context;

public class SurfaceView extends View {
    public SurfaceView(Context context) { // API 1
        super(context);
    }

    public SurfaceHolder getHolder() { // API 1
        throw new UnsupportedOperationException("only the GL view's surface is modelled");
    }
}
