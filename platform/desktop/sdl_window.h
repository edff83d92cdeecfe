// SdlWindow: the game's resizable desktop window with its GLES2 context and renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/stage/gl_view.h"

struct SDL_Window;

namespace desktop {

class SdlWindow {
  public:
    // Opens a window titled `title` for a frame of `frame` pixels (shown smaller when the desktop
    // is smaller, keeping its shape) with a GLES2 context of the given attributes. nullptr, with
    // the reason logged, when SDL's video, the window or the context cannot be made.
    static std::unique_ptr<SdlWindow> open(const std::string& title, engine::Size frame,
                                           const engine::GLContextAttrs& attrs);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    engine::Gles2Renderer& renderer() { return *renderer_; }
    std::uint32_t windowId() const;
    // The drawable's size in pixels (more than the window's size on a high-density display).
    engine::Size drawableSize() const;
    // After a resize: the drawable's size goes to the renderer and, when given, to the view, whose
    // frame then becomes the renderer's viewport.
    void updateDrawableSize(engine::GLView* view = nullptr);
    // The window's size in window coordinates (mouse coordinates).
    engine::Size windowSize() const;
    // Shows the frame just drawn.
    void present();

  private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
};

// The window size to open for `frame` on a desktop of `usable` pixels: the frame itself when it
// fits, else the largest size of the same shape that does.
engine::Size fittedWindowSize(engine::Size frame, engine::Size usable);

}  // namespace desktop
