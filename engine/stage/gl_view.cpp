// GLView: surface, frame and design sizes, the host's view factory and the context attributes it
// reads.
#include "engine/stage/gl_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct ViewDefaults {
    GLView::Factory factory;
    Size frameSize;
    GLContextAttrs attrs;
};

// Built on the first call, so the static setters work even when called during another file's
// static initialisation.
ViewDefaults& defaults() {
    static ViewDefaults value;
    return value;
}

}  // namespace

GLView::GLView(std::string title, Size surfaceSize, FramePlacement placement, Size shape)
    : title_(std::move(title)), placement_(placement), shape_(shape) {
    // Reads placement_ and shape_, so both must be initialised before this call.
    setSurfaceSize(surfaceSize);
}

// The frame is placed again with each new surface size, so the two stay in step; the design size
// is left alone.
void GLView::setSurfaceSize(Size pixels) {
    surface_ = pixels;
    frame_ = placeFrame(pixels, placement_, shape_);
}

Rect GLView::placeFrame(Size surface, FramePlacement placement, Size shape) {
    // A surface side under one pixel would give std::clamp an upper bound below its lower bound of
    // 1, which is undefined.
    const bool fits = placement == FramePlacement::Letterbox && surface.width >= 1 &&
                      surface.height >= 1 && shape.width > 0 && shape.height > 0;
    if (!fits) return {{0, 0}, surface};
    float width = surface.width, height = surface.height;
    // Compares the aspect ratios by cross-multiplying. A 1000x800 surface with shape 3:4 gives
    // 4000 > 2400, so the frame is 600 wide, 800 high and starts at x = 200.
    if (surface.width * shape.height > surface.height * shape.width) {
        width = std::clamp(std::round(surface.height * shape.width / shape.height), 1.0f,
                           surface.width);  // wider than the shape: bars left and right
    } else {
        height = std::clamp(std::round(surface.width * shape.height / shape.width), 1.0f,
                            surface.height);  // taller: bars above and below
    }
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2),
            width, height};
}

std::unique_ptr<GLView> GLView::createWithTitle(const std::string& title) {
    if (defaults().factory) {
        // A factory that returns null falls through to the plain view below.
        if (auto view = defaults().factory(title)) return view;
    }
    return std::make_unique<GLView>(title, defaults().frameSize);
}

void GLView::setFactory(Factory factory) { defaults().factory = std::move(factory); }
void GLView::setDefaultFrameSize(Size frameSize) { defaults().frameSize = frameSize; }
Size GLView::defaultFrameSize() { return defaults().frameSize; }
void GLView::setGLContextAttrs(GLContextAttrs attrs) { defaults().attrs = attrs; }
GLContextAttrs GLView::glContextAttrs() { return defaults().attrs; }

// The negated tests also reject NaN; a rejected call keeps the earlier design size and designSet_.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // A design area without extent would make every point conversion divide by zero.
    if (!(width > 0) || !(height > 0)) return;
    design_ = Size(width, height);
    designSet_ = true;
}

// The surface's corner is the frame's origin negated and scaled. With that 600x800 frame at x =
// 200 and a 300x400 design, both scales are 0.5 and the result is {-100, 0, 500, 400}.
Rect GLView::surfaceInDesign() const {
    const Size target = visibleSize();
    if (frame_.size.width <= 0 || frame_.size.height <= 0) return {Vec2(), target};
    const float kx = target.width / frame_.size.width, ky = target.height / frame_.size.height;
    return {-frame_.origin.x * kx, -frame_.origin.y * ky, surface_.width * kx,
            surface_.height * ky};
}

Vec2 GLView::surfaceToDesign(Vec2 p, Size surface) const {
    const Size target = visibleSize();
    if (surface.width <= 0 || surface.height <= 0 || frame_.size.width <= 0 ||
        frame_.size.height <= 0) {
        // With no extent to divide by, the point comes back unconverted, y still down.
        return p;
    }
    // To surface pixels, y up, then into the frame.
    const float x = p.x * surface_.width / surface.width;
    // The flip uses the caller's unit, before scaling to pixels. On the same view measured as
    // 500x400, (100, 100) becomes pixel (200, 600), then design (0, 300).
    const float y = (surface.height - p.y) * surface_.height / surface.height;
    return {(x - frame_.origin.x) * target.width / frame_.size.width,
            (y - frame_.origin.y) * target.height / frame_.size.height};
}

}  // namespace engine
