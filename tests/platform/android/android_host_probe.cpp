// What the JVM test of the Android app looks at from native code: an offscreen GLES2 context as
// the "surface" (made current on the calling thread, as GLSurfaceView does on its GL thread, and
// released from it on a pause), the game's log, the running screen and the drawn picture. Built
// into the test's library beside the Android host, as the natives of com.belvia.test.SurfaceProbe.
#include <EGL/egl.h>
#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/gles2/frame_capture.h"
#include "engine/render/gles2/offscreen_context.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"
#include "shared/shared_state.h"

namespace {

std::mutex gLogMutex;
std::vector<std::string> gLog;  // "tag: text" for tagged lines, the text alone for the game's

// Installed when the library loads, before its load handler runs, so the entry hook's line is
// caught too. Input natives log from the calling (UI) thread, hence the lock.
const bool kLogCaught = [] {
    engine::setLogSink([](const engine::LogRecord& record) {
        std::string line = record.tag.empty() ? record.text : record.tag + ": " + record.text;
        std::fprintf(stderr, "%s\n", line.c_str());
        std::lock_guard<std::mutex> lock(gLogMutex);
        gLog.push_back(std::move(line));
    });
    return true;
}();

std::unique_ptr<engine::OffscreenContext> gSurface;

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string value = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return value;
}

}  // namespace

extern "C" {

// A new context of this size, current on the calling thread, its framebuffer bound.
JNIEXPORT jboolean JNICALL Java_com_belvia_test_SurfaceProbe_makeSurface(JNIEnv*, jclass,
                                                                         jint width, jint height) {
    gSurface.reset();
    gSurface = engine::OffscreenContext::create(width, height, engine::GLView::glContextAttrs());
    return gSurface ? JNI_TRUE : JNI_FALSE;
}

// The context is destroyed, as when a device loses it.
JNIEXPORT void JNICALL Java_com_belvia_test_SurfaceProbe_dropSurface(JNIEnv*, jclass) {
    gSurface.reset();
}

// As GLSurfaceView on a pause: the context stays, none is current on the GL thread.
JNIEXPORT void JNICALL Java_com_belvia_test_SurfaceProbe_releaseSurface(JNIEnv*, jclass) {
    EGLDisplay display = eglGetCurrentDisplay();
    if (display != EGL_NO_DISPLAY)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

JNIEXPORT jboolean JNICALL Java_com_belvia_test_SurfaceProbe_resumeSurface(JNIEnv*, jclass) {
    return gSurface && gSurface->makeCurrent() ? JNI_TRUE : JNI_FALSE;
}

// The share of the surface's pixels that are not black (0 when there is no surface).
JNIEXPORT jdouble JNICALL Java_com_belvia_test_SurfaceProbe_litShare(JNIEnv*, jclass) {
    if (!gSurface) return 0;
    const std::vector<std::uint8_t> pixels =
        engine::gles2::readFramePixels(0, 0, gSurface->width(), gSurface->height());
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] > 8 || pixels[i + 1] > 8 || pixels[i + 2] > 8) ++lit;
    }
    return pixels.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(pixels.size() / 4);
}

JNIEXPORT jint JNICALL Java_com_belvia_test_SurfaceProbe_logCount(JNIEnv* env, jclass,
                                                                  jstring line) {
    const std::string wanted = toString(env, line);
    std::lock_guard<std::mutex> lock(gLogMutex);
    return static_cast<jint>(std::count(gLog.begin(), gLog.end(), wanted));
}

JNIEXPORT jstring JNICALL Java_com_belvia_test_SurfaceProbe_lastLogLine(JNIEnv* env, jclass,
                                                                        jstring text) {
    const std::string wanted = toString(env, text);
    std::string found;
    {
        std::lock_guard<std::mutex> lock(gLogMutex);
        for (auto line = gLog.rbegin(); line != gLog.rend(); ++line) {
            if (line->find(wanted) != std::string::npos) {
                found = *line;
                break;
            }
        }
    }
    return env->NewStringUTF(found.c_str());
}

// The type of the running screen ("MainScreen", "LevelScreen"), or "" before the first scene.
JNIEXPORT jstring JNICALL Java_com_belvia_test_SurfaceProbe_screenName(JNIEnv* env, jclass) {
    std::string name;
    if (engine::Director* director = engine::Director::current()) {
        engine::Scene* scene = director->runningScene();
        if (scene && !scene->children().empty()) name = scene->children().front()->typeName();
    }
    return env->NewStringUTF(name.c_str());
}

JNIEXPORT jdouble JNICALL Java_com_belvia_test_SurfaceProbe_gameTime(JNIEnv*, jclass) {
    engine::Director* director = engine::Director::current();
    return director ? director->gameTime() : -1.0;
}

JNIEXPORT jboolean JNICALL Java_com_belvia_test_SurfaceProbe_isIPhone(JNIEnv*, jclass) {
    return isIPhone ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
