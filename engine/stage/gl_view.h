// GLView: the rendering view: the host's surface, the frame the game is told and draws on,
// design resolution, context attributes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/render/gl_context_attrs.h"

namespace engine {

// The resolution policies; the game uses ExactFit (value 0): the design area is stretched over the
// whole frame, independently in width and height.
enum class ResolutionPolicy { ExactFit = 0 };

// Where the frame lies on the host's surface (its drawable).
enum class FramePlacement {
    // The frame is the whole surface. The headless host uses it to emulate a device of the table
    // exactly, its exact-fit stretch and device flags included.
    WholeSurface,
    // The frame is the largest rectangle of the given shape (the game's 3:4 design) that fits the
    // surface, centred; the rest of the surface is backdrop. The picture keeps its proportions on
    // every screen and in both orientations, and the game is told the frame's own size, so the
    // device flags (which correct a stretch) stay off, as no stretch is left to correct.
    Letterbox,
};

class GLView {
  public:
    // A view on a surface of `surfaceSize` pixels; a letterboxed view fits frames of `shape`.
    explicit GLView(std::string title, Size surfaceSize,
                    FramePlacement placement = FramePlacement::WholeSurface, Size shape = {});
    virtual ~GLView() = default;

    // Makes a view through the factory the host installed (a window titled as asked); without a
    // factory, a view with no window of the frame size the host gave (setDefaultFrameSize; none
    // given, a view of no size: the engine has no size of its own).
    static std::unique_ptr<GLView> createWithTitle(const std::string& title);
    using Factory = std::function<std::unique_ptr<GLView>(const std::string& title)>;
    static void setFactory(Factory factory);
    static void setDefaultFrameSize(Size frameSize);
    static Size defaultFrameSize();

    // The attributes the application asks for, read by the host before it makes the surface.
    static void setGLContextAttrs(GLContextAttrs attrs);
    static GLContextAttrs glContextAttrs();

    const std::string& title() const { return title_; }
    // The host's drawable in pixels; hosts set it again when it is resized.
    Size surfaceSize() const { return surface_; }
    void setSurfaceSize(Size pixels);
    FramePlacement placement() const { return placement_; }
    // The frame: the part of the surface the game draws on, in pixels with the origin at the
    // surface's bottom-left (as GL's viewport), and its size, which start-up reads.
    Rect frameRect() const { return frame_; }
    Size frameSize() const { return frame_.size; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return designSet_; }
    Size designResolutionSize() const { return design_; }
    // The size screens lay out in: the design size once set, else the frame size.
    Size visibleSize() const { return designSet_ ? design_ : frame_.size; }
    // A point on the host's surface -> the design point under it (y up): through the frame, then
    // the exact-fit stretch of the design over the frame. `point` has its origin at the surface's
    // top-left, y down, in whatever unit the host measures the surface in (window points, CSS
    // pixels, pixels) as long as `surface` is the surface's size in that unit. A point on the
    // backdrop maps outside the design area. Every host's touches go through here.
    Vec2 surfaceToDesign(Vec2 point, Size surface) const;
    // The whole surface in design units: the design area where the frame lies and, on a surface
    // of another shape, the bands around it (the design area itself when the frame is the whole
    // surface).
    Rect surfaceInDesign() const;
    // The same for a point in surface pixels.
    Vec2 pixelToDesign(Vec2 pixelTopLeftOrigin) const {
        return surfaceToDesign(pixelTopLeftOrigin, surface_);
    }

    // The frame a placement gives on a surface: whole pixels, centred (a leftover odd pixel goes
    // to the right and the top).
    static Rect placeFrame(Size surface, FramePlacement placement, Size shape);

  private:
    std::string title_;
    Size surface_;
    FramePlacement placement_;
    Size shape_;
    Rect frame_;
    Size design_;
    bool designSet_ = false;
};

}  // namespace engine
