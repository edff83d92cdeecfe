// The phone the Android stand-ins run on in the JVM test: its API level (the system property
// "standin.sdk", 36 by default), its UI thread, the app as installed, and the system's side of
// what the app asks for (activities started and finished, the back gesture, the audio focus, the
// display's refreshes), each written down in one record the test reads. Only the stand-ins and the
// test use this class; the app's own classes never name it (the test command checks that).
package com.belvia.standin;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.content.res.AssetManager;
import android.media.AudioManager;
import android.os.Bundle;
import android.view.Choreographer;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;
import java.io.File;
import java.io.FileDescriptor;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.WeakHashMap;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.function.Predicate;
import javax.microedition.khronos.egl.EGL10;

public final class Device {
    private Device() {}

    /** The device's API level. */
    public static final int SDK = Integer.getInteger("standin.sdk", 36);

    /** A member newer than the device: as on a device, the call fails. */
    public static void since(int api, String member) {
        if (SDK < api)
            throw new NoSuchMethodError(member + " is API " + api + "; the device is API " + SDK);
    }

    // --- the app as installed ---
    public static String packageName = "com.belvia.game";
    public static File assetDir, filesDir;
    /** The manifest's android:enableOnBackInvokedCallback; null when it does not say. */
    public static Boolean backCallbackInManifest;

    /** The offscreen GL context the test gives the GL view (made current on the GL thread). */
    public interface Gl {
        boolean makeContext(int width, int height);

        void dropContext();

        void releaseCurrent();

        boolean makeCurrent();
    }

    public static Gl gl;
    private static final FakeEgl fakeEgl = new FakeEgl();
    public static final EGL10 egl = fakeEgl;

    /** The device's EGL configs, each {red, green, blue, alpha, depth, stencil} bits. */
    public static void offerEglConfigs(int[]... sizes) {
        fakeEgl.offer(sizes);
    }
    /** False: this device cannot keep a GL context over a pause. */
    public static volatile boolean keepsContextOnPause = true;

    // --- the record ---
    private static final List<String> events = new ArrayList<>();

    public static synchronized void record(String event) {
        events.add(event);
    }

    /** Where the record stands now; events(mark) lists what came after. */
    public static synchronized int mark() {
        return events.size();
    }

    public static synchronized List<String> events(int mark) {
        return new ArrayList<>(events.subList(mark, events.size()));
    }

    // --- the UI thread ---
    private static volatile Thread uiThread;
    private static final ExecutorService UI = Executors.newSingleThreadExecutor(work -> {
        Thread t = new Thread(work, "main");
        t.setDaemon(true);
        uiThread = t;
        return t;
    });

    public static boolean isUiThread() {
        return Thread.currentThread() == uiThread;
    }

    public static void post(Runnable work) {
        UI.execute(work);
    }

    public interface Step {
        void run() throws Exception;
    }

    /** Runs `work` on the UI thread and waits for it; what it throws is thrown here. */
    public static <T> T onUi(Callable<T> work) throws Exception {
        try {
            return UI.submit(work).get();
        } catch (ExecutionException e) {
            Throwable cause = e.getCause();
            if (cause instanceof Exception)
                throw(Exception) cause;
            throw(Error) cause;
        }
    }

    public static void onUi(Step step) throws Exception {
        onUi(() -> {
            step.run();
            return null;
        });
    }

    /** Waits until the UI thread and the GL thread have done what they were given. */
    public static void settle() throws Exception {
        for (int i = 0; i < 3; i++) {
            onUi(() -> {});
            GlSurfaceModel s = surface;
            if (s != null)
                s.idle();
        }
    }

    // --- the application, its services and assets ---
    private static AssetManager assets;
    private static AudioManager audioManager;

    public static final Context application = new Context() {
        @Override
        public AssetManager getAssets() {
            if (assets == null)
                assets = make(AssetManager.class);
            return assets;
        }

        @Override
        public File getFilesDir() {
            return filesDir;
        }

        @Override
        public String getPackageName() {
            return packageName;
        }

        @Override
        public Context getApplicationContext() {
            return this;
        }

        @Override
        public void startActivity(Intent intent) {
            Device.startActivity(intent);
        }
    };

    public static synchronized<T> T systemService(Class<T> service) {
        if (service != AudioManager.class)
            return null;
        if (audioManager == null)
            audioManager = make(AudioManager.class);
        return service.cast(audioManager);
    }

    // Platform classes the app cannot make itself, made as the system makes them.
    private static <T> T make(Class<T> cls) {
        try {
            Constructor<T> constructor = cls.getDeclaredConstructor();
            constructor.setAccessible(true);
            return constructor.newInstance();
        } catch (ReflectiveOperationException e) {
            throw new IllegalStateException(e);
        }
    }

    private static final Map<FileDescriptor, String> assetNames = new WeakHashMap<>();

    public static synchronized void nameAsset(FileDescriptor fd, String name) {
        assetNames.put(fd, name);
    }

    public static synchronized String assetName(FileDescriptor fd) {
        return assetNames.getOrDefault(fd, "(not an asset)");
    }

    // --- activities ---
    /** Apps that can show an intent; the others are not installed. */
    public static volatile Predicate<Intent> installed = intent -> true;
    public static volatile Activity activity;
    public static volatile View contentView;
    public static volatile GlSurfaceModel surface;
    private static boolean resumed;
    private static String superCalled;

    public static void startActivity(Intent intent) {
        if (!installed.test(intent))
            throw new ActivityNotFoundException("No Activity found to handle " + intent);
        record("startActivity " + intent);
    }

    /** Starts `cls` as the launcher does: made, created and resumed, on the UI thread. */
    public static <A extends Activity> A launch(Class<A> cls) throws Exception {
        return onUi(() -> {
            backCallbacks.clear();
            A made = cls.getConstructor().newInstance();
            activity = made;
            lifecycle(made, "onCreate");
            lifecycle(made, "onResume");
            return made;
        });
    }

    public static void pause() throws Exception {
        onUi(() -> lifecycle(activity, "onPause"));
    }

    public static void resume() throws Exception {
        onUi(() -> lifecycle(activity, "onResume"));
    }

    public static void superCalled(String method) {
        superCalled = method;
    }

    // After finish(): the system pauses the activity, destroys it, and its view leaves the window.
    public static void close(Activity closing) {
        if (closing != activity)
            return;
        lifecycle(closing, "onPause");
        lifecycle(closing, "onDestroy");
        if (surface != null)
            surface.detach();
        record("activity closed");
    }

    private static void lifecycle(Activity a, String method) {
        if (method.equals("onResume") == resumed && !method.equals("onCreate")
            && !method.equals("onDestroy")) {
            return; // already in that state
        }
        superCalled = null;
        try {
            Method m = method.equals("onCreate")
                ? Activity.class.getDeclaredMethod(method, Bundle.class)
                : Activity.class.getDeclaredMethod(method);
            m.setAccessible(true);
            if (method.equals("onCreate")) {
                m.invoke(a, (Object) null);
            } else {
                m.invoke(a);
            }
        } catch (InvocationTargetException e) {
            throw new IllegalStateException(method + " threw " + e.getCause(), e.getCause());
        } catch (ReflectiveOperationException e) {
            throw new IllegalStateException(e);
        }
        if (!method.equals(superCalled))
            throw new IllegalStateException(method + " did not call through to super." + method);
        if (method.equals("onResume"))
            resumed = true;
        if (method.equals("onPause"))
            resumed = false;
    }

    // --- the view: layout and touches, as the system gives them ---
    public static void layout(int width, int height) throws Exception {
        onUi(() -> contentView.layout(0, 0, width, height));
    }

    public static void touch(int action, float x, float y) throws Exception {
        onUi(() -> contentView.dispatchTouchEvent(MotionEvent.obtain(0, 0, action, x, y, 0)));
    }

    // --- the display's refreshes ---
    public static final long REFRESH_NANOS = 16_666_667L;
    private static final List<Choreographer.FrameCallback> frameCallbacks = new ArrayList<>();
    private static long refreshNanos = 1_000_000_000L;

    public static void postFrameCallback(Choreographer.FrameCallback callback) {
        frameCallbacks.add(callback);
    }

    public static void removeFrameCallback(Choreographer.FrameCallback callback) {
        frameCallbacks.removeIf(c -> c == callback);
    }

    /** n refreshes: each runs the frame callbacks posted for it, then lets the threads settle. */
    public static void refresh(int n) throws Exception {
        for (int i = 0; i < n; i++) {
            onUi(() -> {
                refreshNanos += REFRESH_NANOS;
                List<Choreographer.FrameCallback> due = new ArrayList<>(frameCallbacks);
                frameCallbacks.clear();
                for (Choreographer.FrameCallback callback : due) callback.doFrame(refreshNanos);
                if (surface != null)
                    surface.refreshed();
            });
            settle();
        }
    }

    // --- the back gesture and button ---
    private static final List<OnBackInvokedCallback> backCallbacks = new ArrayList<>();

    public static final OnBackInvokedDispatcher backDispatcher = (priority, callback) -> {
        since(33, "OnBackInvokedDispatcher.registerOnBackInvokedCallback");
        if (priority < 0)
            throw new IllegalArgumentException("priority " + priority);
        record("registerOnBackInvokedCallback " + priority);
        backCallbacks.add(callback);
    };

    /**
     * From Android 13 an app whose manifest asks for it gets back as its newest callback (from
     * Android 16 an app targeting it does, unless its manifest says no), or, without one, the
     * system closes the activity; otherwise the activity gets KEYCODE_BACK.
     */
    public static boolean backIsACallback() {
        return SDK >= 33 && (backCallbackInManifest != null ? backCallbackInManifest : SDK >= 36);
    }

    public static void pressBack() throws Exception {
        onUi(() -> {
            if (backIsACallback()) {
                if (backCallbacks.isEmpty()) {
                    record("back: the system closes the activity");
                    activity.finish();
                } else {
                    record("back: callback");
                    backCallbacks.get(backCallbacks.size() - 1).onBackInvoked();
                }
            } else {
                record("back: key");
                activity.onKeyDown(KeyEvent.KEYCODE_BACK,
                    new KeyEvent(KeyEvent.ACTION_DOWN, KeyEvent.KEYCODE_BACK));
                activity.onKeyUp(
                    KeyEvent.KEYCODE_BACK, new KeyEvent(KeyEvent.ACTION_UP, KeyEvent.KEYCODE_BACK));
            }
        });
    }

    // --- the audio focus ---
    /** What a focus request is answered (AudioManager.AUDIOFOCUS_REQUEST_*). */
    public static volatile int focusAnswer = 1;
    public static volatile AudioManager.OnAudioFocusChangeListener focusHolder;

    /** The focus changes hands (a call, another app's player): its holder hears it. */
    public static void focusChange(int change) throws Exception {
        onUi(() -> {
            AudioManager.OnAudioFocusChangeListener holder = focusHolder;
            if (holder != null)
                holder.onAudioFocusChange(change);
        });
    }
}
