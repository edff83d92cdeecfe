// The letterbox: the 3:4 design fitted whole and centred on any surface, and touches mapped back
// through the same frame.
#include <gtest/gtest.h>

#include "engine/stage/gl_view.h"

namespace {

using engine::FramePlacement;
using engine::GLView;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr Size kShape{768, 1024};

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_EQ(got.origin, want.origin);
    EXPECT_EQ(got.size, want.size);
}

TEST(Letterbox, FitsTheShapeWholeAndCentredOnEverySurface) {
    struct Case {
        Size surface;
        Rect frame;
    };
    const Case cases[] = {
        {{768, 1024}, {0, 0, 768, 1024}},    // the shape itself: no bars
        {{1536, 2048}, {0, 0, 1536, 2048}},  // the shape, larger
        {{640, 1136}, {0, 141, 640, 853}},   // a tall phone: bars above and below
        {{640, 960}, {0, 53, 640, 853}},
        {{1136, 640}, {328, 0, 480, 640}},   // the same phone turned: bars left and right
        {{1280, 800}, {340, 0, 600, 800}},   // a desktop window
        {{768, 1663}, {0, 319, 768, 1024}},  // a 390 x 844 phone at the art's density
        {{1, 1}, {0, 0, 1, 1}},              // never smaller than a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface.width << " x " << c.surface.height);
        const Rect frame = GLView::placeFrame(c.surface, FramePlacement::Letterbox, kShape);
        expectRect(frame, c.frame);
        // Whole pixels inside the surface, the shape kept to within a pixel.
        EXPECT_LE(frame.maxX(), c.surface.width);
        EXPECT_LE(frame.maxY(), c.surface.height);
        EXPECT_NEAR(frame.size.width * kShape.height / kShape.width, frame.size.height, 1.0f);
    }
    // The whole surface when asked for, or when there is no shape to fit.
    expectRect(GLView::placeFrame({640, 1136}, FramePlacement::WholeSurface, kShape),
               {0, 0, 640, 1136});
    expectRect(GLView::placeFrame({640, 1136}, FramePlacement::Letterbox, {}), {0, 0, 640, 1136});
}

TEST(Letterbox, TheGameIsToldTheFrameAndTouchesMapThroughIt) {
    GLView view("belvia", {1136, 640}, FramePlacement::Letterbox, kShape);
    // A phone of the table turned sideways is told a 3:4 frame: no device flag can match it.
    EXPECT_EQ(view.frameSize(), Size(480, 640));
    view.setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    // The frame's corners are the design's corners; y counts up from the frame's foot.
    EXPECT_EQ(view.pixelToDesign({328, 640}), Vec2(0, 0));
    EXPECT_EQ(view.pixelToDesign({808, 0}), Vec2(768, 1024));
    EXPECT_EQ(view.pixelToDesign({568, 320}), Vec2(384, 512));
    // On the backdrop a touch lands outside the design area.
    EXPECT_LT(view.pixelToDesign({100, 320}).x, 0);
    EXPECT_GT(view.pixelToDesign({1100, 320}).x, 768);
    // A host measuring the surface in CSS pixels (half the pixels here) maps the same points.
    EXPECT_EQ(view.surfaceToDesign({284, 160}, {568, 320}), Vec2(384, 512));
    // A resized surface moves the frame; the design stays the same.
    view.setSurfaceSize({768, 1663});
    expectRect(view.frameRect(), {0, 319, 768, 1024});
    EXPECT_EQ(view.pixelToDesign({0, 1663 - 319}), Vec2(0, 0));
    EXPECT_EQ(view.visibleSize(), Size(768, 1024));
}

}  // namespace
