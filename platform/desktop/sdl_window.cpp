// The SDL2 window, its GLES2 context (with the application's attributes) and the renderer.
#include "platform/desktop/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/desktop_log.h"

namespace desktop {
namespace {

void requestContext(const engine::GLContextAttrs& attrs) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    // The game asks for depth 24 and stencil 8, but it draws flat quads in order and clips with
    // the scissor: a depth or stencil buffer would only cost memory and a clear every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

engine::Size fittedWindowSize(engine::Size frame, engine::Size usable) {
    if (usable.width <= 0 || usable.height <= 0) return frame;
    if (frame.width <= usable.width && frame.height <= usable.height) return frame;
    const float scale = std::min(usable.width / frame.width, usable.height / frame.height);
    return {std::max(1.0f, std::floor(frame.width * scale)),
            std::max(1.0f, std::floor(frame.height * scale))};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, engine::Size frame,
                                           const engine::GLContextAttrs& attrs) {
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        DESKTOP_WARN("Window: no video (%s)", SDL_GetError());
        return nullptr;
    }
    self->videoStarted_ = true;
    // With no display SDL falls back to drivers that show nothing; a game nobody can see would
    // run for ever. Only someone who asked for such a driver gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 ||
                                                 std::strcmp(driver, "dummy") == 0);
    if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        DESKTOP_WARN(
            "Window: no display to show a window on (SDL chose '%s'); run on a desktop, "
            "under xvfb-run, or use --headless",
            driver);
        return nullptr;
    }

    SDL_Rect usable{};
    engine::Size shown = frame;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        shown =
            fittedWindowSize(frame, {static_cast<float>(usable.w), static_cast<float>(usable.h)});
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    requestContext(attrs);
    self->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(shown.width), static_cast<int>(shown.height), flags);
    if (self->window_ != nullptr) self->context_ = SDL_GL_CreateContext(self->window_);
    if (self->context_ == nullptr) {
        // Some displays (a 24-bit X server) have no visual with alpha: the game draws opaque 2D,
        // so it can do without.
        DESKTOP_DEBUG("Window: no GLES2 context with RGBA%d%d%d%d (%s); trying without alpha",
                      attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                      SDL_GetError());
        if (self->window_ != nullptr) SDL_DestroyWindow(self->window_);
        engine::GLContextAttrs plain = attrs;
        plain.alphaBits = 0;
        requestContext(plain);
        self->window_ =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(shown.width), static_cast<int>(shown.height), flags);
        if (self->window_ != nullptr) self->context_ = SDL_GL_CreateContext(self->window_);
    }
    if (self->window_ == nullptr || self->context_ == nullptr) {
        DESKTOP_WARN("Window: cannot open a GLES2 window (%s)", SDL_GetError());
        return nullptr;
    }
    // Vsync where the display offers it; the host loop paces itself otherwise.
    SDL_GL_SetSwapInterval(1);
    self->renderer_ = engine::Gles2Renderer::create();
    if (!self->renderer_) {
        DESKTOP_WARN("Window: the GLES2 renderer cannot start");
        return nullptr;
    }
    self->updateDrawableSize();
    return self;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // its GL objects go while the context is still there
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlWindow::windowId() const { return SDL_GetWindowID(window_); }

engine::Size SdlWindow::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::updateDrawableSize(engine::GLView* view) {
    const engine::Size pixels = drawableSize();
    renderer_->setTarget(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (view == nullptr) return;
    view->setSurfaceSize(pixels);
    renderer_->setViewport(view->frameRect());
}

engine::Size SdlWindow::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::present() { SDL_GL_SwapWindow(window_); }

}  // namespace desktop
