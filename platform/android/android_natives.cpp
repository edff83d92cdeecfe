// The native methods of com.belvia.game.BelviaNative: what the host activity's GLSurfaceView
// renderer (GL thread) and its touch, key and lifecycle handlers (UI thread) call. Each one turns
// its Java arguments into plain values for the process's AndroidHost, which queues what comes from
// the UI thread (see android_host.h).
#include <jni.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef __ANDROID__
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#endif

#include "engine/base/log.h"
#include "platform/android/android_host.h"
#include "platform/android/jni_audio_player.h"
#include "platform/android/jni_host_services.h"
#include "platform/android/jni_vm.h"

// Carries calls from the Java activity to the process's one AndroidHost and packs the answers back
// into Java values. nativeInit starts the game, handing it an asset reader and a sound player that
// outlive the call; on a later surface it passes on the new size. Touches, keys, pause and resume
// are copied out of their Java arguments and queued, and reach the game in the next nativeFrame
// that has a GL context, or in nativeDrainInput. nativeFrame reports whether there is a new
// picture, and nativePresent settles what the swap will show. The helpers keep JNI failures on
// this side: a missing text, asset or touch array becomes an empty value.
#define NATIVES_LOG(...) ::engine::logTagged(::engine::LogPriority::Info, "android", __VA_ARGS__)

namespace {

using belvia_android::androidHost;
using belvia_android::PixelTouch;
using belvia_android::TouchPhase;

// BelviaNative.FRAME_DRAWN and FRAME_ENDED.
constexpr jint kFrameDrawn = 1, kFrameEnded = 2;

// Null gives an empty string. The bytes are JNI's modified UTF-8: ASCII is unchanged, but a
// character beyond U+FFFF arrives as two three-byte surrogates instead of one four-byte sequence.
std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();  // out of memory: treated as no text
        return {};
    }
    // Copied before the release, after which chars may no longer be read.
    std::string value(chars);
    env->ReleaseStringUTFChars(text, chars);
    return value;
}

#ifdef __ANDROID__
// Assets come from the APK through its asset manager. The Java manager is kept alive by a global
// reference for as long as the native one is used (the life of the process).
engine::FileUtils::AssetReader apkAssetReader(JNIEnv* env, jobject javaManager) {
    // The first manager passed is the one kept; later calls reuse it, so repeated start-up
    // attempts do not pile up global references.
    static jobject kept = nullptr;
    if (!kept) kept = env->NewGlobalRef(javaManager);
    AAssetManager* manager = AAssetManager_fromJava(env, kept);
    if (!manager) return {};
    // The reader outlives this call, so it holds the native pointer by value; the pointer stays
    // valid because of the global reference above.
    return [manager](const std::string& name) -> std::optional<engine::Bytes> {
        AAsset* asset = AAssetManager_open(manager, name.c_str(), AASSET_MODE_BUFFER);
        if (!asset) return std::nullopt;
        const off64_t length = AAsset_getLength64(asset);
        // A zero length gives an empty buffer that skips the loop and is returned as an existing,
        // empty asset, which is not the same as nullopt.
        engine::Bytes bytes(length > 0 ? static_cast<std::size_t>(length) : 0);
        std::size_t done = 0;
        // One read may deliver less than was asked for, so each goes on where the last stopped: if
        // 65536 of 100000 bytes come first, the next asks for 34464 at offset 65536. Zero (the
        // end) or a negative result (an error) stops it.
        while (done < bytes.size()) {
            const int n = AAsset_read(asset, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        AAsset_close(asset);
        // An asset cut short counts as missing, so the engine never gets half a file.
        if (done != bytes.size()) return std::nullopt;
        return bytes;
    };
}
#else
// Off a device (the JVM test's stand-in asset manager): the manager's own open(String), read
// through JNI. A missing asset is an exception from open, cleared and reported as missing.
engine::FileUtils::AssetReader javaAssetReader(JNIEnv* env, jobject javaManager) {
    static jobject kept = nullptr;
    if (!kept) kept = env->NewGlobalRef(javaManager);
    // The outer env is not captured, since a JNIEnv belongs to one thread and this runs later;
    // kept is static and needs no capture.
    return [](const std::string& name) -> std::optional<engine::Bytes> {
        JNIEnv* e = belvia_jni::jniVm().env();
        if (!e || !kept) return std::nullopt;
        jclass managerClass = e->GetObjectClass(kept);
        jmethodID open =
            e->GetMethodID(managerClass, "open", "(Ljava/lang/String;)Ljava/io/InputStream;");
        // Local references are freed by hand throughout: many assets may be read within one native
        // call, and they would otherwise pile up until it returns to Java.
        e->DeleteLocalRef(managerClass);
        // Each step runs only if the one before gave a result, because a failed step leaves an
        // exception pending and few JNI calls besides DeleteLocalRef are allowed then.
        jstring javaName = open ? e->NewStringUTF(name.c_str()) : nullptr;
        jobject stream = javaName ? e->CallObjectMethod(kept, open, javaName) : nullptr;
        if (javaName) e->DeleteLocalRef(javaName);
        // The clearing comes first in the condition so that it also runs when stream is null.
        if (belvia_jni::clearPendingException(e) || !stream) return std::nullopt;
        jclass streamClass = e->GetObjectClass(stream);
        jmethodID read = e->GetMethodID(streamClass, "read", "([B)I");
        jmethodID close = read ? e->GetMethodID(streamClass, "close", "()V") : nullptr;
        e->DeleteLocalRef(streamClass);
        belvia_jni::clearPendingException(e);
        std::optional<engine::Bytes> bytes;
        // Without both methods there is no chunk, bytes stays unset and the asset is reported
        // missing.
        jbyteArray chunk = close ? e->NewByteArray(64 * 1024) : nullptr;
        if (chunk) {
            // Set before the first read, so an empty stream gives an empty asset and not a missing
            // one.
            bytes.emplace();
            for (;;) {
                const jint n = e->CallIntMethod(stream, read, chunk);
                if (belvia_jni::clearPendingException(e)) {
                    // A read that throws discards what was already gathered; the stream is still
                    // closed below.
                    bytes.reset();
                    break;
                }
                // InputStream.read returns -1 at the end. With full chunks, 150000 bytes arrive as
                // 65536, 65536 and 18928, then -1.
                if (n < 0) break;
                const std::size_t at = bytes->size();
                bytes->resize(at + static_cast<std::size_t>(n));
                e->GetByteArrayRegion(chunk, 0, n, reinterpret_cast<jbyte*>(bytes->data() + at));
            }
            e->DeleteLocalRef(chunk);
            e->CallVoidMethod(stream, close);
        }
        // Clears a failed allocation of the chunk or an exception from close; bytes already read
        // completely are kept.
        belvia_jni::clearPendingException(e);
        e->DeleteLocalRef(stream);
        return bytes;
    };
}
#endif

// The Java side's sound, looked up from this native method, where the app's classes are visible.
// Made once and never destroyed, like the host whose director plays through it.
engine::AudioPlayer* hostAudio(JNIEnv* env) {
    // Whatever the first call yields is kept, null included, so creation is not tried again. A
    // null player leaves the director its silent recorder.
    static belvia_jni::JniAudioPlayer* player =
        belvia_jni::JniAudioPlayer::create(env, "com/belvia/game/BelviaAudio", belvia_jni::jniVm())
            .release();
    return player;
}

// One touch per id from three parallel arrays; nothing (logged) when they do not match.
std::optional<std::vector<PixelTouch>> touchesFrom(JNIEnv* env, const char* what, jintArray ids,
                                                   jfloatArray xs, jfloatArray ys) {
    // Checked before any array call, since JNI does not accept null arrays.
    if (!ids || !xs || !ys) {
        NATIVES_LOG("%s: the pointer ids or positions are missing; the touches are dropped", what);
        return std::nullopt;
    }
    const jsize count = env->GetArrayLength(ids);
    const jsize xCount = env->GetArrayLength(xs), yCount = env->GetArrayLength(ys);
    // All three buffers below are sized by the ids, so the lengths must agree before copying: 2
    // ids with 1 x position drop the whole event, not just the second pointer.
    if (xCount != count || yCount != count) {
        NATIVES_LOG("%s: %d pointer ids but %d x and %d y positions; the touches are dropped", what,
                    static_cast<int>(count), static_cast<int>(xCount), static_cast<int>(yCount));
        return std::nullopt;
    }
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(idValues.size()), yValues(idValues.size());
    // Region calls copy, so nothing has to be released. Ids {0, 3}, xs {10, 200} and ys {20, 400}
    // become {0, 10, 20} and {3, 200, 400}.
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    std::vector<PixelTouch> touches(idValues.size());
    for (std::size_t i = 0; i < touches.size(); ++i) {
        touches[i] = {static_cast<int>(idValues[i]), xValues[i], yValues[i]};
    }
    return touches;
}

void postArrays(JNIEnv* env, const char* what, TouchPhase phase, jintArray ids, jfloatArray xs,
                jfloatArray ys) {
    if (auto touches = touchesFrom(env, what, ids, xs, ys)) {
        androidHost().postTouches(phase, std::move(*touches));
    }
}

}  // namespace

extern "C" {

// {red, green, blue, alpha, depth, stencil} bits, for the activity's EGL config chooser.
JNIEXPORT jintArray JNICALL Java_com_belvia_game_BelviaNative_nativeContextAttributes(JNIEnv* env,
                                                                                      jclass) {
    // Needs no started game: the EGL config is chosen before there is a surface, hence before
    // nativeInit.
    const engine::GLContextAttrs a = androidHost().contextAttributes();
    const jint values[] = {a.redBits,   a.greenBits, a.blueBits,
                           a.alphaBits, a.depthBits, a.stencilBits};
    jintArray result = env->NewIntArray(6);
    if (!result) return nullptr;  // OutOfMemoryError stays pending for the caller
    env->SetIntArrayRegion(result, 0, 6, values);
    return result;
}

JNIEXPORT jboolean JNICALL Java_com_belvia_game_BelviaNative_nativeInit(JNIEnv* env, jclass,
                                                                        jint width, jint height,
                                                                        jobject assetManager,
                                                                        jstring assetDir,
                                                                        jstring writableDir) {
    belvia_android::SurfaceSetup setup;
    setup.width = width;
    setup.height = height;
    setup.assetDir = toString(env, assetDir);
    setup.writableDir = toString(env, writableDir);
    setup.hostServices = &belvia_jni::jniHostServices();
    // Sound and assets are needed only until the game has started; for a later surface,
    // surfaceCreated reads just the width and height.
    if (!androidHost().started()) setup.audio = hostAudio(env);
    if (assetManager && !androidHost().started()) {
#ifdef __ANDROID__
        setup.assets = apkAssetReader(env, assetManager);
#else
        setup.assets = javaAssetReader(env, assetManager);
#endif
    }
    return androidHost().surfaceCreated(setup) ? JNI_TRUE : JNI_FALSE;
}

// Does nothing until nativeInit has started the game; the first size comes through there.
JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeResize(JNIEnv*, jclass, jint width,
                                                                      jint height) {
    androidHost().surfaceChanged(width, height);
}

JNIEXPORT jint JNICALL Java_com_belvia_game_BelviaNative_nativeFrame(JNIEnv*, jclass,
                                                                     jfloat elapsedSeconds) {
    const belvia_android::FrameResult result = androidHost().frame(elapsedSeconds);
    // The flags combine: 0 for a still screen, 1 for a new picture, 3 when the game also ended in
    // that frame.
    return (result.drawn ? kFrameDrawn : 0) | (result.ended ? kFrameEnded : 0);
}

// Uses up the drawn mark: a second call with no new frame in between draws the current picture
// again.
JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativePresent(JNIEnv*, jclass) {
    androidHost().present();
}

// {width, height} of the surface to ask for on this view.
JNIEXPORT jintArray JNICALL Java_com_belvia_game_BelviaNative_nativeViewSize(JNIEnv* env, jclass,
                                                                             jint width,
                                                                             jint height) {
    // Also records the view's size, so touches posted later are mapped through it. If the game's
    // frame has 2 pixels per design unit on a 1080x2400 view, the answer is 540x1200, while
    // touches still arrive in the 1080x2400 space.
    androidHost().postViewSize(width, height);
    const engine::Size surface = belvia_android::AndroidHost::surfaceSizeFor(width, height);
    const jint values[] = {static_cast<jint>(surface.width), static_cast<jint>(surface.height)};
    jintArray result = env->NewIntArray(2);
    if (!result) return nullptr;  // OutOfMemoryError stays pending for the caller
    env->SetIntArrayRegion(result, 0, 2, values);
    return result;
}

// A single pointer, as Android reports each down and up for one pointer; moves and cancels cover
// several, hence the arrays there.
JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeTouchBegan(JNIEnv*, jclass, jint id,
                                                                          jfloat x, jfloat y) {
    androidHost().postTouches(TouchPhase::Began, {PixelTouch{id, x, y}});
}

JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeTouchEnded(JNIEnv*, jclass, jint id,
                                                                          jfloat x, jfloat y) {
    androidHost().postTouches(TouchPhase::Ended, {PixelTouch{id, x, y}});
}

JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeTouchesMoved(JNIEnv* env, jclass,
                                                                            jintArray ids,
                                                                            jfloatArray xs,
                                                                            jfloatArray ys) {
    // The arrays are copied before this returns, so the caller may reuse them. The name serves
    // only the log.
    postArrays(env, "nativeTouchesMoved", TouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeTouchesCancelled(JNIEnv* env, jclass,
                                                                                jintArray ids,
                                                                                jfloatArray xs,
                                                                                jfloatArray ys) {
    postArrays(env, "nativeTouchesCancelled", TouchPhase::Cancelled, ids, xs, ys);
}

// Returns nothing, because the game sees the key only when the queue is drained.
JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeKeyReleased(JNIEnv*, jclass,
                                                                           jint keyCode) {
    androidHost().postKeyReleased(keyCode);
}

// Only queues the pause. When frames are about to stop, nativeDrainInput has to follow on the GL
// thread, or the game learns of it only at its next frame.
JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativePause(JNIEnv*, jclass) {
    androidHost().postPause();
}

JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeResume(JNIEnv*, jclass) {
    androidHost().postResume();
}

// Unlike nativeFrame, this does not wait for a GL context, so a queued pause gets through even
// after the surface has gone.
JNIEXPORT void JNICALL Java_com_belvia_game_BelviaNative_nativeDrainInput(JNIEnv*, jclass) {
    androidHost().drainInput();
}

}  // extern "C"
