// GLView: frame and design sizes, the host's view factory and the context attributes it reads.
#include "engine/stage/gl_view.h"

namespace engine {
namespace {

struct ViewDefaults {
    GLView::Factory factory;
    Size frameSize{768, 1024};
    GLContextAttrs attrs;
};

ViewDefaults& defaults() {
    static ViewDefaults value;
    return value;
}

}  // namespace

GLView::GLView(std::string title, Size frameSize)
    : title_(std::move(title)), frameSize_(frameSize) {}

std::unique_ptr<GLView> GLView::createWithTitle(const std::string& title) {
    if (defaults().factory) {
        if (auto view = defaults().factory(title)) return view;
    }
    return std::make_unique<GLView>(title, defaults().frameSize);
}

void GLView::setFactory(Factory factory) { defaults().factory = std::move(factory); }
void GLView::setDefaultFrameSize(Size frameSize) { defaults().frameSize = frameSize; }
Size GLView::defaultFrameSize() { return defaults().frameSize; }
void GLView::setGLContextAttrs(GLContextAttrs attrs) { defaults().attrs = attrs; }
GLContextAttrs GLView::glContextAttrs() { return defaults().attrs; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // A design area without extent would make every point conversion divide by zero.
    if (!(width > 0) || !(height > 0)) return;
    design_ = Size(width, height);
    designSet_ = true;
}

Vec2 GLView::surfaceToDesign(Vec2 p, Size surface) const {
    const Size target = visibleSize();
    if (surface.width <= 0 || surface.height <= 0) return p;
    return {p.x * target.width / surface.width,
            (surface.height - p.y) * target.height / surface.height};
}

}  // namespace engine
