// Screen conventions (pulses, sounds, logs, keys, scene factory) and the host calls of DemoClass.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node/sprite.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "platform/headless/headless_host.h"
#include "shared/demo_class.h"
#include "shared/key_listener.h"
#include "shared/layout.h"
#include "shared/navigation.h"
#include "shared/pulses.h"
#include "shared/screen_scene.h"
#include "shared/sounds.h"
#include "shared/touch_log.h"

namespace {

// Checks the behaviour all screens share by acting on a small scene and reading back what the
// headless host recorded: scales, sounds, log lines and scene changes. The fixture's layer and
// node are plain pointers into the scene that SetUp hands to the host. Tests that need another
// window size or other host services build a host of their own. Time moves only when a test
// advances the host, so a check placed straight after a call sees what that call did at once.
class ConventionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto scene = engine::Scene::create();
        screen_ = scene->addChild(engine::Layer::create());
        node_ = screen_->addChild(engine::Node::create());
        host_.runScene(std::move(scene));
    }
    headless::HeadlessHost host_;
    engine::Layer* screen_ = nullptr;
    engine::Node* node_ = nullptr;
};

TEST_F(ConventionsTest, TapPulseGrowsFromTheCurrentScalesAndReturns) {
    node_->setScale(1.5f, 2.0f);
    // The pulse adds 0.1 to each axis and does not multiply: 1.5 becomes 1.6, where a tenth more
    // would give 1.65. It is at full size after 0.2 s and back after 0.4 s.
    runTapPulse(node_);
    host_.advance(0.2);
    EXPECT_NEAR(node_->scaleX(), 1.6f, 1e-4);
    EXPECT_NEAR(node_->scaleY(), 2.1f, 1e-4);
    host_.advance(0.2);
    EXPECT_NEAR(node_->scaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(node_->scaleY(), 2.0f, 1e-4);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ConventionsTest, LeavePulseGrowsTheBaseByAFifthAndReturns) {
    node_->setScale(0.5f);
    // The base scale is passed in here, whereas the tap pulse is given only the node. At 0.2 s the
    // scale is 0.5 * 1.2 = 0.6.
    runLeavePulse(node_, 0.5f);
    host_.advance(0.2);
    EXPECT_NEAR(node_->scaleX(), 0.6f, 1e-4);
    EXPECT_NEAR(node_->scaleY(), 0.6f, 1e-4);
    host_.advance(0.2);
    EXPECT_NEAR(node_->scaleX(), 0.5f, 1e-4);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ConventionsTest, ClickPlaysOnceAtUnitPitchCentredFullGain) {
    buttonClickAction(node_);
    ASSERT_EQ(host_.effectsPlayed(), std::vector<std::string>{"Button_Click.mp3"});
    for (const engine::AudioEvent& e : host_.audio().events()) {
        if (e.kind != engine::AudioEvent::Kind::EffectPlay) continue;
        EXPECT_FALSE(e.loop);
        EXPECT_EQ(e.pitch, 1.0f);
        EXPECT_EQ(e.pan, 0.0f);
        EXPECT_EQ(e.gain, 1.0f);
    }
    // No time has passed since the click, so its pulse is still running and counts as the one
    // action.
    EXPECT_EQ(node_->numberOfRunningActions(), 1);
}

TEST_F(ConventionsTest, EveryKeyReleaseIsLoggedThenHandled) {
    std::vector<int> handled;
    // The listener passes on each code unfiltered and in order; picking out the keys that matter
    // is the handler's job.
    registerKeyListener(screen_, [&](int code) { handled.push_back(code); });
    for (int code : {6, 4, 82}) host_.keyRelease(code);
    EXPECT_EQ(handled, (std::vector<int>{6, 4, 82}));
    EXPECT_TRUE(host_.hasLog("Key with keycode 6 released"));
    EXPECT_TRUE(host_.hasLog("Key with keycode 4 released"));
    EXPECT_TRUE(host_.hasLog("Key with keycode 82 released"));
}

// Whatever a screen still plays when it is left stops then; the next screen's sounds are its own.
TEST_F(ConventionsTest, LeavingAScreenStopsTheEffectsItStartedAndOnlyThose) {
    // The exit is ignored, so each leaveBy below lands on a fresh Spa scene. With no transition
    // there is no slide to wait for.
    installSceneTable({.leave = [](Exit) {
        changeScene(sceneWith(engine::Layer::create(), ScreenId::Spa), engine::Transition::None);
    }});
    // Reads the whole event record anew on each call, so the lists grow: the second check expects
    // the first two ids again, followed by the new one.
    auto stops = [this] {
        std::vector<unsigned> ids;
        for (const engine::AudioEvent& e : host_.audio().events())
            if (e.kind == engine::AudioEvent::Kind::EffectStop) ids.push_back(e.id);
        return ids;
    };
    leaveBy(Exit::TitlePlay);  // onto a screen of the game's own scene factory
    host_.frames(2);
    const unsigned first = playEffect("shower.mp3");
    const unsigned second = playEffect("wow.mp3");
    leaveBy(Exit::ActivityBack);
    // Checked before another frame runs, so the stops must come from leaveBy itself, in the order
    // the effects began.
    EXPECT_EQ(stops(), (std::vector<unsigned>{first, second}));

    host_.frames(2);
    const unsigned next = playEffect("Button_Click.mp3");
    leaveBy(Exit::PanelHome);
    // The first two ids appear once only: effects of a screen already left are not stopped a
    // second time.
    EXPECT_EQ(stops(), (std::vector<unsigned>{first, second, next}));
    // The table outlives this test's host, so it is emptied for the tests that follow. The checks
    // above are EXPECTs, which let a failing test still reach this line.
    installSceneTable({});
}

TEST_F(ConventionsTest, KeyReleasesDuringASlideAreLoggedButReachNoScreen) {
    std::vector<int> handled;
    registerKeyListener(screen_, [&](int code) { handled.push_back(code); });
    changeScene(sceneWith(engine::Layer::create(), ScreenId::Chooser),
                engine::Transition::SlideInFromTop);
    host_.frames(1);
    // Without a slide in progress the checks below would prove nothing about one, so the test ends
    // here if it is already over.
    ASSERT_TRUE(host_.director().isInTransition());
    host_.keyRelease(6);
    host_.keyRelease(82);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(host_.countLog("Key with keycode 6 released"), 1);
    EXPECT_EQ(host_.countLog("Key with keycode 82 released"), 1);
}

TEST_F(ConventionsTest, TouchEndLogGivesXThenYWithTheirScaleNames) {
    // Only the first touch is logged, with six decimals; the second touch and the empty set add no
    // line. The exact comparison below would show any extra one.
    logTouchEnd(engine::Touches{{0, {12.5f, 300.0f}}, {1, {1, 1}}});
    logTouchEnd(engine::Touches{});
    EXPECT_EQ(host_.logLines(), std::vector<std::string>{"12.500000*POSX 300.000000*POSY"});
}

// The factors follow the window size the director reports; start-up makes it 768 x 1024 on every
// device, so the frames below stand for a window of another design size.
struct WindowCase {
    engine::Size window;
    // Expected factors: width / 768, height / 1024 and the mean of the two. A 384 x 1024 window
    // gives 0.5, 1 and 0.75.
    float sx, sy, sm;
};

class ScaleFactorTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScaleFactorTest, EachAxisScalesOnItsOwnAndTheTapPulseFollowsThem) {
    const WindowCase c = GetParam();
    headless::HeadlessHost host;
    auto view = std::make_unique<engine::GLView>("belvia", c.window);
    // Design size and window size are made equal, so the director reports the case's own size. The
    // view is set before the factors are read or the pulse starts.
    view->setDesignResolutionSize(c.window.width, c.window.height,
                                  engine::ResolutionPolicy::ExactFit);
    host.director().setOpenGLView(std::move(view));
    auto scene = engine::Scene::create();
    engine::Node* node = scene->addChild(engine::Node::create());
    host.runScene(std::move(scene));

    const ScaleFactors f = ScaleFactors::current();
    EXPECT_FLOAT_EQ(f.sx, c.sx);
    EXPECT_FLOAT_EQ(f.sy, c.sy);
    EXPECT_FLOAT_EQ(f.sm, c.sm);
    EXPECT_EQ(f.at(10, 20), engine::Vec2(10 * c.sx, 20 * c.sy));

    node->setScale(1.0f, 2.0f);
    runTapPulse(node);
    host.advance(0.2);
    // The pulse's 0.1 is scaled per axis. In the 1536 x 512 window x reaches 1 + 0.1 * 2 = 1.2 and
    // y reaches 2 + 0.1 * 0.5 = 2.05.
    EXPECT_NEAR(node->scaleX(), 1.0f + 0.1f * c.sx, 1e-4);
    EXPECT_NEAR(node->scaleY(), 2.0f + 0.1f * c.sy, 1e-4);
}

// The first case is the design size itself, where all factors are 1. The last has no round
// factors: about 0.833, 1.109 and their mean 0.971.
INSTANTIATE_TEST_SUITE_P(Windows, ScaleFactorTest,
                         ::testing::Values(WindowCase{{768, 1024}, 1, 1, 1},
                                           WindowCase{{384, 1024}, 0.5f, 1, 0.75f},
                                           WindowCase{{1536, 512}, 2, 0.5f, 1.25f},
                                           WindowCase{{640, 1136},
                                                      640.0f / 768,
                                                      1136.0f / 1024,
                                                      (640.0f / 768 + 1136.0f / 1024) / 2}));

class FailingScreen : public engine::Layer {
  public:
    // Makes creation fail, for which sceneWith returns no scene.
    bool init() override { return false; }
};

TEST_F(ConventionsTest, AScreenThatFailsToInitialiseChangesNothing) {
    auto scene = sceneWith(engine::createInitialized<FailingScreen>(), ScreenId::Spa);
    EXPECT_EQ(scene, nullptr);
    // Compared with a count taken beforehand, so a change recorded while the fixture ran its own
    // scene does not matter.
    const auto before = host_.sceneChanges().size();
    // An empty scene is accepted here: it is logged and skipped, and the running screen stays.
    changeScene(std::move(scene), engine::Transition::SlideInFromBottom);
    host_.advance(1.0);
    EXPECT_EQ(host_.sceneChanges().size(), before);
    EXPECT_EQ(host_.screen(), screen_);
    EXPECT_TRUE(host_.hasLog("Scene change skipped: the new screen could not be created."));
}

TEST_F(ConventionsTest, SceneFactoryMakesTheScreenTheOnlyChildOfASceneThatKnowsIt) {
    auto scene = sceneWith(engine::Layer::create(), ScreenId::MakeUp);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(scene->children()[0]->typeName(), "Layer");
    EXPECT_EQ(runningScreen(), std::nullopt) << "the fixture's own scene is no screen's";
    changeScene(std::move(scene), engine::Transition::None);
    // Holds with no frame in between, since a change without a transition takes effect within the
    // call.
    EXPECT_EQ(runningScreen(), ScreenId::MakeUp);
}

struct HostCallCase {
    std::function<void()> call;
    const char* method;
};

// Each request reaches the host once, by its name; sharing names the picture in the writable
// folder.
TEST(DemoClassTest, EachOperationAsksTheHostForItsServiceOnce) {
    // Three of the operations share one host service, so the expected name belongs to the case and
    // cannot be derived from the function.
    const std::vector<HostCallCase> cases = {
        {DemoClass::Show_Admob_Intertitial, "displayInterstitial"},
        {DemoClass::Show_Intertitial_Ad, "displayInterstitial"},
        {DemoClass::show_charstboost, "displayInterstitial"},
        {DemoClass::Show_MoreApps, "Show_MoreApps"},
        {DemoClass::share, "shareImage"},
        {DemoClass::showAd, "showAd"},
        {DemoClass::hideAd, "hideAd"},
    };
    headless::HeadlessHost host;
    for (const HostCallCase& c : cases) {
        // Drops the previous case's call, so that the single call counted below is this one's.
        host.hostServices().clear();
        c.call();
        const auto& calls = host.hostServices().calls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].methodName, c.method);
        EXPECT_TRUE(calls[0].found) << c.method;
        // Compared as a string, because == on two char pointers would compare addresses.
        const bool shares = std::string(c.method) == "shareImage";
        EXPECT_EQ(calls[0].picture, shares ? host.writablePath() + "Image_Save.png" : "");
    }
}

TEST(DemoClassTest, AServiceTheHostLacksDoesNothing) {
    headless::HeadlessHost host({.missingHostMethods = {"Show_MoreApps"}});
    DemoClass::Show_MoreApps();
    DemoClass::Show_MoreApps();
    // A request for a lacking service is still recorded, marked as not found, while hostCallCount
    // leaves it out: two calls here, yet a count of 0. The second request shows that the first
    // failure does not stop later ones.
    const auto& calls = host.hostServices().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].found);
    EXPECT_EQ(host.hostCallCount("Show_MoreApps"), 0);
}

}  // namespace
