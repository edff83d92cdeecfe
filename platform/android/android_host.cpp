// The Android host's start-up, frame loop and input queue (see android_host.h for the threads).
#include "platform/android/android_host.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/presentation.h"
#include "app/scene_table.h"
#include "engine/app/application.h"
#include "engine/app/boot.h"
#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "shared/layout.h"

// Runs the game from calls that arrive on two threads. UI-thread input is only appended to a
// locked queue; the GL thread swaps that queue out, turns touch pixels into design coordinates and
// passes them on before it advances the director's main loop. The existence of the director marks
// the game as started, so the first usable surface takes the boot path and later ones only replace
// the renderer. The director is given a plain pointer to the renderer, so it is detached before
// the renderer is destroyed.
#define ANDROID_HOST_LOG(...) \
    ::engine::logTagged(::engine::LogPriority::Info, "android", __VA_ARGS__)

namespace belvia_android {
namespace {

bool usableSize(int width, int height) { return width > 0 && height > 0; }

engine::Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Runs `work` with no GL context current on this thread, then makes the previous one current
// again. A renderer made for a context that is gone must not delete its GL names in the new one:
// they would name the new context's own objects. Without a current context those calls do nothing.
template <typename Work>
void withNoCurrentContext(Work work) {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLContext context = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || context == EGL_NO_CONTEXT) {
        work();
        return;
    }
    // Both surfaces have to be read before the release below: once nothing is current, EGL has
    // nothing left to report and the old state could not be restored.
    EGLSurface draw = eglGetCurrentSurface(EGL_DRAW);
    EGLSurface read = eglGetCurrentSurface(EGL_READ);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    work();
    if (!eglMakeCurrent(display, draw, read, context)) {
        ANDROID_HOST_LOG("The GL context could not be made current again (EGL error 0x%x)",
                         static_cast<unsigned>(eglGetError()));
    }
}

}  // namespace

AndroidHost::AndroidHost() : presentList_(std::make_unique<engine::DrawList>()) {}

AndroidHost::~AndroidHost() {
    // The director lets go of its pointer first, because the renderer is destroyed one step before
    // the director is.
    if (director_) director_->setRenderer(nullptr);
    renderer_.reset();
    director_.reset();
}

// Either thread may make the first call. The language guarantees that a function-local static is
// initialised once even then, so both get the same host.
AndroidHost& androidHost() {
    static AndroidHost* host = new AndroidHost();  // never destroyed: see the header
    return *host;
}

engine::GLContextAttrs AndroidHost::contextAttributes() const {
    // The application gets its turn to set the attributes before they are read back; in the other
    // order its settings would come too late for this context.
    if (engine::Application* app = engine::Application::instance()) app->initGLContextAttrs();
    return engine::GLView::glContextAttrs();
}

bool AndroidHost::makeRenderer(int width, int height) {
    GLint bound = 0;
    // Read before the renderer is created, so that a framebuffer bound during its start-up cannot
    // be mistaken for the surface's own.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    framebuffer_ = static_cast<unsigned>(bound);
    // Assigning here would destroy an earlier renderer while the new context is current, which is
    // why dropRenderer must run first when a context is replaced.
    renderer_ = engine::Gles2Renderer::create();
    if (!renderer_) {
        ANDROID_HOST_LOG("The renderer could not start on this GL context: nothing will be drawn");
        return false;
    }
    renderer_->setClearColor(kBackdrop);
    showFrame(width, height);
    return true;
}

// The view is resized before its frameRect is read, so the viewport follows the new size. The view
// is updated even without a renderer, since handle uses the same view to convert touches.
void AndroidHost::showFrame(int width, int height) {
    engine::GLView* view = director_ ? director_->openGLView() : nullptr;
    if (view) view->setSurfaceSize(sizeOf(width, height));
    if (!renderer_) return;
    renderer_->setTarget(framebuffer_, width, height);
    if (view) renderer_->setViewport(view->frameRect());
}

void AndroidHost::dropRenderer() {
    if (director_) director_->setRenderer(nullptr);
    if (renderer_) withNoCurrentContext([this] { renderer_.reset(); });
}

bool AndroidHost::surfaceCreated(const SurfaceSetup& setup) {
    if (!usableSize(setup.width, setup.height)) {
        ANDROID_HOST_LOG("A surface of %dx%d pixels cannot be drawn on; waiting for a usable one",
                         setup.width, setup.height);
        return false;
    }
    const engine::Size pixels = sizeOf(setup.width, setup.height);

    frameInBackBuffer_ = false;
    if (started()) {
        // The old context is gone with everything made in it.
        ANDROID_HOST_LOG("GL context created again (%dx%d): pictures are uploaded again",
                         setup.width, setup.height);
        dropRenderer();
        if (makeRenderer(setup.width, setup.height)) director_->setRenderer(renderer_.get());
        if (director_->isEndRequested()) startOverAfterTheEnd();
        return true;
    }

    engine::Application* app = engine::Application::instance();
    if (!app) {
        ANDROID_HOST_LOG(
            "The game did not create its application (did the library's load "
            "handler run?); nothing is started");
        return false;
    }

    // Input from before start-up had nothing to reach: the activity's first resume, touches. The
    // view's size still holds.
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        for (const Input& input : queue_) {
            if (input.kind == Input::Kind::ViewSize) viewSize_ = input.viewSize;
        }
        queue_.clear();
    }
    director_ = std::make_unique<engine::Director>();
    // A still screen is not drawn again: the surface keeps showing the last frame presented.
    director_->setDrawPolicy(engine::DrawPolicy::WhenChanged);
    engine::HostSetup boot;
    boot.assetReader = setup.assets;
    boot.assetRoot = setup.assetDir;
    boot.writablePath = setup.writableDir;
    boot.audio = setup.audio;
    boot.hostServices = setup.hostServices;
    boot.frameSize = pixels;
    // The game makes its view by title; on the device it is the surface, whatever the title, with
    // the game letterboxed in it.
    boot.viewFactory = [pixels](const std::string& title) {
        return std::make_unique<engine::GLView>(title, pixels, engine::FramePlacement::Letterbox,
                                                kDesignSize);
    };
    boot.renderer = [this, &setup]() -> engine::Renderer* {
        return makeRenderer(setup.width, setup.height) ? renderer_.get() : nullptr;
    };
    engine::boot(*director_, app, boot);
    return true;
}

// The activity finished when the game ended, and the process lived on: this launch is a new game,
// as a launch in a new process would be.
void AndroidHost::startOverAfterTheEnd() {
    ANDROID_HOST_LOG("The game had ended: a new launch starts over at the title");
    director_->cancelEnd();
    endReported_ = false;
    startOverAtTitle();
}

void AndroidHost::surfaceChanged(int width, int height) {
    frameInBackBuffer_ = false;
    if (!started()) return;
    if (!usableSize(width, height)) {
        ANDROID_HOST_LOG("A surface of %dx%d pixels cannot be drawn on; the size is kept", width,
                         height);
        return;
    }
    showFrame(width, height);
}

FrameResult AndroidHost::frame(float elapsedSeconds) {
    if (!started()) {
        if (!frameBeforeSurfaceLogged_) {
            ANDROID_HOST_LOG("A frame was asked for before the surface was created; skipped");
            frameBeforeSurfaceLogged_ = true;
        }
        return {};
    }
    // GLSurfaceView runs queued events even while its surface is gone (paused, destroyed): the
    // game's frame, which may draw and upload pictures, waits for a context.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return {false, director_->isEndRequested()};
    drainInput();
    FrameResult result;
    result.drawn = director_->mainLoop(elapsedSeconds);
    frameInBackBuffer_ = frameInBackBuffer_ || result.drawn;
    result.ended = director_->isEndRequested();
    if (result.ended && !endReported_) {
        endReported_ = true;
        ANDROID_HOST_LOG("The game asked to end; the activity finishes");
    }
    return result;
}

void AndroidHost::present() {
    const bool drawn = frameInBackBuffer_;
    frameInBackBuffer_ = false;
    if (drawn) return;
    if (!started() || !renderer_) {
        glClearColor(kBackdrop.r / 255.0f, kBackdrop.g / 255.0f, kBackdrop.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // What the game shows now, drawn without running it (its frame loop may be stopped).
    presentList_->clear();
    director_->buildFrame(*presentList_);
    renderer_->drawFrame(*presentList_, director_->winSize());
}

engine::Size AndroidHost::surfaceSizeFor(int width, int height) {
    const engine::Size view = sizeOf(width, height);
    if (!usableSize(width, height)) return view;
    const engine::Rect frame =
        engine::GLView::placeFrame(view, engine::FramePlacement::Letterbox, kDesignSize);
    const float density = frame.size.width / kDesignSize.width;
    if (!(density > kMaxPixelsPerDesignUnit)) return view;
    const float scale = kMaxPixelsPerDesignUnit / density;
    return {std::max(1.0f, std::round(view.width * scale)),
            std::max(1.0f, std::round(view.height * scale))};
}

void AndroidHost::post(Input input) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(input));
}

void AndroidHost::postTouches(TouchPhase phase, std::vector<PixelTouch> touches) {
    // An empty list stops here, so the dispatcher is not given a touch event without touches.
    if (touches.empty()) return;
    Input input;
    input.kind = Input::Kind::Touches;
    input.phase = phase;
    input.touches = std::move(touches);
    post(std::move(input));
}

void AndroidHost::postKeyReleased(int keyCode) {
    Input input;
    input.kind = Input::Kind::Key;
    input.keyCode = keyCode;
    post(std::move(input));
}

void AndroidHost::postViewSize(int width, int height) {
    if (!usableSize(width, height)) return;
    Input input;
    input.kind = Input::Kind::ViewSize;
    input.viewSize = sizeOf(width, height);
    post(std::move(input));
}

void AndroidHost::postPause() {
    Input input;
    input.kind = Input::Kind::Pause;
    post(std::move(input));
}

void AndroidHost::postResume() {
    Input input;
    input.kind = Input::Kind::Resume;
    post(std::move(input));
}

void AndroidHost::drainInput() {
    std::vector<Input> pending;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // The swap keeps the lock short and lets the handlers run without it. Input posted
        // meanwhile neither waits for them nor joins this batch; it is delivered by the next
        // drain.
        pending.swap(queue_);
    }
    // Tested after the swap, so input that arrives before start-up is discarded rather than saved
    // for later.
    if (!started()) return;
    for (const Input& input : pending) handle(input);
}

void AndroidHost::handle(const Input& input) {
    engine::Application* app = engine::Application::instance();
    engine::EventDispatcher& events = director_->eventDispatcher();
    switch (input.kind) {
        case Input::Kind::Pause:
            if (app) app->applicationDidEnterBackground();
            return;
        case Input::Kind::Resume:
            if (app) app->applicationWillEnterForeground();
            return;
        case Input::Kind::Key:
            events.keyReleased(input.keyCode);
            return;
        case Input::Kind::ViewSize:
            viewSize_ = input.viewSize;
            return;
        case Input::Kind::Touches:
            break;
    }

    const engine::GLView* view = director_->openGLView();
    engine::Touches touches;
    touches.reserve(input.touches.size());
    for (const PixelTouch& t : input.touches) {
        const engine::Vec2 pixel{t.x, t.y};
        if (!view) {
            touches.push_back({t.id, pixel});
        } else {
            touches.push_back({t.id, viewSize_.width > 0 ? view->surfaceToDesign(pixel, viewSize_)
                                                         : view->pixelToDesign(pixel)});
        }
    }
    switch (input.phase) {
        case TouchPhase::Began:
            events.touchesBegan(touches);
            break;
        case TouchPhase::Moved:
            events.touchesMoved(touches);
            break;
        case TouchPhase::Ended:
            events.touchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            events.touchesCancelled(touches);
            break;
    }
}

}  // namespace belvia_android
