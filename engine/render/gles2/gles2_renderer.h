// Gles2Renderer: draws a frame's DrawList with OpenGL ES 2.0 (desktop GLES, WebGL 1, Android).
//
// One draw call per quad batch, premultiplied alpha (frames stay opaque where the screen is),
// blending off for opaque batches, additive batches for glowing particles, scissor for clipped
// scroll views, and the design area stretched over the viewport (exact fit), what lies beyond it
// drawn around it. Every call needs
// the renderer's GL context current.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles2/gles2_shader.h"
#include "engine/render/gles2/gles2_texture_store.h"
#include "engine/render/renderer.h"

namespace engine {

class Gles2Renderer : public Renderer {
  public:
    // A renderer for the current context; nullptr (logged) when the shaders do not build.
    static std::unique_ptr<Gles2Renderer> create();
    ~Gles2Renderer() override;
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;

    // Where frames go: a framebuffer object (0 = the window's own) of this many pixels. Call again
    // when the window is resized.
    // The design area then covers the whole target, until setViewport says otherwise.
    void setTarget(GLuint framebuffer, int widthPixels, int heightPixels);
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }
    // The part of the target the design area is drawn into (pixels, origin bottom-left, clamped to
    // the target); quads outside the design area land on the rest of it, which otherwise shows the
    // clear colour. Captures and read-backs cover this part only.
    void setViewport(int x, int y, int widthPixels, int heightPixels);
    void setViewport(const Rect& pixels);
    // What shows where nothing is drawn (opaque black by default).
    void setClearColor(Color4B color) { clear_ = color; }

    void drawFrame(const DrawList& list, Size designSize) override;
    // Reads the target back (valid until the host presents or redraws it) into an opaque PNG.
    bool captureLastFrame(const std::string& path) override;
    // Uploads a part of the first page not on the GPU yet whose pixels are decoded.
    bool preparePages(const std::vector<const TexturePage*>& pages) override;

    // The last frame's pixels, RGBA, top row first; empty before the first frame.
    std::vector<std::uint8_t> readPixels() const;
    // Blocks until the GPU has finished every frame drawn so far (timing, benchmarks).
    void finish() const;
    // Draw calls the last frame made.
    int lastDrawCalls() const { return drawCalls_; }
    // Texture binds the last frame made (a page bound once counts once).
    int lastTextureBinds() const { return textureBinds_; }
    std::size_t uploadedTextures() const { return textures_.uploadedCount(); }
    // Time spent getting pages' pixels and uploading them, since the renderer was made.
    const gles2::UploadCosts& uploadCosts() const { return textures_.costs(); }

  private:
    Gles2Renderer() = default;
    bool init();
    enum class BlendState { Unset, Off, Alpha, Additive };
    static constexpr std::size_t kNoChunk = static_cast<std::size_t>(-1);
    static constexpr GLuint kNoPage = static_cast<GLuint>(-1);

    void drawQuads(std::size_t firstQuad, std::size_t quadCount);
    void pointAttributes(std::size_t chunk);
    void setBlend(const DrawBatch& batch);
    void applyClip(const Rect* designClip, Size designSize);

    gles2::SpriteProgram program_;
    gles2::TextureStore textures_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t vertexBufferBytes_ = 0;
    GLuint framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    } viewport_;
    Color4B clear_{0, 0, 0, 255};
    bool frameDrawn_ = false;
    int drawCalls_ = 0;
    int textureBinds_ = 0;
    // State within one frame: what is set, so unchanged state is not set again.
    std::vector<Rect> clips_;
    std::size_t chunk_ = kNoChunk;
    GLuint boundPage_ = kNoPage;
    BlendState blendState_ = BlendState::Unset;
};

}  // namespace engine
