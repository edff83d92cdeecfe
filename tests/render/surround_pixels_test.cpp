// A scene's surround as the real renderer draws it on surfaces of another shape than the design:
// each band's picture laid from the frame's edge and repeated mirrored past its depth, the scene
// itself kept to the frame, a slide fading one surround into the next, and nothing of it where
// the frame is the whole surface (the headless host's device table).
#include <memory>
#include <string>
#include <vector>

#include "engine/node/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"
#include "tests/render/gl_frame.h"

namespace render_test {
namespace {

using engine::Color4B;
using engine::Vec2;

constexpr Color4B kNear{255, 200, 0, 255};  // a piece's half against the frame
constexpr Color4B kFar{0, 160, 255, 255};   // its half away from it
constexpr Color4B kLilac{200, 120, 255, 255};

// A piece whose half against the frame is kNear and the other half kFar (`stem_Side.png`), 8 x 4
// (top and bottom: 384 design units deep on a 768 edge) or 4 x 8 (sides: 512 deep on 1024).
void piece(const std::string& stem, const char* side, Color4B inner = kNear) {
    const bool across = std::string(side) == "Left" || std::string(side) == "Right";
    const int w = across ? 4 : 8, h = across ? 8 : 4;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y) {  // top row first
        for (int x = 0; x < w; ++x) {
            const bool nearHalf = std::string(side) == "Top"      ? y >= h / 2
                                  : std::string(side) == "Bottom" ? y < h / 2
                                  : std::string(side) == "Left"   ? x >= w / 2
                                                                  : x < w / 2;
            const Color4B c = nearHalf ? inner : kFar;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::textureCache().add(stem + "_" + side + ".png", w, h, std::move(rgba));
}

void pieces(const std::string& stem, Color4B inner = kNear) {
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) piece(stem, side, inner);
}

std::unique_ptr<engine::Sprite> solid(const std::string& name, Color4B color) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    engine::textureCache().add(name, 2, 2, std::move(rgba));
    auto sprite = engine::Sprite::create(name);
    sprite->setAnchorPoint(Vec2(0, 0));
    return sprite;
}

// A scene filling the frame in red, with a lilac block hanging past its right edge.
std::unique_ptr<engine::Scene> redScene(const std::string& surround) {
    auto scene = engine::Scene::create();
    auto red = solid("sp_red.png", kRed);
    red->setScale(384, 512);
    scene->addChild(std::move(red));
    auto over = solid("sp_lilac.png", kLilac);
    over->setScale(100, 100);
    over->setPosition(Vec2(700, 400));
    scene->addChild(std::move(over));
    scene->surround().setPictures(surround);
    return scene;
}

// A surface of its own size, the design letterboxed in it as the window hosts do.
class SurroundPixels : public ::testing::Test {
  protected:
    void open(int width, int height) {
        width_ = width;
        height_ = height;
        context_ = engine::OffscreenContext::create(width, height);
        ASSERT_NE(context_, nullptr) << "no EGL surfaceless context (Mesa)";
        renderer_ = engine::Gles2Renderer::create();
        ASSERT_NE(renderer_, nullptr);
        renderer_->setTarget(context_->framebuffer(), width, height);
        auto view = std::make_unique<engine::GLView>("belvia", engine::Size(width, height),
                                                     engine::FramePlacement::Letterbox, kDesign);
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        renderer_->setViewport(view->frameRect());
        frame_ = view->frameRect();
        director_.setOpenGLView(std::move(view));
    }
    void TearDown() override { director_.setRenderer(nullptr); }

    void draw() {
        engine::DrawList list;
        director_.buildFrame(list);
        renderer_->drawFrame(list, kDesign);
        glPixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, context_->framebuffer());
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, glPixels_.data());
    }
    // The surface pixel under a design point (which may lie outside the design area).
    Color4B at(float x, float y) const {
        const int px = static_cast<int>(frame_.minX() + x * frame_.size.width / kDesign.width);
        const int py = static_cast<int>(frame_.minY() + y * frame_.size.height / kDesign.height);
        const std::size_t i = (static_cast<std::size_t>(py) * width_ + px) * 4;  // bottom row first
        return {glPixels_[i], glPixels_[i + 1], glPixels_[i + 2], glPixels_[i + 3]};
    }

    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    engine::Director director_;
    engine::Rect frame_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> glPixels_;
};

TEST_F(SurroundPixels, TallSurfaceShowsTopAndBottomPiecesRepeatedMirroredPastTheirDepth) {
    open(240, 900);  // frame 240 x 320 in the middle: bands 928 design units above and below
    pieces("sp_tall");
    director_.runWithScene(redScene("sp_tall"));
    draw();
    EXPECT_TRUE(near(at(384, 512), kRed));
    // Above: the piece, 384 deep (near half, far half), then its mirror (far half, near half).
    const float top = 1024;
    EXPECT_TRUE(near(at(384, top + 60), kNear));
    EXPECT_TRUE(near(at(384, top + 330), kFar));
    EXPECT_TRUE(near(at(384, top + 420), kFar));
    EXPECT_TRUE(near(at(384, top + 700), kNear)) << "the second copy is mirrored";
    EXPECT_TRUE(near(at(384, top + 850), kNear)) << "and the third is not";
    // Below, the same way down.
    EXPECT_TRUE(near(at(384, -60), kNear));
    EXPECT_TRUE(near(at(384, -330), kFar));
    EXPECT_TRUE(near(at(384, -700), kNear));
    // What the scene puts past its frame's edge stays inside the frame.
    EXPECT_TRUE(near(at(740, 450), kLilac));
    // The read-back and screenshots cover the frame only.
    EXPECT_EQ(renderer_->readPixels().size(), static_cast<std::size_t>(240 * 320 * 4));
}

TEST_F(SurroundPixels, WideSurfaceShowsTheSidePiecesAndTheSceneKeepsToItsFrame) {
    open(640, 240);  // frame 180 x 240: bands 981 design units left and right
    pieces("sp_wide");
    director_.runWithScene(redScene("sp_wide"));
    draw();
    EXPECT_TRUE(near(at(-100, 512), kNear));
    EXPECT_TRUE(near(at(-400, 512), kFar));
    EXPECT_TRUE(near(at(-900, 512), kNear)) << "the second copy is mirrored";
    EXPECT_TRUE(near(at(868, 512), kNear));
    EXPECT_TRUE(near(at(800, 450), kNear)) << "the lilac block is cut at the frame's edge";
    EXPECT_TRUE(near(at(740, 450), kLilac));
}

TEST_F(SurroundPixels, ASlideFadesTheIncomingSurroundInOverTheOutgoingOne) {
    open(240, 640);
    pieces("sp_old");
    pieces("sp_new", kGreen);
    director_.runWithScene(redScene("sp_old"));
    director_.replaceScene(redScene("sp_new"), engine::Transition::SlideInFromBottom, 0.5f);
    director_.tick(15);  // half way
    draw();
    const Color4B mid = at(384, 1084);
    EXPECT_TRUE(near(mid, {128, 228, 0, 255}, 12)) << "half the old surround, half the new";
    director_.tick(20);
    draw();
    EXPECT_TRUE(near(at(384, 1084), kGreen));
}

TEST_F(SurroundPixels, WhereTheFrameIsTheWholeSurfaceNothingIsAdded) {
    open(192, 256);  // exactly the design's shape: no band
    pieces("sp_exact");
    director_.runWithScene(redScene("sp_exact"));
    engine::DrawList with;
    director_.buildFrame(with);
    director_.runWithScene(redScene(""));
    director_.tick(1);
    engine::DrawList without;
    director_.buildFrame(without);
    EXPECT_EQ(with.quadCount(), without.quadCount());
}

TEST_F(SurroundPixels, AVeilDimsEveryBandAsItDimsTheFrame) {
    open(640, 240);  // frame 180 x 240 in the middle: bands left and right
    pieces("sp_veiled");
    std::vector<std::uint8_t> halfBlack;
    for (int i = 0; i < 4; ++i) halfBlack.insert(halfBlack.end(), {0, 0, 0, 128});
    engine::textureCache().add("sp_veil.png", 2, 2, std::move(halfBlack));
    auto scene = redScene("sp_veiled");
    scene->surround().setVeil("sp_veil.png");
    engine::Scene* raw = scene.get();
    director_.runWithScene(std::move(scene));
    draw();
    const Color4B dimmed{128, 100, 0, 255};  // kNear half covered by black
    EXPECT_TRUE(near(at(-100, 512), dimmed));
    EXPECT_TRUE(near(at(868, 512), dimmed));
    EXPECT_TRUE(near(at(384, 512), kRed)) << "inside the frame the scene draws its own veil";
    raw->surround().setVeil("");
    draw();
    EXPECT_TRUE(near(at(-100, 512), kNear));
}

TEST_F(SurroundPixels, AMissingPieceLeavesItsBandToTheClearColour) {
    open(240, 640);
    piece("sp_half", "Top");  // no bottom piece: the cache logs it once
    renderer_->setClearColor(kWhite);
    director_.runWithScene(redScene("sp_half"));
    draw();
    EXPECT_TRUE(near(at(384, 1084), kNear));
    EXPECT_TRUE(near(at(384, -60), kWhite));
    EXPECT_TRUE(near(at(384, 512), kRed));
}

}  // namespace
}  // namespace render_test
