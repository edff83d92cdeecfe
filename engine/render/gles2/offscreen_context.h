// OffscreenContext: a GLES2 context with no display (EGL surfaceless, Mesa) rendering into a
// framebuffer object, for headless pictures and pixel tests.
//
// The framebuffer has RGBA8 colour and nothing else: the application's context attributes still
// say depth 24 and stencil 8, but nothing the renderer draws uses either. Several contexts may live
// at once; each must be made current before GL calls meant for it. The EGL display they share stays
// open for the process.
#pragma once

#include <GLES2/gl2.h>

#include <memory>

#include "engine/render/gl_context_attrs.h"

namespace engine {

class OffscreenContext {
  public:
    // A current context of width x height pixels; nullptr (logged, with the EGL step that failed)
    // when EGL or the framebuffer cannot be made.
    static std::unique_ptr<OffscreenContext> create(int width, int height,
                                                    GLContextAttrs attrs = GLContextAttrs{});
    // Releases the framebuffer and the context (current or not); afterwards no context is current
    // on this thread, so another live one must be made current again before use.
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes this context current on the calling thread and binds its framebuffer; false if EGL
    // refuses.
    bool makeCurrent();
    // The framebuffer object to render into (a renderer's target).
    GLuint framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The GL_RENDERER string (e.g. "llvmpipe ..."), for logs.
    const char* rendererName() const;

  private:
    OffscreenContext() = default;
    bool makeFramebuffer();

    void* display_ = nullptr;
    void* context_ = nullptr;
    GLuint framebuffer_ = 0;
    GLuint colorTexture_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
