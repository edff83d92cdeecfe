// The web host: the page owns the loop (requestAnimationFrame); the canvas covers the window, the
// game fitted whole in its letterboxed frame (never stretched) with its surround art around it;
// touch and mouse are the finger, Escape and history-back the back key, page visibility the
// background; Web Audio plays; the assets arrive in download packs while the game runs, and a scene
// change waits for its screen's packs. The game's log goes to the page's console at the debug
// level; warnings and errors as such.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/entry_hook.h"
#include "app/presentation.h"
#include "app/scene_table.h"
#include "engine/app/application.h"
#include "engine/app/boot.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/host/asset_delivery.h"
#include "engine/pictures/texture.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/layer.h"
#include "platform/web/web_asset_delivery.h"
#include "platform/web/web_audio_player.h"
#include "platform/web/web_host_services.h"
#include "shared/layout.h"
#include "shared/screen_id.h"
#include "shared/screen_scene.h"

extern "C" {
void belvia_page_ended();
void belvia_page_no_webgl();
void belvia_page_again();
void belvia_canvas_place(float left, float top, float width, float height);
void belvia_page_screen(const char* id);
int belvia_screen_known(const char* id);
}

namespace {

constexpr const char* kCanvas = "#canvas";
// The pictures hold one pixel per design unit: a drawing buffer denser than that only magnifies
// them (measured: past about one buffer pixel per unit the frame gains no detail), while phones
// at pixel ratio 3 would pay for 2.3 times the pixels.
constexpr double kArtPixelsPerUnit = 1.0;

struct WebHost {
    engine::Director director;
    WebAudioPlayer audio;
    WebHostServices services;
    WebAssetDelivery delivery;
    std::unique_ptr<engine::Gles2Renderer> renderer;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    double lastFrameMs = 0;
    bool shownFirstFrame = false;
    bool ended = false;
    bool turned = false;  // a phone held sideways: the game waits, drawn but not running
    bool mouseDown = false;
    int touchesDown = 0;
    double lastInputMs = 0;  // the page's clock at the last touch, click or key
    // Touches ended and keys released that reached the game: the page's tests count their input.
    int inputs = 0;
    engine::Rect css;  // the canvas in the window, CSS pixels from the window's top-left
};

WebHost* host = nullptr;

// The console keeps the game's message log at its debug level (shown when the developer asks for
// verbose lines), so a page's warnings are only the real ones.
void logToConsole(const engine::LogRecord& record) {
    const int level = record.priority == engine::LogPriority::Error     ? 2
                      : record.priority == engine::LogPriority::Warning ? 1
                                                                        : 0;
    EM_ASM(
        {
            var text = UTF8ToString($1);
            if ($0 == 2)
                console.error(text);
            else if ($0 == 1)
                console.warn(text);
            else
                console.debug(text);
        },
        level, engine::formatLogRecord(record).c_str());
}

// The pixel ratio to draw at for a frame of `css` CSS pixels: the device's, but no denser than
// the art (or than a ratio the page settings ask for, to compare).
double drawingRatio(engine::Size css) {
    const double device = std::max(0.25, emscripten_get_device_pixel_ratio());
    const double asked = EM_ASM_DOUBLE({
        var s = window.BELVIA_SETTINGS;
        return s && s.maxPixelRatio > 0 ? s.maxPixelRatio : 0;
    });
    if (asked > 0) return std::min(device, asked);
    if (!(css.width > 0)) return device;
    return std::min(device, kArtPixelsPerUnit * kDesignSize.width / css.width);
}

// Lays the canvas over the whole window and sizes its drawing buffer to it times the drawing
// ratio of the window's letterboxed frame; returns the buffer's pixels. The game's frame lies
// in the middle of the buffer and the screen's surround art around it, so no band of the page
// shows.
engine::Size fitCanvas() {
    const engine::Size window{static_cast<float>(EM_ASM_DOUBLE({ return window.innerWidth; })),
                              static_cast<float>(EM_ASM_DOUBLE({ return window.innerHeight; }))};
    const engine::Rect frame =
        engine::GLView::placeFrame(window, engine::FramePlacement::Letterbox, kDesignSize);
    belvia_canvas_place(0, 0, window.width, window.height);
    const double ratio = drawingRatio(frame.size);
    const int pw = std::max(1, static_cast<int>(std::lround(window.width * ratio)));
    const int ph = std::max(1, static_cast<int>(std::lround(window.height * ratio)));
    emscripten_set_canvas_element_size(kCanvas, pw, ph);
    if (host) host->css = {{0, 0}, window};
    return {static_cast<float>(pw), static_cast<float>(ph)};
}

// A point in the window's CSS pixels (top-left origin) -> design units.
engine::Vec2 toDesign(double clientX, double clientY) {
    const engine::Vec2 p{static_cast<float>(clientX) - host->css.minX(),
                         static_cast<float>(clientY) - host->css.minY()};
    const engine::GLView* view = host->director.openGLView();
    return view ? view->surfaceToDesign(p, host->css.size) : p;
}

// The view's surface and frame after the canvas changed, and the renderer's target and viewport.
void showFrame(engine::Size pixels) {
    engine::GLView* view = host->director.openGLView();
    if (view) view->setSurfaceSize(pixels);
    if (!host->renderer) return;
    host->renderer->setTarget(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (view) host->renderer->setViewport(view->frameRect());
}

engine::Touches changedTouches(const EmscriptenTouchEvent* e) {
    engine::Touches touches;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        touches.push_back({static_cast<int>(t.identifier), toDesign(t.clientX, t.clientY)});
    }
    return touches;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    engine::Touches touches = changedTouches(e);
    if (touches.empty()) return EM_TRUE;
    host->lastInputMs = emscripten_get_now();
    host->touchesDown = 0;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        const bool lifted = t.isChanged && (type == EMSCRIPTEN_EVENT_TOUCHEND ||
                                            type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
        if (!lifted) ++host->touchesDown;
    }
    auto& events = host->director.eventDispatcher();
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            events.touchesBegan(touches);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            events.touchesMoved(touches);
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            ++host->inputs;
            events.touchesEnded(touches);
            break;
        default:
            ++host->inputs;
            events.touchesCancelled(touches);
            break;
    }
    return EM_TRUE;  // no emulated mouse events follow
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    // Window coordinates: the button may come up outside the canvas.
    engine::Touches touches{{0, toDesign(e->clientX, e->clientY)}};
    auto& events = host->director.eventDispatcher();
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE || host->mouseDown)
        host->lastInputMs = emscripten_get_now();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        host->mouseDown = true;
        events.touchesBegan(touches);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (host->mouseDown) events.touchesMoved(touches);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && host->mouseDown) {
        host->mouseDown = false;
        ++host->inputs;
        events.touchesEnded(touches);
    }
    return EM_TRUE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* e, void*) {
    if (host->ended || host->turned) return EM_FALSE;  // the end and turn screens are the page's
    host->lastInputMs = emscripten_get_now();
    std::string key = e->key;
    int code = (key == "Escape" || key == "Backspace" || key == "BrowserBack")
                   ? engine::kKeyBack
                   : static_cast<int>(e->keyCode);
    ++host->inputs;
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
        if (host->turned) host->director.audio().pauseBackgroundMusic();
    }
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    showFrame(fitCanvas());
    return EM_FALSE;
}

void frame() {
    double now = emscripten_get_now();
    double dt = host->lastFrameMs > 0 ? (now - host->lastFrameMs) / 1000.0 : 0.0;
    host->lastFrameMs = now;
    // Held sideways, no game time passes; the frame is still drawn, so the game shows, as it was,
    // under the turning phone after the canvas changed shape.
    if (host->turned) dt = 0;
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
        host->ended = true;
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
        engine::logTagged(engine::LogPriority::Error, "web", "WebGL is not available (error %d)",
                          static_cast<int>(host->context));
        belvia_page_no_webgl();
        return nullptr;
    }
    emscripten_webgl_make_context_current(host->context);
    host->renderer = engine::Gles2Renderer::create();
    if (!host->renderer) {
        engine::logTagged(engine::LogPriority::Error, "web", "the renderer could not start");
        belvia_page_no_webgl();
        return nullptr;
    }
    host->renderer->setClearColor(kBackdrop);
    showFrame(fitCanvas());
    return host->renderer.get();
}

// Scene changes on the page's console by screen id, with the page's clock (the browser test times
// them); the page keeps the id of the screen now running (Module.belviaScreen) for its tests.
void logSceneChange(const engine::SceneChange&) {
    const std::optional<ScreenId> screen = runningScreen();
    const char* id = screen ? screenIdName(*screen) : "";
    belvia_page_screen(id);
    engine::log("belvia: scene %s at %.0f ms", id, emscripten_get_now());
}

// Every screen must be named in the download packs' table, or it would be entered before its
// pictures are in.
void checkPackTable() {
    for (ScreenId screen : kScreenIds) {
        if (!belvia_screen_known(screenIdName(screen)))
            engine::logEngineWarning("web host: the download packs name no screen '%s'",
                                     screenIdName(screen));
    }
}

// The quiet after the last input before the title counts as settled: a tap on play leaves only
// after the button's pulse.
constexpr double kSettleMs = 1000;

}  // namespace

// History-back from the page.
extern "C" EMSCRIPTEN_KEEPALIVE void belvia_web_back() {
    if (!host || host->ended || host->turned) return;
    ++host->inputs;
    host->director.eventDispatcher().keyReleased(engine::kKeyBack);
}

// For the page's tests: how many inputs (touches ended, keys released) the game has taken when it
// is at rest (no slide, nothing running that will end, nothing pending), else -1.
extern "C" EMSCRIPTEN_KEEPALIVE int belvia_web_rest() {
    if (!host || !host->director.isSettled()) return -1;
    return host->inputs;
}

// The page found the phone held sideways (1) or upright again (0): the game waits under the
// turning phone, music paused, and goes on as it was.
extern "C" EMSCRIPTEN_KEEPALIVE void belvia_web_turned(int sideways) {
    if (!host || host->turned == (sideways != 0)) return;
    host->turned = sideways != 0;
    engine::AudioPlayer& audio = host->director.audio();
    if (host->turned) {
        audio.pauseBackgroundMusic();
    } else {
        audio.resumeBackgroundMusic();
    }
    host->director.setNeedsRedraw();
}

// Whether the page may start the game over (to move to a new version of the site) without the
// child losing anything: the title is showing, still, with no finger down and no input for a
// moment, and the game has not ended.
extern "C" EMSCRIPTEN_KEEPALIVE int belvia_web_settled() {
    if (!host || host->ended || runningScreen() != ScreenId::Title) return 0;
    const engine::Director& director = host->director;
    if (director.isInTransition() || director.isHoldingSlide()) return 0;
    if (host->mouseDown || host->touchesDown > 0) return 0;
    return emscripten_get_now() - host->lastInputMs >= kSettleMs ? 1 : 0;
}

// "Play again" on the end screen: a new title, and the music goes on from where the end paused it.
extern "C" EMSCRIPTEN_KEEPALIVE void belvia_web_again() {
    if (!host || !host->ended) return;
    host->ended = false;
    host->director.cancelEnd();
    startOverAtTitle();
    host->lastFrameMs = 0;
    belvia_page_again();
    emscripten_set_main_loop(frame, 0, EM_FALSE);
}

int main() {
    engine::setLogSink(logToConsole);
    host = new WebHost();  // lives as long as the page
    mkdir("/writable", 0755);
    engine::setAssetDelivery(&host->delivery);
    checkPackTable();
    host->director.setSceneObserver(logSceneChange);

    engine::HostSetup setup;
    setup.assetRoot = "/assets/";
    setup.writablePath = "/writable/";
    setup.audio = &host->audio;
    setup.hostServices = &host->services;
    setup.frameSize = fitCanvas();
    setup.viewFactory = [](const std::string& title) {
        return std::make_unique<engine::GLView>(title, fitCanvas(),
                                                engine::FramePlacement::Letterbox, kDesignSize);
    };
    setup.renderer = makeRenderer;
    belvia_app_init(nullptr);
    const engine::BootResult started =
        engine::boot(host->director, engine::Application::instance(), setup);
    if (!started.started || !host->renderer) {
        engine::logTagged(engine::LogPriority::Error, "web", "the game could not start (%s)",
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
