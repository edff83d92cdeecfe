// OffscreenRenderer: the real GLES2 renderer drawing into an offscreen (EGL surfaceless) frame,
// for pixel tests and headless pictures. Part of `belvia_host_headless_gl`.
//
//     auto renderer = headless::OffscreenRenderer::create({768, 1024});
//     headless::HeadlessHost host({.renderer = renderer.get()});   // renderer outlives host
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/renderer.h"

namespace engine {
class OffscreenContext;
class Gles2Renderer;
}  // namespace engine

namespace headless {

class OffscreenRenderer : public engine::Renderer {
  public:
    // A renderer with a frame of frame.width x frame.height pixels, or nullptr with the reason in
    // `why` (no EGL, no offscreen context, shaders that do not build).
    static std::unique_ptr<OffscreenRenderer> create(engine::Size frame,
                                                     std::string* why = nullptr);
    ~OffscreenRenderer() override;

    void drawFrame(const engine::DrawList& list, engine::Size designSize) override;
    bool captureLastFrame(const std::string& path) override;
    bool preparePages(const std::vector<const engine::TexturePage*>& pages) override;

    // The last frame, RGBA, top row first (empty before the first frame).
    std::vector<std::uint8_t> readPixels();
    int width() const;
    int height() const;
    // The renderer itself (draw-call counts and the like).
    engine::Gles2Renderer& gles2() { return *renderer_; }

  private:
    OffscreenRenderer() = default;
    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
};

}  // namespace headless
