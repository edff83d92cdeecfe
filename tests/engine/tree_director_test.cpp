// The director: scene replacement and slides, the fixed-tick loop, drawing, capture, the view.
#include <gtest/gtest.h>

#include "engine/actions/action.h"
#include "engine/audio/audio_player.h"
#include "engine/host/host_services.h"
#include "engine/node/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

// Drives a director through scene changes, frames of uneven length, captures and view setup, and
// checks what survives, what moves and what is drawn. The fixture builds scenes around a screen
// that counts its touches and reports its own destruction, while an observer collects the
// announced changes. Replacing a scene starts a transition, and the outgoing scene lives until
// ticks have finished it, so the tests replace first, tick next and count deaths after that. One
// tick is 1/60 of a second of game time.
struct TitleScreen : Layer {
    int* deaths = nullptr;
    int touches = 0;
    ~TitleScreen() override {
        if (deaths) ++*deaths;
    }
    void onTouchesBegan(const Touches&) override { ++touches; }
};

class Replacement : public ::testing::Test {
  protected:
    // A scene holding one touch-enabled screen with a 10 x 10 picture at its centre.
    std::unique_ptr<Scene> makeScene(TitleScreen** screenOut = nullptr) {
        tree_test::addPicture("tree_dot.png", 10, 10);
        auto scene = Scene::create();
        TitleScreen* screen = scene->addChild(createInitialized<TitleScreen>());
        screen->deaths = &deaths_;
        screen->setTouchEnabled(true);
        screen->addChild(Sprite::create("tree_dot.png"))->setPosition(384, 512);
        if (screenOut) *screenOut = screen;
        return scene;
    }
    void SetUp() override {
        director_.setOpenGLView(std::make_unique<GLView>("test", Size(768, 1024)));
        director_.setSceneObserver([this](const SceneChange& c) { changes_.push_back(c); });
    }

    Director director_;
    std::vector<SceneChange> changes_;
    int deaths_ = 0;
};

}  // namespace

TEST_F(Replacement, SlideFreezesTheOutgoingSceneAndBlocksInputUntilItEnds) {
    TitleScreen* first = nullptr;
    director_.runWithScene(makeScene(&first));
    int pendingFired = 0;
    // Due after 0.4 s, inside the 0.5 s slide, so it would fire before the scene dies if freezing
    // did not hold back timers.
    first->scheduleOnce([&](float) { ++pendingFired; }, 0.4f, "next");
    first->runAction(moveTo(1.0f, {100, 0}));

    TitleScreen* second = nullptr;
    director_.replaceScene(makeScene(&second), Transition::SlideInFromBottom, 0.5f);
    EXPECT_TRUE(first->isFrozen());
    EXPECT_TRUE(director_.isInTransition());
    EXPECT_EQ(director_.outgoingScene(), first->parent());
    EXPECT_TRUE(second->isRunning());
    second->runAction(moveTo(0.25f, {0, 50}));  // the incoming scene's actions run meanwhile

    // Sent while the slide runs and expected to be dropped; the same touch is sent again after the
    // slide to show the difference.
    director_.eventDispatcher().touchesBegan({{1, {5, 5}}});
    // A slide of 0.5 s takes 30 ticks, so 29 stop just short of the end and the next one completes
    // it.
    director_.tick(29);
    EXPECT_EQ(deaths_, 0);  // still drawn during the slide
    // The move of 0.25 s needs 15 ticks and is long finished.
    EXPECT_EQ(second->position(), Vec2(0, 50));
    EXPECT_EQ(first->position(), Vec2(0, 0));  // frozen: its action never advanced
    director_.tick(1);
    EXPECT_EQ(deaths_, 1);
    EXPECT_FALSE(director_.isInTransition());
    EXPECT_EQ(director_.outgoingScene(), nullptr);
    EXPECT_EQ(pendingFired, 0);

    director_.eventDispatcher().touchesBegan({{1, {5, 5}}});
    EXPECT_EQ(second->touches, 1);  // only the touch after the slide arrived
    // Entry 0 is the first scene being run, entry 1 the slide.
    ASSERT_EQ(changes_.size(), 2u);
    EXPECT_EQ(changes_[1].screen, "TitleScreen");
    EXPECT_EQ(changes_[1].transition, Transition::SlideInFromBottom);
    EXPECT_FLOAT_EQ(changes_[1].duration, 0.5f);
    EXPECT_STREQ(transitionName(changes_[1].transition), "from-bottom");
}

TEST_F(Replacement, ASecondReplacementDuringATransitionIsIgnored) {
    director_.runWithScene(makeScene());
    tree_test::LogRecorder log;
    TitleScreen* wanted = nullptr;
    TitleScreen* late = nullptr;
    director_.replaceScene(makeScene(&wanted), Transition::SlideInFromTop, 0.5f);
    director_.tick(10);
    // The scene is handed over by ownership, so a refusal destroys it at once and the pointer in
    // late must not be used afterwards.
    director_.replaceScene(makeScene(&late), Transition::SlideInFromBottom, 0.5f);
    EXPECT_EQ(deaths_, 1);  // the refused scene never entered and is gone
    // Together with the 10 ticks before, this passes the 30 that the accepted slide needs.
    director_.tick(30);
    EXPECT_EQ(changes_.size(), 2u);
    EXPECT_EQ(director_.runningScene(), wanted->parent());
    EXPECT_EQ(log.countContaining("ignored"), 1);

    // Without a slide the change completes on the next tick; a second request before is refused.
    director_.replaceScene(makeScene(), Transition::None, 0);
    director_.replaceScene(makeScene(), Transition::None, 0);
    EXPECT_TRUE(director_.isInTransition());
    director_.tick();
    EXPECT_FALSE(director_.isInTransition());
    EXPECT_EQ(changes_.size(), 3u);
    EXPECT_EQ(changes_.back().transition, Transition::None);
}

TEST_F(Replacement, DuringASlideBothScenesMove) {
    director_.runWithScene(makeScene());
    director_.replaceScene(makeScene(), Transition::SlideInFromTop, 0.5f);
    director_.tick(15);  // halfway
    DrawList frame;
    director_.buildFrame(frame);
    ASSERT_EQ(frame.quadCount(), 2u);
    // Quad 0 is the outgoing picture, moving down; quad 1 the incoming one, coming from above.
    const float outgoingY = frame.vertices()[0].y;
    const float incomingY = frame.vertices()[4].y;
    // Halfway through, both scenes are shifted by half of the 1024 height: the outgoing edge goes
    // from 507 to -5, the incoming one stands at 1019.
    EXPECT_NEAR(outgoingY, 507 - 512, 0.01f);
    EXPECT_NEAR(incomingY, 507 + 512, 0.01f);
    director_.tick(15);
    DrawList after;
    director_.buildFrame(after);
    ASSERT_EQ(after.quadCount(), 1u);
    EXPECT_FLOAT_EQ(after.vertices()[0].y, 507);
}

TEST_F(Replacement, MainLoopClampsTheFrameTimeAndCarriesTheRemainder) {
    director_.runWithScene(makeScene());
    RecordingRenderer renderer;
    director_.setRenderer(&renderer);
    // Total ticks expected after each frame. Two half ticks make one; a whole second is cut to two
    // ticks; negative time adds nothing; 0.025 s is one and a half ticks, so the first such frame
    // gives one and the second, with the remainder, two.
    const struct {
        float seconds;
        double totalTicks;
    } frames[] = {{1.0f / 120, 0}, {1.0f / 120, 1}, {1.0f, 3},  {-1.0f, 3},
                  {1.0f / 60, 4},  {0.025f, 5},     {0.025f, 7}};
    int drawn = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.seconds);
        director_.mainLoop(f.seconds);
        EXPECT_EQ(renderer.framesDrawn(), ++drawn);  // one picture per frame, ticks or not
        EXPECT_NEAR(director_.gameTime() * 60, f.totalTicks, 1e-6);
    }
    EXPECT_EQ(renderer.lastFrame().quadCount(), 1u);

    director_.stopAnimation();
    EXPECT_FALSE(director_.isAnimating());
    // While stopped, the loop neither draws nor lets game time pass, and the time asked for here
    // is not made up after the restart: the count goes from 7 to 8.
    director_.mainLoop(1.0f / 60);
    EXPECT_EQ(renderer.framesDrawn(), drawn);
    EXPECT_NEAR(director_.gameTime() * 60, 7, 1e-6);
    director_.startAnimation();
    director_.mainLoop(1.0f / 60);
    EXPECT_NEAR(director_.gameTime() * 60, 8, 1e-6);
    EXPECT_EQ(renderer.framesDrawn(), drawn + 1);
}

TEST_F(Replacement, CaptureAlwaysCallsBackAndFailsWithoutPixels) {
    director_.runWithScene(makeScene());
    std::vector<std::pair<bool, std::string>> results;
    auto record = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };
    director_.captureScreen(record, "shot.png");
    EXPECT_TRUE(results.empty());  // served after the next frame
    director_.mainLoop(1.0f / 60);
    ASSERT_EQ(results.size(), 1u);
    // No renderer is installed yet, but the callback still comes, with false and the path it was
    // asked for.
    EXPECT_EQ(results[0], std::make_pair(false, std::string("shot.png")));

    RecordingRenderer renderer;  // draws, but has no pixels to write
    director_.setRenderer(&renderer);
    director_.captureScreen(record, "again.png");
    director_.mainLoop(1.0f / 60);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].first);
    // The failed capture does not cost the frame; the count is 1 because this renderer was
    // installed after the first frame.
    EXPECT_EQ(renderer.framesDrawn(), 1);
}

TEST_F(Replacement, EndRequestsAndTheServices) {
    EXPECT_EQ(Director::current(), &director_);
    {
        Director inner;
        EXPECT_EQ(Director::current(), &inner);
    }
    EXPECT_EQ(Director::current(), &director_);
    EXPECT_FALSE(director_.isEndRequested());
    director_.end();
    EXPECT_TRUE(director_.isEndRequested());
    // Silent defaults until a host installs real ones.
    EXPECT_EQ(&audio(), &director_.audio());
    EXPECT_NE(audio().playEffect("a.mp3"), audio().playEffect("a.mp3"));
    hostServices().sharePicture("nothing.png");  // no host: asked of no one
}

TEST(GLViewTest, DesignResolutionAndFrameConversion) {
    GLView::setDefaultFrameSize({640, 1136});
    Director director;
    EXPECT_EQ(director.winSize(), Size(640, 1136));  // no view yet: the frame size
    director.setOpenGLView(GLView::createWithTitle("Belvia"));
    GLView* view = director.openGLView();
    EXPECT_EQ(view->title(), "Belvia");
    EXPECT_EQ(view->frameSize(), Size(640, 1136));
    EXPECT_EQ(director.winSize(), Size(640, 1136));
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director.winSize(), Size(768, 1024));
    EXPECT_EQ(Layer::create()->contentSize(), Size(768, 1024));
    // Exact fit: each axis stretched on its own; frame rows count from the top.
    const Vec2 p = view->pixelToDesign({320, 0});
    EXPECT_FLOAT_EQ(p.x, 384);
    EXPECT_FLOAT_EQ(p.y, 1024);
    EXPECT_FLOAT_EQ(view->pixelToDesign({640, 1136}).y, 0);
    // A host measuring its surface in other units (window points, CSS pixels) maps the same way.
    EXPECT_EQ(view->surfaceToDesign({0, 0}, {384, 256}), Vec2(0, 1024));
    EXPECT_EQ(view->surfaceToDesign({384, 256}, {384, 256}), Vec2(768, 0));
    EXPECT_EQ(view->surfaceToDesign({96, 192}, {384, 256}), Vec2(192, 256));
    view->setDesignResolutionSize(0, 0, ResolutionPolicy::ExactFit);  // refused, kept
    EXPECT_EQ(director.winSize(), Size(768, 1024));

    // A host's factory makes the view.
    GLView::setFactory([](const std::string& title) {
        return std::make_unique<GLView>(title + " (host)", Size(1, 2));
    });
    EXPECT_EQ(GLView::createWithTitle("x")->frameSize(), Size(1, 2));
    GLView::setFactory(nullptr);
    GLView::setDefaultFrameSize(Size());
    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
    EXPECT_EQ(GLView::glContextAttrs().depthBits, 24);
}

// Relies on no director being alive at this point, so a director left over from another test would
// break it.
TEST(LayerInit, FailsWithoutADirector) { EXPECT_EQ(Layer::create(), nullptr); }

TEST_F(Replacement, AScreenThatReplacesItselfFromItsOwnHandlerIsNotDestroyedUnderIt) {
    TitleScreen* first = nullptr;
    director_.runWithScene(makeScene(&first));
    std::vector<int> keys;
    bool survived = false;
    director_.eventDispatcher().addKeyReleasedListener(first, [&](int code) {
        keys.push_back(code);
        // The handler belongs to the screen being replaced, so destroying the scene inside this
        // call would pull the listener away while it runs; it is kept until the next tick.
        director_.replaceScene(makeScene(), Transition::None, 0);
        first->setTag(7);  // the outgoing screen is still alive here
        survived = first->isFrozen() && deaths_ == 0;
    });
    director_.eventDispatcher().keyReleased(kKeyBack);
    EXPECT_TRUE(survived);
    director_.eventDispatcher().keyReleased(kKeyBack);  // refused: the change is still under way
    EXPECT_EQ(keys, (std::vector<int>{kKeyBack}));
    director_.tick();
    EXPECT_EQ(deaths_, 1);
    director_.eventDispatcher().keyReleased(kKeyBack);  // its listener died with it
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(changes_.size(), 2u);
}
