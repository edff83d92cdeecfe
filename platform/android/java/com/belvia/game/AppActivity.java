// The Android host activity of the game: loads the native library, shows the game in a
// full-screen GLSurfaceView (GLES2, the config the game asks for), forwards touches, key releases
// and its pause and resume, and offers the static methods the game calls by name ("()V" each).
//
// Touches and keys arrive here on the UI thread and are queued natively; the view's GL thread
// hands them to the game at its next frame (see BelviaNative).
package com.belvia.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.util.Log;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import android.view.Window;
import android.view.WindowManager;
import java.io.File;

public class AppActivity extends Activity {
    private static final String TAG = "belvia";
    private static final String MAKER_PAGE = "market://search?q=pub:Belvia";
    private static AppActivity current;
    private GLSurfaceView glView;
    private boolean gameEnded;

    static {
        // JNI_OnLoad runs here and creates the game.
        System.loadLibrary("belvia");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        BelviaAudio.init(getAssets());
        requestWindowFeature(Window.FEATURE_NO_TITLE);
        getWindow().setFlags(
            WindowManager.LayoutParams.FLAG_FULLSCREEN, WindowManager.LayoutParams.FLAG_FULLSCREEN);

        glView = new GLSurfaceView(this);
        glView.setEGLContextClientVersion(2);
        glView.setEGLConfigChooser(new BelviaConfigChooser());
        // Keeping the context over a pause saves uploading every picture again; where the device
        // cannot keep it, the renderer's next surface gives the game a new one.
        glView.setPreserveEGLContextOnPause(true);
        glView.setRenderer(new BelviaRenderer(this, getAssets(), getFilesDir().getAbsolutePath()));
        glView.setOnTouchListener((View view, MotionEvent event) -> forwardTouch(event));
        glView.setFocusable(true);
        glView.setFocusableInTouchMode(true);
        setContentView(glView);
    }

    @Override
    protected void onPause() {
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
    }

    @Override
    protected void onDestroy() {
        if (current == this)
            current = null;
        super.onDestroy();
        // The game runs once per process (its start-up and its state live in the native library),
        // so after it ended the next launch must find a fresh process.
        if (gameEnded)
            System.exit(0);
    }

    // From the renderer, on the UI thread: the title screen's back key ended the game.
    void onGameEnded() {
        if (gameEnded)
            return;
        gameEnded = true;
        finish();
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        // The back key is the game's, heard on release; the system must not close the activity.
        if (keyCode == KeyEvent.KEYCODE_BACK)
            return true;
        return super.onKeyDown(keyCode, event);
    }

    @Override
    public boolean onKeyUp(int keyCode, KeyEvent event) {
        BelviaNative.nativeKeyReleased(BelviaNative.gameKeyCode(keyCode));
        if (keyCode == KeyEvent.KEYCODE_BACK)
            return true;
        return super.onKeyUp(keyCode, event);
    }

    // View pixels are surface pixels: the view fills the window.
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

    // The game calls from its own thread; anything touching the UI runs on the main looper.
    private static void onUiThread(Runnable work) {
        new Handler(Looper.getMainLooper()).post(work);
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

    public static void Show_MoreApps() {
        onUiThread(() -> {
            AppActivity activity = current;
            if (activity == null)
                return;
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(MAKER_PAGE)));
            } catch (ActivityNotFoundException e) {
                Log.w(TAG, "Show_MoreApps: no store app to show the maker's page");
            }
        });
    }

    public static void shareImage() {
        onUiThread(() -> {
            AppActivity activity = current;
            if (activity == null)
                return;
            // The game wrote its screenshot under this fixed name in its writable folder.
            File picture = new File(activity.getFilesDir(), SharedPictureProvider.PICTURE);
            if (!picture.exists()) {
                Log.w(TAG, "shareImage: " + picture + " is missing");
                return;
            }
            // Served by SharedPictureProvider, which the manifest declares as "<package>.files".
            Uri uri = Uri.parse("content://" + activity.getPackageName() + ".files/"
                + SharedPictureProvider.PICTURE);
            Intent send = new Intent(Intent.ACTION_SEND);
            send.setType("image/png");
            send.putExtra(Intent.EXTRA_STREAM, uri);
            send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            activity.startActivity(Intent.createChooser(send, "Share"));
        });
    }
}
