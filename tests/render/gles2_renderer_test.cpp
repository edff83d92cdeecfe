// The GLES2 renderer on hand-made draw lists: placement under the stretch, blending, textures,
// clipping, draw calls and screen capture, read back from an offscreen frame.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/pictures/picture_decode.h"
#include "tests/render/gl_frame.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace render_test {
namespace {

using engine::BlendMode;
using engine::Color4B;
using engine::DrawList;
using engine::Rect;

// Builds a texture in memory with one page to itself. Texels are given row by row from the top
// with plain alpha. Their number is not checked against width and height, and the broken picture
// test relies on that.
engine::Texture makeTexture(int width, int height, std::vector<Color4B> texels,
                            const char* name = "test.png") {
    auto page = std::make_shared<engine::TexturePage>();
    page->file = name;
    page->width = width;
    page->height = height;
    std::vector<std::uint8_t> rgba;
    for (Color4B c : texels) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    // The renderer tests expect premultiplied pages: a red texel with alpha 0 becomes four zeros
    // here, so it adds no red when it is blended.
    engine::premultiplyAlpha(rgba.data(), rgba.size());
    page->rgba = std::move(rgba);
    engine::Texture texture;
    texture.file = name;
    texture.width = width;
    texture.height = height;
    texture.page = std::move(page);
    // Makes the region span the whole page, so the picture is drawn uncut and without an offset.
    texture.placeWhole();
    return texture;
}

using RendererPixels = GlFrame;

// One pixel covers 2 x 2 design units, so the rectangle fills columns 50 to 149. The points probed
// lie a pixel or two either side of each edge: x = 102 falls in column 51, x = 96 in column 48 and
// x = 304 in column 152.
TEST_F(RendererPixels, SolidQuadLandsWhereItsDesignRectSaysUnderTheStretch) {
    DrawList list;
    addRect(list, Rect(100, 200, 200, 300), kRed);
    render(list);
    EXPECT_TRUE(near(at(102, 202), kRed));
    EXPECT_TRUE(near(at(298, 498), kRed));
    EXPECT_TRUE(near(at(96, 300), kBlack));
    EXPECT_TRUE(near(at(304, 300), kBlack));
    EXPECT_TRUE(near(at(200, 196), kBlack));
    EXPECT_TRUE(near(at(200, 504), kBlack));
    // 200 x 300 design units at half scale.
    EXPECT_EQ(countNot(kBlack), 100 * 150);
}

TEST_F(RendererPixels, TextureRowsKeepTheirTopAtTheTop) {
    // The first two texels are the top row and the last two the bottom row, while design y runs
    // upwards. Red must therefore show up at the larger y.
    const engine::Texture corners = makeTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
    DrawList list;
    addRect(list, Rect(0, 0, 768, 1024), kWhite, &corners);
    render(list);
    // The four probes are the middles of the frame's quarters, which fall on texel centres, so
    // neighbouring texels do not mix into the colour even under linear filtering.
    EXPECT_TRUE(near(at(192, 768), kRed));
    EXPECT_TRUE(near(at(576, 768), kGreen));
    EXPECT_TRUE(near(at(192, 256), kBlue));
    EXPECT_TRUE(near(at(576, 256), kWhite));
}

// One blending case: an opaque backdrop, a quad laid over it, and the colour that must result. The
// expected alpha is 255 in each case, since blending may not make the frame see-through.
struct BlendCase {
    const char* name;
    Color4B under;
    // Multiplies the picture's texels, or is itself the colour when there is no picture.
    Color4B overTint;
    std::vector<Color4B> overTexels;  // a 1x1 picture, or none for a solid quad
    BlendMode blend;
    Color4B expected;
};

class RendererBlending : public GlFrame, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(RendererBlending, ComposesOverWhatIsThereAndLeavesTheFrameOpaque) {
    const BlendCase& c = GetParam();
    // Built even for a solid quad, where a white texel stands in and is not drawn. It is declared
    // outside the call because the draw list is given a pointer to its region, which must live
    // until render().
    const engine::Texture picture =
        makeTexture(1, 1, c.overTexels.empty() ? std::vector<Color4B>{kWhite} : c.overTexels);
    DrawList list;
    addRect(list, Rect(0, 0, 768, 1024), c.under);
    addRect(list, Rect(0, 0, 768, 1024), c.overTint, c.overTexels.empty() ? nullptr : &picture,
            c.blend);
    render(list);
    EXPECT_TRUE(near(at(384, 512), c.expected));
}

// Alpha 128 of red over blue gives 255 x 128 / 255 = 128 red and leaves 127 blue. A
// half-transparent texel under half opacity multiplies both: 128 x 128 / 255 is about 64. Additive
// blending scales the new colour by its alpha too, so blue at 128 adds 128, but it takes nothing
// away from what lies beneath.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererBlending,
    ::testing::Values(
        BlendCase{"HalfTransparentSolid",
                  kBlue,
                  {255, 0, 0, 128},
                  {},
                  BlendMode::Alpha,
                  {128, 0, 127, 255}},
        BlendCase{"TintTimesPicture",
                  kBlack,
                  {255, 255, 255, 255},
                  {{200, 100, 50, 255}},
                  BlendMode::Alpha,
                  {200, 100, 50, 255}},
        BlendCase{"TransparentTexelLeavesTheBackground",
                  kBlue,
                  kWhite,
                  {{255, 0, 0, 0}},
                  BlendMode::Alpha,
                  kBlue},
        BlendCase{"HalfTransparentTexelUnderHalfOpacity",
                  kBlack,
                  {255, 255, 255, 128},
                  {{255, 255, 255, 128}},
                  BlendMode::Alpha,
                  {64, 64, 64, 255}},
        BlendCase{"AdditiveAddsLight", kRed, kGreen, {}, BlendMode::Additive, {255, 255, 0, 255}},
        BlendCase{"AdditiveScalesByAlpha",
                  kBlack,
                  {0, 0, 255, 128},
                  {},
                  BlendMode::Additive,
                  {0, 0, 128, 255}}),
    [](const ::testing::TestParamInfo<BlendCase>& param) { return param.param.name; });

TEST_F(RendererPixels, NestedClipsDrawOnlyInsideAndPopRestoresTheOuterClip) {
    DrawList list;
    list.pushClip(Rect(0, 0, 400, 400));
    // A nested clip is cut by the one around it, so the green that follows may not reach (500,
    // 500), although that point lies inside the inner rectangle.
    list.pushClip(Rect(200, 200, 400, 400));  // effective: (200, 200, 200, 200)
    addRect(list, Rect(0, 0, 768, 1024), kGreen);
    list.popClip();
    // Red covers the green completely. A pop that dropped both clips would paint (500, 500) red,
    // and one that dropped neither would leave (100, 100) black.
    addRect(list, Rect(0, 0, 768, 1024), kRed);  // only the outer square
    list.popClip();
    addRect(list, Rect(700, 900, 50, 50), kBlue);  // unclipped again
    render(list);
    EXPECT_TRUE(near(at(100, 100), kRed));
    EXPECT_TRUE(near(at(300, 300), kRed));
    EXPECT_TRUE(near(at(500, 500), kBlack));
    EXPECT_TRUE(near(at(100, 600), kBlack));
    EXPECT_TRUE(near(at(720, 920), kBlue));
    // The outer clip of 400 x 400 units is 200 x 200 pixels, and the blue square of 50 x 50 units
    // is 25 x 25.
    EXPECT_EQ(countNot(kBlack), 200 * 200 + 25 * 25);
}

TEST_F(RendererPixels, OneDrawCallPerBatchEvenPastTheSixteenBitIndexLimit) {
    const engine::Texture a = makeTexture(1, 1, {kRed}, "a.png");
    const engine::Texture b = makeTexture(1, 1, {kGreen}, "b.png");
    DrawList mixed;
    for (int i = 0; i < 10; ++i)
        addRect(mixed, Rect(i * 20.0f, 0, 10, 10), kWhite, i % 2 ? &a : &b);
    // The pictures alternate, so no two neighbouring quads share a texture and none of the ten can
    // be merged.
    render(mixed);
    EXPECT_EQ(renderer_->lastDrawCalls(), 10);

    // 20000 quads of one picture: more vertices than 16-bit indices reach in one call.
    DrawList many;
    // With four vertices a quad, 20000 quads make 80000 vertices, while a 16-bit index reaches
    // 65536. The list still holds one batch, and the renderer has to split it into two calls.
    for (int i = 0; i < 19999; ++i) addRect(many, Rect(0, 0, 4, 4), kWhite, &a);
    // The last quad stands apart from the pile at the origin, so its pixels show whether the
    // second call drew the tail of the batch.
    addRect(many, Rect(600, 800, 40, 40), kWhite, &a);
    ASSERT_EQ(many.drawCallCount(), 1u);
    render(many);
    EXPECT_EQ(renderer_->lastDrawCalls(), 2);
    EXPECT_TRUE(near(at(620, 820), kRed)) << "the last quad of a long batch is drawn";
}

// A texture object belongs to the context it was uploaded in. The same picture is drawn in one
// context, then in a second, then in the first again, and must come out green each time.
TEST_F(RendererPixels, TextureIsReuploadedForAnotherContextAndBack) {
    const engine::Texture picture = makeTexture(1, 1, {kGreen});
    DrawList list;
    addRect(list, Rect(0, 0, 768, 1024), kWhite, &picture);
    render(list);
    ASSERT_TRUE(near(at(10, 10), kGreen));
    {
        auto other = engine::OffscreenContext::create(8, 8);
        ASSERT_NE(other, nullptr);
        // Declared after its context, so it is destroyed first, while that context still exists.
        auto second = engine::Gles2Renderer::create();
        ASSERT_NE(second, nullptr);
        second->setTarget(other->framebuffer(), 8, 8);
        second->drawFrame(list, kDesign);
        const std::vector<std::uint8_t> pixels = second->readPixels();
        ASSERT_EQ(pixels.size(), 8u * 8 * 4);
        EXPECT_TRUE(near({pixels[0], pixels[1], pixels[2], pixels[3]}, kGreen));
    }
    // The block above worked in another context, so the fixture's own has to be made current
    // before its renderer is used again.
    ASSERT_TRUE(context_->makeCurrent());
    render(list);
    EXPECT_TRUE(near(at(10, 10), kGreen));
}

TEST_F(RendererPixels, BrokenPictureIsSkippedAndReportedOnce) {
    // A 4 x 4 page needs 64 bytes of RGBA, but the single texel supplies 4.
    engine::Texture broken = makeTexture(4, 4, {kRed}, "broken.png");  // 4 of 64 bytes
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous sink must be back in place before this
    // test returns.
    auto previous =
        engine::setLogSink([&](const engine::LogRecord& r) { lines.push_back(r.text); });
    DrawList list;
    addRect(list, Rect(0, 0, 100, 100), kWhite, &broken);
    // A good quad after the broken one shows that skipping a picture does not end the frame.
    addRect(list, Rect(200, 200, 100, 100), kBlue);
    render(list);
    // The second frame meets the same broken page again. The single log line expected below shows
    // that the report is not repeated per frame.
    render(list);
    engine::setLogSink(previous);
    EXPECT_TRUE(near(at(50, 50), kBlack));
    EXPECT_TRUE(near(at(250, 250), kBlue));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.png"), std::string::npos);
}

class RendererCapture : public GlFrame {
  protected:
    // Names of this process's own: other builds may run the same tests at the same time.
    std::string path(const char* name) const {
        return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
    }
};

TEST_F(RendererCapture, WritesAnOpaquePngOfTheFrameSizeTopRowFirst) {
    DrawList list;
    addRect(list, Rect(0, 1000, 768, 24), kRed);            // a red band along the top
    addRect(list, Rect(0, 0, 768, 500), {0, 255, 0, 100});  // translucent: still opaque
    render(list);
    const std::string file = path("belvia_capture.png");
    // Removes any file left by an earlier run, so that what is loaded below must come from this
    // capture.
    std::remove(file.c_str());
    ASSERT_TRUE(renderer_->captureLastFrame(file));

    int width = 0, height = 0, channels = 0;
    // Asks for four channels whatever the file stores, so the loops below can step by 4.
    stbi_uc* png = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    bool opaque = true;
    for (int i = 0; i < width * height; ++i) opaque = opaque && png[i * 4 + 3] == 255;
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(near({png[0], png[1], png[2], png[3]}, kRed)) << "row 0 of the file is the top";
    const stbi_uc* bottom = png + (static_cast<std::size_t>(height - 1) * width) * 4;
    // Green at alpha 100 over the black background gives 255 x 100 / 255 = 100.
    EXPECT_TRUE(near({bottom[0], bottom[1], bottom[2], bottom[3]}, {0, 100, 0, 255}));
    stbi_image_free(png);
    // No file with the extra suffix may be left beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
    std::remove(file.c_str());
}

TEST_F(RendererCapture, FailsWithoutAFrameOrWithAnUnwritablePath) {
    // Has to come before the first render(), because it tests a renderer that has drawn no frame
    // yet. The failed call may not leave a file behind either.
    EXPECT_FALSE(renderer_->captureLastFrame(path("belvia_no_frame.png")));
    EXPECT_FALSE(std::filesystem::exists(path("belvia_no_frame.png")));
    // An empty list still counts as a frame, so the failures that follow are down to the path and
    // not to a missing frame.
    render(DrawList{});
    EXPECT_FALSE(renderer_->captureLastFrame(path("no-such-folder/shot.png")));
    EXPECT_FALSE(renderer_->captureLastFrame(""));
    EXPECT_FALSE(renderer_->captureLastFrame(::testing::TempDir()));  // a folder, not a file
}

// A picture drawn through its outline (corners cut off where the texels filter to nothing) gives
// the frame the whole quad gives, straight, turned and scaled, over a backdrop.
TEST_F(RendererPixels, CutCornersDrawTheSameFrameAsTheWholeQuad) {
    // A 64 x 64 disc of radius 24 centred in the picture: every texel beyond 26 texels of the
    // centre is empty, so each corner's 45-degree triangle of 16 texels (14.1 texels from the
    // disc) is two texels clear of anything the filter could reach.
    std::vector<Color4B> texels;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The half added to each index measures from the texel's centre.
            const float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
            texels.push_back(d < 24 ? Color4B{250, 120, static_cast<std::uint8_t>(4 * x), 200}
                                    : Color4B{0, 0, 0, 0});
        }
    }
    engine::Texture whole = makeTexture(64, 64, texels);
    // Copies the texture but shares its page, so both versions draw the same texels and differ
    // only in their outline.
    engine::Texture cut = whole;
    for (engine::CornerCut& corner : cut.region.cuts) corner = {16.0f / 64, 16.0f / 64};
    // Set by hand to match the cuts: four triangles of 16 x 16 / 2 = 128 texels are 512 of 4096, a
    // share of 0.125.
    cut.region.cutShare = 4 * 0.5f * 16 * 16 / (64.0f * 64);
    auto frame = [&](const engine::Texture& picture) {
        DrawList list;
        // A coloured backdrop under a translucent tint makes a wrong edge or a doubly drawn area
        // visible in the frame.
        addRect(list, Rect(0, 0, 768, 1024), {40, 90, 160, 255});
        // The second placing is flipped vertically by its negative scale, then turned and moved by
        // fractions of a unit, so the outline is also tested with reversed winding and off the
        // pixel grid.
        const engine::AffineTransform placings[] = {
            engine::AffineTransform::translation(100, 100),
            engine::AffineTransform::scaling(2.7f, -1.9f)
                .then(engine::AffineTransform::rotationClockwise(33))
                .then(engine::AffineTransform::translation(430.3f, 610.7f))};
        for (const auto& t : placings) {
            list.addSprite(&picture.region, t, engine::Size(128, 128), {255, 255, 255, 230});
        }
        render(list);
        // Returns a copy, because the next render() overwrites pixels_.
        return pixels_;
    };
    const std::vector<std::uint8_t> expected = frame(whole);
    const std::vector<std::uint8_t> got = frame(cut);
    // Texture coordinates interpolated over other triangles may round a filter weight the other
    // way: a channel here and there one step off, nothing more.
    int differ = 0, most = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Both bytes are promoted to int before the subtraction, so a negative difference does not
        // wrap round.
        const int d = std::abs(got[i] - expected[i]);
        differ += d != 0;
        most = std::max(most, d);
    }
    EXPECT_LE(most, 1);
    EXPECT_LE(differ, 16) << "of " << got.size() << " channels";
    DrawList outline;
    outline.addSprite(&cut.region, engine::AffineTransform::translation(0, 0),
                      engine::Size(128, 128), kWhite);
    // Eight corners fan out into six triangles, and the list counts two triangles as one quad.
    EXPECT_EQ(outline.quadCount(), 3u);  // eight corners fanned out
}

}  // namespace
}  // namespace render_test
