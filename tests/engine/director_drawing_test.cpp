// Which frames the director draws: a still screen is not drawn again, scripted runs draw only
// the frames a capture waits for, and a host can always ask for one more.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/scene.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class DrawPolicyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director_.setOpenGLView(std::make_unique<GLView>("test", Size(768, 1024)));
        tree_test::addPicture("policy_a.png", 10, 10);
        tree_test::addPicture("policy_b.png", 10, 10);
        auto scene = Scene::create();
        sprite_ = scene->addChild(Sprite::create("policy_a.png"));
        sprite_->setPosition(100, 100);
        director_.runWithScene(std::move(scene));
        director_.setRenderer(&renderer_);
    }
    // Runs `frames` frames; how many of them were drawn, checked against what mainLoop said.
    int drawn(int frames = 1) {
        const int before = renderer_.framesDrawn();
        int said = 0;
        for (int i = 0; i < frames; ++i) said += director_.mainLoop(kFrame) ? 1 : 0;
        EXPECT_EQ(renderer_.framesDrawn() - before, said);
        return said;
    }

    Director director_;
    RecordingRenderer renderer_;
    Sprite* sprite_ = nullptr;
};

TEST_F(DrawPolicyTest, WhenChangedDrawsOnlyFramesThatLookDifferent) {
    director_.setDrawPolicy(DrawPolicy::WhenChanged);
    EXPECT_EQ(drawn(), 1);   // nothing shown yet
    EXPECT_EQ(drawn(5), 0);  // still

    sprite_->runAction(moveTo(0.25f, {200, 100}));  // 15 ticks of movement
    EXPECT_EQ(drawn(20), 15);
    EXPECT_FLOAT_EQ(renderer_.lastFrame().vertices()[0].x, 195);  // the last frame is the end

    // Work that changes nothing on the screen costs no frame: a delay, a timer, a touch.
    sprite_->runAction(delay(0.2f));
    int fired = 0;
    sprite_->scheduleOnce([&](float) { ++fired; }, 0.1f, "quiet");
    director_.eventDispatcher().touchesBegan({Touch{0, {5, 5}}});
    director_.eventDispatcher().touchesEnded({Touch{0, {5, 5}}});
    EXPECT_EQ(drawn(20), 0);
    EXPECT_EQ(fired, 1);

    // A timer that changes something shows once; so does another picture of the same size.
    sprite_->scheduleOnce([this](float) { sprite_->setOpacity(128); }, 0.05f, "fade");
    EXPECT_EQ(drawn(10), 1);
    sprite_->setTexture("policy_b.png");
    EXPECT_EQ(drawn(3), 1);
    sprite_->setVisible(false);
    EXPECT_EQ(drawn(3), 1);
    EXPECT_EQ(renderer_.lastFrame().quadCount(), 0u);

    // The host's redraw (a resize, an uncovered window) and a capture each force one frame.
    director_.setNeedsRedraw();
    EXPECT_EQ(drawn(3), 1);
    director_.captureScreen({}, "x.png");
    EXPECT_EQ(drawn(3), 1);
    // A renderer put in has shown nothing yet.
    RecordingRenderer other;
    director_.setRenderer(&other);
    EXPECT_TRUE(director_.mainLoop(kFrame));
    EXPECT_FALSE(director_.mainLoop(kFrame));
}

TEST_F(DrawPolicyTest, CapturesOnlyDrawsJustTheFramesACaptureWaitsFor) {
    director_.setDrawPolicy(DrawPolicy::CapturesOnly);
    sprite_->runAction(moveTo(1.0f, {400, 100}));
    EXPECT_EQ(drawn(30), 0);
    EXPECT_EQ(director_.framesSkipped(), 30u);

    std::vector<bool> results;
    director_.captureScreen([&](bool ok, const std::string&) { results.push_back(ok); }, "a.png");
    EXPECT_EQ(drawn(), 1);
    ASSERT_EQ(results.size(), 1u);  // served, and failed: a recording renderer has no pixels
    EXPECT_FALSE(results[0]);
    EXPECT_NEAR(renderer_.lastFrame().vertices()[0].x, 250, 0.01);  // that moment: 31 ticks in

    // A capture the game asks for inside a tick (a share button's timer) gets its frame too.
    sprite_->scheduleOnce(
        [&](float) {
            director_.captureScreen([&](bool ok, const std::string&) { results.push_back(ok); },
                                    "b.png");
        },
        0.1f, "share");
    EXPECT_EQ(drawn(10), 1);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(director_.framesDrawn(), 2u);
}

// A renderer whose pages get ready only after a number of preparing steps.
class SlowUploads : public RecordingRenderer {
  public:
    explicit SlowUploads(int steps) : steps_(steps) {}
    bool preparePages(const std::vector<const TexturePage*>& pages) override {
        asked = pages.size();
        return --steps_ < 0;
    }
    std::size_t asked = 0;

  private:
    int steps_;
};

TEST(SlideHold, ASlideWaitsForTheIncomingPicturesAndTheSceneEntersWhenItBegins) {
    tree_test::addPicture("hold_a.png", 10, 10);
    tree_test::addPicture("hold_b.png", 10, 10);
    const struct {
        int steps;
        float frame;     // the host's frame time
        int heldFrames;  // as many as the renderer needs, for at most 0.75 s
    } cases[] = {{0, kFrame, 1}, {5, kFrame, 6}, {1000, kFrame, 45}, {1000, 1.0f / 30, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, frames of " << c.frame << " s");
        Director director;
        director.setOpenGLView(std::make_unique<GLView>("test", Size(768, 1024)));
        SlowUploads renderer(c.steps);
        director.setRenderer(&renderer);
        textureCache().setDecodeAhead(true);
        auto first = Scene::create();
        first->addChild(Sprite::create("hold_a.png"))->setPosition(100, 100);
        director.runWithScene(std::move(first));
        director.mainLoop(kFrame);

        auto second = Scene::create();
        Sprite* incoming = second->addChild(Sprite::create("hold_b.png"));
        incoming->setPosition(200, 200);
        Scene* next = second.get();
        director.replaceScene(std::move(second), Transition::SlideInFromBottom, 0.5f);
        int held = 0;
        while (director.isHoldingSlide() && held < 100) {
            EXPECT_FALSE(next->isRunning());  // its actions and timers wait for the slide
            EXPECT_TRUE(director.isInTransition());
            director.mainLoop(c.frame);
            ++held;
        }
        EXPECT_EQ(held, c.heldFrames);
        EXPECT_EQ(renderer.asked, 1u);  // the one page the incoming scene shows
        EXPECT_TRUE(next->isRunning());
        // Then the whole slide, as long as ever.
        const int slideFrames = static_cast<int>(std::lround(0.5f / c.frame));
        for (int i = 0; i < slideFrames - 1; ++i) director.mainLoop(c.frame);
        EXPECT_TRUE(director.isInTransition());
        director.mainLoop(c.frame);
        EXPECT_FALSE(director.isInTransition());
        textureCache().setDecodeAhead(false);
    }
}

// While a slide waits for its pictures nothing has moved: the back key of the screen still showing
// acts as it would a moment before, and its way out takes the held slide's place.
TEST(SlideHold, TheBackKeyDuringTheHoldLeadsWhereTheScreenStillShowingSays) {
    tree_test::addPicture("hold_a.png", 10, 10);
    tree_test::addPicture("hold_b.png", 10, 10);
    tree_test::addPicture("hold_c.png", 10, 10);
    Director director;
    SlowUploads renderer(10);
    director.setRenderer(&renderer);
    textureCache().setDecodeAhead(true);

    auto showing = Scene::create();
    showing->addChild(Sprite::create("hold_a.png"))->setPosition(100, 100);
    Scene* first = showing.get();
    int keys = 0;
    director.eventDispatcher().addKeyReleasedListener(first, [&](int code) {
        ++keys;
        if (code != kKeyBack) return;
        auto back = Scene::create();
        back->addChild(Sprite::create("hold_c.png"))->setPosition(300, 300);
        director.replaceScene(std::move(back), Transition::SlideInFromTop, 0.5f);
    });
    director.runWithScene(std::move(showing));
    director.mainLoop(kFrame);

    auto forward = Scene::create();
    Sprite* held = forward->addChild(Sprite::create("hold_b.png"));
    int heldTimers = 0;
    held->scheduleOnce([&](float) { ++heldTimers; }, 0.01f, "never");
    director.replaceScene(std::move(forward), Transition::SlideInFromBottom, 0.5f);
    director.mainLoop(kFrame);
    ASSERT_TRUE(director.isHoldingSlide());

    director.eventDispatcher().keyReleased(5);  // another key: only its listener hears it
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(director.isHoldingSlide());
    director.eventDispatcher().keyReleased(kKeyBack);
    EXPECT_EQ(keys, 2);
    for (int i = 0; i < 100 && director.isHoldingSlide(); ++i) director.mainLoop(kFrame);
    ASSERT_TRUE(director.isInTransition());
    director.eventDispatcher().keyReleased(kKeyBack);  // once the slide moves, keys reach nobody
    EXPECT_EQ(keys, 2);
    for (int i = 0; i < 100 && director.isInTransition(); ++i) director.mainLoop(kFrame);
    EXPECT_FALSE(director.isInTransition());
    ASSERT_NE(director.runningScene(), nullptr);
    ASSERT_EQ(director.runningScene()->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<Sprite*>(director.runningScene()->children().front())->position(),
              Vec2(300, 300));
    EXPECT_EQ(heldTimers, 0) << "the held scene never entered";
    EXPECT_EQ(director.outgoingScene(), nullptr);
    textureCache().setDecodeAhead(false);
}

}  // namespace
