// The fill count the benches report: quads cut to their clip and the design area, scaled to the
// viewport's pixels, blended and opaque apart.
#include "engine/render/fill_count.h"

#include <gtest/gtest.h>

#include "engine/pictures/texture_region.h"
#include "engine/render/draw_list.h"

namespace {

using engine::AffineTransform;
using engine::Color4B;
using engine::DrawList;
using engine::Rect;
using engine::Size;

AffineTransform at(float x, float y) { return AffineTransform::translation(x, y); }

TEST(FillCount, CountsWhatIsInsideTheDesignAndTheClip) {
    const Size design(100, 100);
    struct Case {
        const char* what;
        float x, y, w, h;
        bool clipped;
        double pixels;  // at 2 pixels per unit each way
    };
    const Case cases[] = {
        {"inside", 10, 10, 20, 30, false, 20 * 30 * 4},
        {"half outside the design", 90, 0, 20, 10, false, 10 * 10 * 4},
        {"wholly outside", 200, 0, 20, 10, false, 0},
        {"cut by a clip of 0..50 x 0..50", 40, 40, 20, 20, true, 10 * 10 * 4},
    };
    for (const Case& c : cases) {
        DrawList list;
        if (c.clipped) list.pushClip(Rect(0, 0, 50, 50));
        list.addSprite(nullptr, at(c.x, c.y), Size(c.w, c.h), Color4B{255, 255, 255, 128});
        if (c.clipped) list.popClip();
        const auto count = engine::countFill(list, design, Size(200, 200), Size(300, 200));
        EXPECT_DOUBLE_EQ(count.blended, c.pixels) << c.what;
        EXPECT_DOUBLE_EQ(count.opaque, 0) << c.what;
        EXPECT_DOUBLE_EQ(count.cleared, 300.0 * 200) << c.what;
    }
}

TEST(FillCount, RotatedQuadsAndOpaqueBatchesCountApart) {
    DrawList list;
    // A 300 x 300 solid quad at full opacity is drawn without blending.
    list.addSprite(nullptr, at(0, 0), Size(300, 300), Color4B{255, 255, 255, 255});
    // A 20 x 20 square turned 45 degrees about its corner at (500, 490).
    AffineTransform turn;
    const float c = 0.70710678f;
    turn.a = c;
    turn.b = c;
    turn.c = -c;
    turn.d = c;
    turn.tx = 500;
    turn.ty = 490;
    list.addSprite(nullptr, turn, Size(20, 20), Color4B{255, 255, 255, 100});
    const auto count = engine::countFill(list, Size(1000, 500), Size(1000, 500), Size(1000, 500));
    EXPECT_DOUBLE_EQ(count.opaque, 300.0 * 300);
    // The diamond's corners: (500,490), (514.1,504.1), (500,518.3), (485.9,504.1); below the
    // design's top (y = 500) only its tip is left, a triangle 20 wide and 10 high.
    EXPECT_NEAR(count.blended, 100, 0.01);
    EXPECT_NEAR(count.shaded(), 90000 + 100, 0.01);
}

}  // namespace
