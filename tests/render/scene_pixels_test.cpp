// The node tree drawn by the real renderer: what the player would see of a transformed sprite, a
// clipped scroll view, a slide between two scenes, a capture through the director, and batching.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/node/sprite.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"
#include "engine/ui/scroll_view.h"
#include "tests/render/gl_frame.h"

namespace render_test {
namespace {

using engine::Color4B;
using engine::Vec2;

// A picture of one colour (or two halves, left and right) in the process-wide cache.
std::string picture(const std::string& name, int width, int height, Color4B left, Color4B right) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = x < width / 2 ? left : right;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::textureCache().add(name, width, height, std::move(rgba));
    return name;
}
std::string picture(const std::string& name, Color4B color) {
    return picture(name, 2, 2, color, color);
}

// A full-screen sprite of one colour.
std::unique_ptr<engine::Sprite> fullScreen(Color4B color, const std::string& name) {
    auto sprite = engine::Sprite::create(picture(name, color));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(768 / 2.0f, 1024 / 2.0f);
    return sprite;
}

class ScenePixels : public GlFrame {
  protected:
    void SetUp() override {
        GlFrame::SetUp();
        auto view = std::make_unique<engine::GLView>("belvia", engine::Size(kWidth, kHeight));
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        director_.setOpenGLView(std::move(view));
    }
    void TearDown() override {
        director_.setRenderer(nullptr);
        GlFrame::TearDown();
    }
    void renderStage() {
        engine::DrawList list;
        director_.buildFrame(list);
        render(list);
    }

    engine::Director director_;
};

TEST_F(ScenePixels, RotatedScaledHalfTransparentSpriteLandsWhereItsNodeSays) {
    auto scene = engine::Scene::create();
    scene->addChild(fullScreen(kBlue, "rt_blue.png"));
    auto parent = engine::Node::create();
    parent->setPosition(400, 500);
    parent->setRotation(30);
    parent->setScale(1.5f);
    auto sprite = engine::Sprite::create(picture("rt_halves.png", 80, 40, kRed, kGreen));
    sprite->setPosition(20, 0);
    sprite->setRotation(60);  // 90 degrees clockwise in all: the picture's right half points down
    sprite->setScale(2.0f, 0.5f);
    sprite->setOpacity(128);
    engine::Sprite* drawn = parent->addChild(std::move(sprite));
    scene->addChild(std::move(parent));
    director_.runWithScene(std::move(scene));
    renderStage();

    const Color4B redOverBlue{128, 0, 127, 255}, greenOverBlue{0, 128, 127, 255};
    const Vec2 centre = drawn->convertToWorldSpace(Vec2(40, 20));
    // 80 x 2 x 1.5 = 240 units tall after the turn, 40 x 0.5 x 1.5 = 30 units wide.
    EXPECT_TRUE(near(at(centre.x, centre.y + 60), redOverBlue));
    EXPECT_TRUE(near(at(centre.x, centre.y - 60), greenOverBlue));
    EXPECT_TRUE(near(at(centre.x, centre.y + 125), kBlue));
    EXPECT_TRUE(near(at(centre.x, centre.y - 125), kBlue));
    EXPECT_TRUE(near(at(centre.x + 20, centre.y + 60), kBlue));
    EXPECT_TRUE(near(at(centre.x - 20, centre.y - 60), kBlue));
    // The node's own idea of its corners agrees with the pixels.
    EXPECT_TRUE(
        near(at(drawn->convertToWorldSpace(Vec2(6, 6)).x, drawn->convertToWorldSpace(Vec2(6, 6)).y),
             redOverBlue));
    EXPECT_TRUE(near(
        at(drawn->convertToWorldSpace(Vec2(74, 34)).x, drawn->convertToWorldSpace(Vec2(74, 34)).y),
        greenOverBlue));
    // 240 x 30 design units at half scale, give or take the edges.
    EXPECT_NEAR(countNot(kBlue), 120 * 15, 150);
}

TEST_F(ScenePixels, ClippedScrollViewDrawsNothingOutsideItsView) {
    auto scene = engine::Scene::create();
    auto holder = engine::Node::create();
    holder->setPosition(50, 60);  // the view's rectangle follows its parents
    auto scroll = engine::ScrollView::create(engine::Size(200, 300));
    scroll->setPosition(100, 100);
    scroll->setInnerContainerSize(engine::Size(200, 1000));
    // Content larger than the view on every side wherever the container has scrolled to.
    auto content = engine::Sprite::create(picture("rt_red.png", kRed));
    content->setPosition(100, 500);
    content->setScale(600.0f);
    scroll->addToContent(std::move(content));
    holder->addChild(std::move(scroll));
    scene->addChild(std::move(holder));
    director_.runWithScene(std::move(scene));
    renderStage();

    EXPECT_TRUE(near(at(152, 162), kRed));
    EXPECT_TRUE(near(at(348, 458), kRed));
    EXPECT_TRUE(near(at(146, 300), kBlack));
    EXPECT_TRUE(near(at(354, 300), kBlack));
    EXPECT_TRUE(near(at(250, 156), kBlack));
    EXPECT_TRUE(near(at(250, 464), kBlack));
    EXPECT_EQ(countNot(kBlack), 100 * 150);
}

TEST_F(ScenePixels, SlideTransitionDrawsBothScenes) {
    auto first = engine::Scene::create();
    first->addChild(fullScreen(kRed, "rt_red_full.png"));
    director_.runWithScene(std::move(first));
    auto second = engine::Scene::create();
    second->addChild(fullScreen(kGreen, "rt_green_full.png"));
    director_.replaceScene(std::move(second), engine::Transition::SlideInFromBottom, 0.5f);
    director_.tick(15);  // half way: the new scene has risen half the screen
    director_.setRenderer(renderer_.get());
    director_.mainLoop(0);
    pixels_ = renderer_->readPixels();
    ASSERT_FALSE(pixels_.empty());
    EXPECT_TRUE(near(at(384, 250), kGreen));
    EXPECT_TRUE(near(at(384, 770), kRed));
    EXPECT_EQ(countNot(kBlack), kWidth * kHeight) << "no gap between the two scenes";
}

TEST_F(ScenePixels, DirectorCaptureCallsBackWithTheFileOrAFailure) {
    auto scene = engine::Scene::create();
    scene->addChild(fullScreen(kRed, "rt_red_full.png"));
    director_.runWithScene(std::move(scene));
    director_.setRenderer(renderer_.get());
    const std::string good =
        ::testing::TempDir() + std::to_string(getpid()) + "_belvia_director_capture.png";
    std::remove(good.c_str());
    int calls = 0;
    bool goodOk = false, badOk = true;
    director_.captureScreen([&](bool ok, const std::string&) { ++calls, goodOk = ok; }, good);
    director_.captureScreen([&](bool ok, const std::string&) { ++calls, badOk = ok; },
                            ::testing::TempDir() + "no-such-folder/shot.png");
    director_.mainLoop(0);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(goodOk);
    EXPECT_FALSE(badOk);
    EXPECT_TRUE(std::filesystem::exists(good));
    std::remove(good.c_str());
}

TEST_F(ScenePixels, ManySpritesOfOnePictureAreOneDrawCall) {
    auto scene = engine::Scene::create();
    const std::string dot = picture("rt_dot.png", kWhite);
    const std::string other = picture("rt_other_dot.png", kRed);
    for (int i = 0; i < 300; ++i) {
        auto sprite = engine::Sprite::create(dot);
        sprite->setPosition(static_cast<float>(i % 30) * 25 + 10,
                            static_cast<float>(i / 30) * 90 + 10);
        sprite->setRotation(static_cast<float>(i));
        scene->addChild(std::move(sprite));
    }
    director_.runWithScene(std::move(scene));

    engine::RecordingRenderer recording;
    director_.setRenderer(&recording);
    director_.mainLoop(0);
    EXPECT_EQ(recording.lastFrame().quadCount(), 300u);
    EXPECT_EQ(recording.lastFrame().drawCallCount(), 1u);
    director_.setRenderer(renderer_.get());
    director_.mainLoop(0);
    EXPECT_EQ(renderer_->lastDrawCalls(), 1);

    // A second picture on top starts a second batch, not one per sprite.
    director_.runningScene()->addChild(engine::Sprite::create(other));
    director_.setRenderer(&recording);
    director_.mainLoop(0);
    EXPECT_EQ(recording.lastFrame().drawCallCount(), 2u);
}

}  // namespace
}  // namespace render_test
