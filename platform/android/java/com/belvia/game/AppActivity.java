// The Android host activity of the game: loads the native library, shows the game in a
// full-screen GLSurfaceView (GLES2, the config the game asks for), forwards touches, keys, the
// back gesture and its pause and resume, and offers the static methods the game calls by name
// ("()V" each).
//
// Touches and keys arrive here on the UI thread and are queued natively; the view's GL thread
// hands them to the game at its next frame (see BelviaNative). The game's frames run at the
// display's refreshes and only the frames it drew are rendered (GameFrames); the surface is asked
// for at no more than the game's drawing density and scaled up to the view by the display.
package com.belvia.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.media.AudioManager;
import android.net.Uri;
import android.opengl.GLSurfaceView;
import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import android.view.Window;
import android.view.WindowManager;
import android.window.OnBackInvokedDispatcher;
import java.io.File;

public class AppActivity extends Activity {
    private static final String TAG = "belvia";
    private static final String MAKER_PAGE = "market://search?q=pub:Belvia";
    private static final String MAKER_PAGE_ON_THE_WEB =
        "https://play.google.com/store/search?q=pub:Belvia&c=apps";
    // From Android 13 the back gesture and button reach the app as a callback (the manifest asks
    // for it); an app targeting Android 16 gets them no other way there. Below, they are a key.
    private static final int BACK_IS_A_CALLBACK = 33; // Build.VERSION_CODES.TIRAMISU
    // The activity the game's calls reach; they come on the GL thread.
    private static volatile AppActivity current;
    private GLSurfaceView glView;
    private GameFrames frames;
    private int viewWidth, viewHeight, surfaceWidth, surfaceHeight;
    private boolean gameEnded;

    static {
        // JNI_OnLoad runs here and creates the game.
        System.loadLibrary("belvia");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        BelviaAudio.init(getAssets(), getApplicationContext().getSystemService(AudioManager.class));
        requestWindowFeature(Window.FEATURE_NO_TITLE);
        getWindow().setFlags(
            WindowManager.LayoutParams.FLAG_FULLSCREEN, WindowManager.LayoutParams.FLAG_FULLSCREEN);

        glView = new GLSurfaceView(this);
        glView.setEGLContextClientVersion(2);
        glView.setEGLConfigChooser(new BelviaConfigChooser());
        // Keeping the context over a pause saves uploading every picture again; where the device
        // cannot keep it, the renderer's next surface gives the game a new one.
        glView.setPreserveEGLContextOnPause(true);
        glView.setRenderer(new BelviaRenderer(getAssets(), getFilesDir().getAbsolutePath()));
        // Rendered only when the game drew a frame (GameFrames), not at every refresh.
        glView.setRenderMode(GLSurfaceView.RENDERMODE_WHEN_DIRTY);
        frames = new GameFrames(glView, () -> runOnUiThread(this::onGameEnded));
        glView.addOnLayoutChangeListener((view, left, top, right, bottom, oldLeft, oldTop, oldRight,
                                             oldBottom) -> fitSurface(right - left, bottom - top));
        glView.setOnTouchListener((View view, MotionEvent event) -> forwardTouch(event));
        glView.setFocusable(true);
        glView.setFocusableInTouchMode(true);
        setContentView(glView);
        if (!backIsAKey())
            BackCallback.register(this);
    }

    @Override
    protected void onPause() {
        frames.stop();
        BelviaAudio.activityPaused();
        // The game hears of the background on the GL thread before that thread stops drawing.
        BelviaNative.nativePause();
        glView.queueEvent(BelviaNative::nativeDrainInput);
        glView.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        // Before the GL thread runs again, so the first frame hears it. The first resume comes
        // before the game has started, and start-up drops it.
        BelviaNative.nativeResume();
        glView.onResume();
        BelviaAudio.activityResumed();
        frames.start();
    }

    @Override
    protected void onDestroy() {
        if (current == this)
            current = null;
        super.onDestroy();
    }

    // The title screen's back key ended the game: the activity finishes, as any activity does.
    // The process may live on; a new launch in it starts the game over at the title.
    void onGameEnded() {
        if (gameEnded)
            return;
        gameEnded = true;
        finish();
    }

    // After each layout (UI thread): touches are measured in the view's pixels, and the surface
    // is asked for at no more than the game's drawing density, in the view's shape.
    private void fitSurface(int width, int height) {
        if (width == viewWidth && height == viewHeight)
            return;
        viewWidth = width;
        viewHeight = height;
        int[] size = BelviaNative.nativeViewSize(width, height);
        if (size == null || size.length != 2 || size[0] <= 0 || size[1] <= 0)
            return;
        if (size[0] == surfaceWidth && size[1] == surfaceHeight)
            return;
        surfaceWidth = size[0];
        surfaceHeight = size[1];
        glView.getHolder().setFixedSize(surfaceWidth, surfaceHeight);
    }

    private static boolean backIsAKey() {
        return Build.VERSION.SDK_INT < BACK_IS_A_CALLBACK;
    }

    // Android 13 and later. The game decides what back does on every screen (the title's back
    // ends the game), so the system never closes the activity on its own.
    private static final class BackCallback {
        static void register(Activity activity) {
            activity.getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                OnBackInvokedDispatcher.PRIORITY_DEFAULT,
                () -> BelviaNative.nativeKeyReleased(BelviaNative.GAME_KEY_BACK));
        }
    }

    // Keys are the game's, heard on release; below Android 13 the back key too, which the
    // system then does not act on (it would close the activity on the release).
    @Override
    public boolean onKeyUp(int keyCode, KeyEvent event) {
        boolean back = keyCode == KeyEvent.KEYCODE_BACK;
        if (back && !backIsAKey())
            return super.onKeyUp(keyCode, event);
        BelviaNative.nativeKeyReleased(BelviaNative.gameKeyCode(keyCode));
        return back || super.onKeyUp(keyCode, event);
    }

    // In the view's pixels, which the game maps through the view's size (fitSurface).
    private static boolean forwardTouch(MotionEvent event) {
        switch (event.getActionMasked()) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN: {
                int i = event.getActionIndex();
                BelviaNative.nativeTouchBegan(event.getPointerId(i), event.getX(i), event.getY(i));
                return true;
            }
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP: {
                int i = event.getActionIndex();
                BelviaNative.nativeTouchEnded(event.getPointerId(i), event.getX(i), event.getY(i));
                return true;
            }
            case MotionEvent.ACTION_MOVE:
            case MotionEvent.ACTION_CANCEL: {
                int n = event.getPointerCount();
                int[] ids = new int[n];
                float[] xs = new float[n], ys = new float[n];
                for (int i = 0; i < n; i++) {
                    ids[i] = event.getPointerId(i);
                    xs[i] = event.getX(i);
                    ys[i] = event.getY(i);
                }
                if (event.getActionMasked() == MotionEvent.ACTION_MOVE) {
                    BelviaNative.nativeTouchesMoved(ids, xs, ys);
                } else {
                    BelviaNative.nativeTouchesCancelled(ids, xs, ys);
                }
                return true;
            }
            default:
                return false;
        }
    }

    private interface UiWork {
        void run(AppActivity activity);
    }

    // The game calls from its own thread; anything touching the UI runs on the UI thread.
    private static void onUiThread(String what, UiWork work) {
        AppActivity activity = current;
        if (activity == null) {
            Log.w(TAG, what + ": no activity is showing the game");
            return;
        }
        activity.runOnUiThread(() -> work.run(activity));
    }

    public static void displayInterstitial() {
        // No advertisement network is bundled: the game goes on as when an ad cannot be shown.
        Log.d(TAG, "displayInterstitial: no advertisement service configured");
    }

    public static void showAd() {
        Log.d(TAG, "showAd: no banner service configured");
    }

    public static void hideAd() {
        Log.d(TAG, "hideAd: no banner service configured");
    }

    // Past the game's grown-ups' gate: the store's page of the maker, else the same on the web.
    public static void Show_MoreApps() {
        onUiThread("Show_MoreApps", activity -> {
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(MAKER_PAGE)));
            } catch (ActivityNotFoundException e) {
                try {
                    activity.startActivity(
                        new Intent(Intent.ACTION_VIEW, Uri.parse(MAKER_PAGE_ON_THE_WEB)));
                } catch (ActivityNotFoundException again) {
                    Log.w(TAG, "Show_MoreApps: no store app or browser to show the maker's page");
                }
            }
        });
    }

    // Past the game's grown-ups' gate: the device's share sheet with the game's screenshot.
    public static void shareImage() {
        onUiThread("shareImage", activity -> {
            // The game wrote its screenshot under this fixed name in its writable folder.
            File picture = new File(activity.getFilesDir(), SharedPictureProvider.PICTURE);
            if (!picture.exists()) {
                Log.w(TAG, "shareImage: " + picture + " is missing");
                return;
            }
            Intent send = new Intent(Intent.ACTION_SEND);
            send.setType("image/png");
            send.putExtra(
                Intent.EXTRA_STREAM, SharedPictureProvider.pictureUri(activity.getPackageName()));
            send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            try {
                activity.startActivity(Intent.createChooser(send, "Share"));
            } catch (ActivityNotFoundException e) {
                Log.w(TAG, "shareImage: nothing on this device can share a picture");
            }
        });
    }
}
