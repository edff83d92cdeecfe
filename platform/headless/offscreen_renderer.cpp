// The offscreen GLES2 renderer: keeps its context current around every GL call it makes, so
// several renderers (or a renderer beside a test's own context) can live in one process.
#include "platform/headless/offscreen_renderer.h"

#include <cmath>

#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/gles2/offscreen_context.h"
#include "engine/stage/gl_view.h"

namespace headless {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(engine::Size frame, std::string* why) {
    auto fail = [&](const char* reason) -> std::unique_ptr<OffscreenRenderer> {
        if (why) *why = reason;
        return nullptr;
    };
    const int width = static_cast<int>(std::lround(frame.width));
    const int height = static_cast<int>(std::lround(frame.height));
    if (width <= 0 || height <= 0) return fail("the frame has no pixels");

    std::unique_ptr<OffscreenRenderer> self(new OffscreenRenderer());
    self->context_ =
        engine::OffscreenContext::create(width, height, engine::GLView::glContextAttrs());
    if (!self->context_) return fail("no offscreen GL context (EGL surfaceless) could be made");
    self->renderer_ = engine::Gles2Renderer::create();
    if (!self->renderer_) return fail("the GLES2 renderer did not start (shaders)");
    self->renderer_->setTarget(self->context_->framebuffer(), width, height);
    return self;
}

OffscreenRenderer::~OffscreenRenderer() {
    // GL objects of the renderer go while its context is current, then the context.
    if (context_) context_->makeCurrent();
    renderer_.reset();
    context_.reset();
}

void OffscreenRenderer::drawFrame(const engine::DrawList& list, engine::Size designSize) {
    if (!context_->makeCurrent()) return;
    renderer_->drawFrame(list, designSize);
    // With no swap nothing else ends the frame: llvmpipe would keep queueing every frame's work
    // (about 0.1 MB each) until a read-back, so the host grows as long as it draws.
    renderer_->finish();
}

bool OffscreenRenderer::captureLastFrame(const std::string& path) {
    if (!context_->makeCurrent()) return false;
    return renderer_->captureLastFrame(path);
}

bool OffscreenRenderer::preparePages(const std::vector<const engine::TexturePage*>& pages) {
    if (!context_->makeCurrent()) return true;
    return renderer_->preparePages(pages);
}

std::vector<std::uint8_t> OffscreenRenderer::readPixels() {
    if (!context_->makeCurrent()) return {};
    return renderer_->readPixels();
}

int OffscreenRenderer::width() const { return context_->width(); }
int OffscreenRenderer::height() const { return context_->height(); }

}  // namespace headless
