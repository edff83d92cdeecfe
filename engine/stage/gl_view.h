// GLView: the rendering view: frame size in pixels, design resolution, context attributes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/geometry.h"

namespace engine {

// The resolution policies; the game uses ExactFit (value 0): the design area is stretched over the
// whole frame, independently in width and height.
enum class ResolutionPolicy { ExactFit = 0 };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class GLView {
  public:
    explicit GLView(std::string title, Size frameSize);
    virtual ~GLView() = default;

    // Makes a view through the factory the host installed (a window titled as asked); without a
    // factory, a view with no window of the given frame size (see setDefaultFrameSize).
    static std::unique_ptr<GLView> createWithTitle(const std::string& title);
    using Factory = std::function<std::unique_ptr<GLView>(const std::string& title)>;
    static void setFactory(Factory factory);
    static void setDefaultFrameSize(Size frameSize);
    static Size defaultFrameSize();

    // The attributes the application asks for, read by the host before it makes the surface.
    static void setGLContextAttrs(GLContextAttrs attrs);
    static GLContextAttrs glContextAttrs();

    const std::string& title() const { return title_; }
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return designSet_; }
    Size designResolutionSize() const { return design_; }
    // The size screens lay out in: the design size once set, else the frame size.
    Size visibleSize() const { return designSet_ ? design_ : frameSize_; }
    // A point on the host's surface -> the design point under it (y up), under the exact-fit
    // stretch. `point` has its origin at the surface's top-left, y down, in whatever unit the host
    // measures the surface in (window points, CSS pixels, frame pixels) as long as `surface` is the
    // surface's size in that unit. Every host's touches go through here.
    Vec2 surfaceToDesign(Vec2 point, Size surface) const;
    // The same for a point in frame pixels.
    Vec2 frameToDesign(Vec2 framePixelTopLeftOrigin) const {
        return surfaceToDesign(framePixelTopLeftOrigin, frameSize_);
    }

  private:
    std::string title_;
    Size frameSize_;
    Size design_;
    bool designSet_ = false;
};

}  // namespace engine
