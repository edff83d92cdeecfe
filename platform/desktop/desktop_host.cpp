// The desktop frame loop and the translation of SDL events into the engine's input and lifecycle.
#include "platform/desktop/desktop_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/app/application.h"
#include "engine/app/boot.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/layer.h"
#include "platform/desktop/desktop_host_services.h"
#include "platform/desktop/desktop_log.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/sdl_mixer_audio_player.h"
#include "platform/desktop/sdl_window.h"

namespace desktop {
namespace fs = std::filesystem;
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// The writable folder, made if needed; an unusable one is reported and the current folder used.
std::string prepareWritableFolder(const std::string& asked) {
    const std::string folder = asked.empty() ? defaultWritableFolder() : asked;
    std::error_code code;
    fs::create_directories(folder, code);
    if (code || !fs::is_directory(folder, code)) {
        DESKTOP_WARN("Writable folder %s cannot be used (%s); using the current folder",
                     folder.c_str(), code ? code.message().c_str() : "not a folder");
        return "./";
    }
    return withSeparator(folder);
}

int keyCodeFor(const SDL_Keysym& key) {
    // The desktop's ways of saying "back" all become the device back key.
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_BACKSPACE || key.sym == SDLK_AC_BACK ||
        key.scancode == SDL_SCANCODE_AC_BACK) {
        return engine::kKeyBack;
    }
    return static_cast<int>(key.sym);
}

}  // namespace

std::string defaultWritableFolder() {
    const std::string folder = gameFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? "." : folder;
}

// One run's state: what the event handlers need beside the window.
struct DesktopHost::Loop {
    engine::Director& director;
    engine::Application& app;
    SdlWindow& window;
    bool quit = false;
    bool background = false;
    bool touching = false;
    // What reached the game from outside: touches ended, keys, focus changes, new sizes. The
    // --report-settled lines name how many, so a test knows its input has been taken.
    unsigned long inputs = 0;

    engine::Touches touchAt(int x, int y) const {
        const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
        const engine::GLView* view = director.openGLView();
        return {engine::Touch{0, view ? view->surfaceToDesign(point, window.windowSize()) : point}};
    }

    void enterBackground() {
        if (background) return;
        background = true;
        if (touching) {
            // A finger cannot stay down while the app is away.
            touching = false;
            director.eventDispatcher().touchesCancelled({engine::Touch{0, {}}});
        }
        DESKTOP_DEBUG("window left: the game goes to the background");
        ++inputs;
        app.applicationDidEnterBackground();
    }

    void enterForeground() {
        if (!background) return;
        background = false;
        DESKTOP_DEBUG("window back: the game comes to the foreground");
        ++inputs;
        app.applicationWillEnterForeground();
        director.setNeedsRedraw();
    }

    void handle(const SDL_Event& event) {
        engine::EventDispatcher& input = director.eventDispatcher();
        switch (event.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                enterBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                enterForeground();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quit = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        enterBackground();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        enterForeground();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        ++inputs;
                        window.updateDrawableSize(director.openGLView());
                        director.setNeedsRedraw();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // Uncovered: what the window showed may be gone.
                        director.setNeedsRedraw();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && !touching && !background) {
                    touching = true;
                    input.touchesBegan(touchAt(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (touching) input.touchesMoved(touchAt(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && touching) {
                    touching = false;
                    ++inputs;
                    input.touchesEnded(touchAt(event.button.x, event.button.y));
                }
                break;
            case SDL_KEYUP:
                if (background) break;
                ++inputs;
                input.keyReleased(keyCodeFor(event.key.keysym));
                break;
            default:
                break;
        }
    }
};

// The frame loop: events, a frame of the game, and a present only when the frame changed; kept
// to about 60 frames a second by deadlines, since a virtual display has no vsync to wait on.
void DesktopHost::runFrames(Loop& loop) {
    engine::Director& director = loop.director;
    // A still screen is not drawn again: the window keeps showing the last frame.
    director.setDrawPolicy(engine::DrawPolicy::WhenChanged);
    const auto now = [] {
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    };
    FramePacer pacer(kFrameSeconds);
    double last = now();
    pacer.restart(last);
    bool reported = false;
    unsigned long reportedInputs = 0;
    while (!loop.quit && !director.isEndRequested()) {
        SDL_Event event;
        if (loop.background) {
            if (SDL_WaitEventTimeout(&event, 100) == 1) loop.handle(event);
            if (!loop.background) pacer.restart(now());
        }
        while (SDL_PollEvent(&event) == 1) loop.handle(event);

        const double start = now();
        const auto elapsed = static_cast<float>(start - last);
        last = start;
        const bool drawn = director.mainLoop(elapsed);
        if (drawn && !loop.background) window_->present();
        // Once per rest after new input (and at the first), for tests that drive the window.
        if (setup_.options.reportSettled && director.isSettled() &&
            (!reported || loop.inputs != reportedInputs)) {
            std::printf("belvia: settled after %lu inputs\n", loop.inputs);
            std::fflush(stdout);
            reported = true;
            reportedInputs = loop.inputs;
        }

        if (loop.background) continue;
        const double wait = pacer.waitAfterFrame(now());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

DesktopHost::DesktopHost(DesktopHostSetup setup) : setup_(std::move(setup)) {}

DesktopHost::~DesktopHost() = default;

int DesktopHost::run() {
    const DesktopLog log(defaultStateFolder(), setup_.options.verbose);
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const DesktopOptions& options = setup_.options;
    const std::string writable = prepareWritableFolder(options.writableDir);
    // Declared first so that it outlives the director, as the director asks.
    SdlMixerAudioPlayer audio;
    const char* moreApps = std::getenv("BELVIA_MORE_APPS_URL");
    DesktopHostServices services(
        {picturesFolder(),
         !options.moreAppsUrl.empty() ? options.moreAppsUrl : (moreApps ? moreApps : ""),
         findOnPath("xdg-open")});
    engine::Director director;

    engine::HostSetup boot;
    boot.assetRoot = options.assetDir.empty() ? setup_.fallbackAssetDir : options.assetDir;
    boot.writablePath = writable;
    boot.seed = options.seed;
    boot.audio = &audio;
    boot.hostServices = &services;
    boot.frameSize = options.frame;
    // The game asks for its view by title; that is when the window opens, with the attributes
    // the game asked for just before. The window's shape is the frame's (smaller when the desktop
    // is); the game is letterboxed in it, also once the player gives it another shape.
    boot.viewFactory = [this, frame = options.frame](const std::string& title) {
        if (!window_) window_ = SdlWindow::open(title, frame, engine::GLView::glContextAttrs());
        auto view =
            std::make_unique<engine::GLView>(title, window_ ? window_->drawableSize() : frame,
                                             engine::FramePlacement::Letterbox, setup_.designShape);
        if (window_) {
            window_->renderer().setClearColor(setup_.backdrop);
            window_->updateDrawableSize(view.get());
        }
        return view;
    };
    boot.renderer = [this]() -> engine::Renderer* {
        return window_ ? &window_->renderer() : nullptr;
    };
    // Pictures are decoded on the worker as soon as they are asked for: the title's while the
    // window opens, a screen's while the one before it is left.
    engine::textureCache().setDecodeAhead(true);
    engine::Application* app = setup_.startGame ? setup_.startGame() : nullptr;
    const engine::BootResult started = engine::boot(director, app, boot);
    if (app == nullptr) {
        DESKTOP_WARN("belvia: %s", started.error.c_str());
        return 1;
    }
    if (!window_) {
        DESKTOP_WARN("belvia: no window could be opened (is there a display? try --headless)");
        return 1;
    }

    Loop loop{director, *app, *window_};
    runFrames(loop);
    director.setRenderer(nullptr);
    return 0;
}

}  // namespace desktop
