// The Android host activity of the game: loads the native library and offers the static methods
// the game calls by name ("()V" each). The window, surface and input glue belong to the engine's
// Android host, which this activity starts.
package com.belvia.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.util.Log;
import java.io.File;

public class AppActivity extends Activity {
    private static final String TAG = "belvia";
    private static final String MAKER_PAGE = "market://search?q=pub:Belvia";
    private static AppActivity current;

    static {
        // JNI_OnLoad runs here and creates the game.
        System.loadLibrary("belvia");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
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
            if (activity == null) return;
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
            if (activity == null) return;
            // The game wrote its screenshot under this fixed name in its writable folder.
            File picture = new File(activity.getFilesDir(), "Image_Save.png");
            if (!picture.exists()) {
                Log.w(TAG, "shareImage: " + picture + " is missing");
                return;
            }
            // Served by the FileProvider the manifest declares under "<package>.files" for the
            // app's files folder.
            Uri uri = Uri.parse("content://" + activity.getPackageName() + ".files/Image_Save.png");
            Intent send = new Intent(Intent.ACTION_SEND);
            send.setType("image/png");
            send.putExtra(Intent.EXTRA_STREAM, uri);
            send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            activity.startActivity(Intent.createChooser(send, "Share"));
        });
    }
}
