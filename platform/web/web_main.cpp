// The web host: the page owns the loop (requestAnimationFrame); the canvas fills the window and
// the design is stretched over it; touch and mouse are the finger, Escape and history-back the back
// key, page visibility the background; Web Audio plays; assets come in a preloaded package.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <cmath>
#include <memory>

#include "app/entry_hook.h"
#include "engine/app/application.h"
#include "engine/app/boot.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/node/layer.h"
#include "engine/node/texture.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/gl_view.h"
#include "platform/web/web_audio_player.h"
#include "platform/web/web_host_bridge.h"
#include "shared/demo_class.h"

extern "C" void belvia_page_ended();

namespace {

constexpr const char* kCanvas = "#canvas";

struct WebHost {
    engine::Director director;
    WebAudioPlayer audio;
    WebHostBridge bridge{AppActivityClassName};
    std::unique_ptr<engine::Gles2Renderer> renderer;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    double lastFrameMs = 0;
    bool shownFirstFrame = false;
    bool mouseDown = false;
    double cssWidth = 0, cssHeight = 0;
};

WebHost* host = nullptr;

// Sizes the canvas' drawing buffer to its CSS size times the device pixel ratio; returns pixels.
engine::Size fitCanvas() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    double ratio = emscripten_get_device_pixel_ratio();
    int pw = static_cast<int>(std::lround(w * ratio)),
        ph = static_cast<int>(std::lround(h * ratio));
    if (pw < 1) pw = 1;
    if (ph < 1) ph = 1;
    emscripten_set_canvas_element_size(kCanvas, pw, ph);
    if (host) {
        host->cssWidth = w;
        host->cssHeight = h;
    }
    return {static_cast<float>(pw), static_cast<float>(ph)};
}

// CSS pixels inside the canvas (top-left origin) to design units (bottom-left origin, y up).
engine::Vec2 toDesign(double cssX, double cssY) {
    engine::Size design = host->director.winSize();
    double w = host->cssWidth > 0 ? host->cssWidth : 1,
           h = host->cssHeight > 0 ? host->cssHeight : 1;
    return {static_cast<float>(cssX / w * design.width),
            static_cast<float>((1.0 - cssY / h) * design.height)};
}

engine::Touches changedTouches(const EmscriptenTouchEvent* e) {
    engine::Touches touches;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        touches.push_back({static_cast<int>(t.identifier), toDesign(t.targetX, t.targetY)});
    }
    return touches;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    engine::Touches touches = changedTouches(e);
    if (touches.empty()) return EM_TRUE;
    auto& events = host->director.eventDispatcher();
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            events.touchesBegan(touches);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            events.touchesMoved(touches);
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            events.touchesEnded(touches);
            break;
        default:
            events.touchesCancelled(touches);
            break;
    }
    return EM_TRUE;  // no emulated mouse events follow
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    engine::Touches touches{{0, toDesign(e->targetX, e->targetY)}};
    auto& events = host->director.eventDispatcher();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        host->mouseDown = true;
        events.touchesBegan(touches);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (host->mouseDown) events.touchesMoved(touches);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && host->mouseDown) {
        host->mouseDown = false;
        events.touchesEnded(touches);
    }
    return EM_TRUE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* e, void*) {
    std::string key = e->key;
    int code = (key == "Escape" || key == "Backspace" || key == "BrowserBack")
                   ? engine::kKeyBack
                   : static_cast<int>(e->keyCode);
    host->director.eventDispatcher().keyReleased(code);
    return code == engine::kKeyBack ? EM_TRUE : EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    engine::Application* app = engine::Application::instance();
    if (!app) return EM_FALSE;
    if (e->hidden) {
        app->applicationDidEnterBackground();
    } else {
        host->lastFrameMs = emscripten_get_now();  // the hidden time is not game time
        app->applicationWillEnterForeground();
    }
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    engine::Size pixels = fitCanvas();
    if (auto* view = host->director.openGLView()) view->setFrameSize(pixels);
    if (host->renderer)
        host->renderer->setTarget(0, static_cast<int>(pixels.width),
                                  static_cast<int>(pixels.height));
    return EM_FALSE;
}

void frame() {
    double now = emscripten_get_now();
    double dt = host->lastFrameMs > 0 ? (now - host->lastFrameMs) / 1000.0 : 0.0;
    host->lastFrameMs = now;
    // A still screen is not drawn again: the drawing buffer is preserved, so the page keeps
    // showing the last frame, and the browser has nothing new to composite.
    engine::Director& director = host->director;
    director.setDrawPolicy(engine::DrawPolicy::WhenChanged);
    // No threads here: the director decodes one queued page a frame while a screen slides in.
    engine::textureCache().setDecodeAhead(true);
    if (host->renderer) {
        // A resized canvas lost its picture.
        static int drawnWidth = 0, drawnHeight = 0;
        const int width = host->renderer->targetWidth(), height = host->renderer->targetHeight();
        if (width != drawnWidth || height != drawnHeight) director.setNeedsRedraw();
        drawnWidth = width;
        drawnHeight = height;
    }
    director.mainLoop(static_cast<float>(dt));
    if (!host->shownFirstFrame && host->director.runningScene()) {
        host->shownFirstFrame = true;
        EM_ASM({
            if (Module.belviaFirstFrame) Module.belviaFirstFrame();
        });
    }
    if (host->director.isEndRequested()) {
        emscripten_cancel_main_loop();
        belvia_page_ended();
    }
}

// The WebGL context, made once the game has said which attributes it wants, and the renderer on it.
engine::Renderer* makeRenderer() {
    const engine::GLContextAttrs attrs = engine::GLView::glContextAttrs();
    EmscriptenWebGLContextAttributes gl;
    emscripten_webgl_init_context_attributes(&gl);
    gl.alpha = attrs.alphaBits > 0;
    gl.depth = attrs.depthBits > 0;
    gl.stencil = attrs.stencilBits > 0;
    gl.antialias = EM_FALSE;
    gl.premultipliedAlpha = EM_TRUE;
    gl.preserveDrawingBuffer = EM_TRUE;  // the screenshot reads the frame after it was shown
    gl.majorVersion = 1;
    host->context = emscripten_webgl_create_context(kCanvas, &gl);
    if (host->context <= 0) {
        engine::log("web host: WebGL is not available (error %d)", static_cast<int>(host->context));
        return nullptr;
    }
    emscripten_webgl_make_context_current(host->context);
    host->renderer = engine::Gles2Renderer::create();
    if (!host->renderer) {
        engine::log("web host: the renderer could not start");
        return nullptr;
    }
    const engine::Size pixels = fitCanvas();
    host->renderer->setTarget(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    return host->renderer.get();
}

}  // namespace

// History-back from the page.
extern "C" EMSCRIPTEN_KEEPALIVE void belvia_web_back() {
    if (host) host->director.eventDispatcher().keyReleased(engine::kKeyBack);
}

int main() {
    host = new WebHost();  // lives as long as the page
    mkdir("/writable", 0755);

    engine::HostSetup setup;
    setup.assetRoot = "/assets/";
    setup.writablePath = "/writable/";
    setup.audio = &host->audio;
    setup.hostBridge = &host->bridge;
    setup.frameSize = fitCanvas();
    setup.viewFactory = [](const std::string& title) {
        return std::make_unique<engine::GLView>(title, fitCanvas());
    };
    setup.renderer = makeRenderer;
    belvia_app_init(nullptr);
    const engine::BootResult started =
        engine::boot(host->director, engine::Application::instance(), setup);
    if (!started.started || !host->renderer) {
        engine::log("web host: the game could not start (%s)",
                    started.error.empty() ? "no renderer" : started.error.c_str());
        return 1;
    }

    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKeyUp);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onResize);

    emscripten_set_main_loop(frame, 0, EM_FALSE);
    return 0;
}
