// The settings panel on a stand-in activity: docking on both edges, the fan and the spin, presses
// during the spin, home, more apps and share past the grown-ups' gate (the capture fails without a
// pixel renderer).
#include "screens/setting_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "screen_fixture.h"
#include "shared/shared_state.h"

namespace screens_test {
namespace {

class SettingPanelTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
  protected:
    // An activity-like screen carrying one panel at z-order 100, docked as isLeftSide says.
    void showPanel(bool leftSide) {
        isLeftSide = leftSide;
        auto scene = engine::Scene::create();
        activity_ = scene->addChild(engine::Layer::create());
        panel_ = activity_->addChild(SettingPanel::create(), 100);
        host().runScene(std::move(scene));
        host().advance(0.05);
        host().clearEvents();
    }
    // Button i's centre on the screen.
    engine::Vec2 at(int i) const {
        return headless::HeadlessHost::worldCentre(panel_->panelButton[i]);
    }
    void press(int i) {
        const engine::Vec2 p = at(i);
        host().tap(p.x, p.y);
    }
    float side() const { return isLeftSide ? 1.0f : -1.0f; }

    engine::Layer* activity_ = nullptr;
    SettingPanel* panel_ = nullptr;
};

TEST_P(SettingPanelTest, DocksTenUnitsFromItsEdgeAndOneHundredTenFromTheTop) {
    showPanel(GetParam());
    const engine::Vec2 menu = panel_->panelMenu->position();
    EXPECT_FLOAT_EQ(menu.x, GetParam() ? kToggleW / 2 + 10 : 758 - kToggleW / 2);
    EXPECT_FLOAT_EQ(menu.y, 914 - kToggleH / 2);
    const engine::Rect toggle = headless::HeadlessHost::worldBox(panel_->panelButton[1]);
    EXPECT_FLOAT_EQ(toggle.maxY(), 914);
    EXPECT_FLOAT_EQ(GetParam() ? toggle.minX() : 768 - toggle.maxX(), 10);
    // Closed: all four stacked at the menu's origin, only the toggle enabled and on top.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(panel_->panelButton[i]->position(), engine::Vec2(0, 0));
        EXPECT_EQ(panel_->panelButton[i]->isEnabled(), i == 1);
        EXPECT_EQ(panel_->panelButton[i]->tag(), i);
    }
    EXPECT_EQ(host().buttonAt(at(1).x, at(1).y), panel_->panelButton[1]);
    EXPECT_FALSE(panel_->isOpen);
    EXPECT_FALSE(panel_->isTouchEnabled());
}

TEST_P(SettingPanelTest, OpeningFansTowardsTheMiddleAndSpinsByTheSide) {
    showPanel(GetParam());
    press(1);
    EXPECT_TRUE(panel_->isOpen);
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(panel_->panelButton[i]->isEnabled());
    EXPECT_TRUE(host().effectsPlayed().empty()) << "the toggle plays no click";
    host().advance(0.1);
    // Clockwise (positive) on the left edge, anticlockwise on the right, a quarter way at 0.1 s.
    EXPECT_NEAR(panel_->panelButton[1]->rotation(), side() * 90, 10);
    // Button 2 is already out after 0.1 s; buttons 3 and 4 take 0.2 s and 0.3 s.
    EXPECT_NEAR(panel_->panelButton[2]->position().x, side() * (kToggleW + 5), 0.5f);
    EXPECT_LT(std::abs(panel_->panelButton[4]->position().x), 3 * (kToggleW + 5) * 0.5f);
    host().advance(0.35);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_NEAR(panel_->panelButton[i]->position().x, side() * (kToggleW + 5) * (i - 1), 1e-3);
        EXPECT_NEAR(panel_->panelButton[i]->position().y, 0, 1e-3);
    }
    EXPECT_NEAR(panel_->panelButton[1]->rotation(), side() * 360, 1e-3);

    press(1);
    host().advance(0.1);
    EXPECT_NEAR(panel_->panelButton[1]->rotation(), side() * 270, 10);
    host().advance(0.35);
    EXPECT_FALSE(panel_->isOpen);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_FALSE(panel_->panelButton[i]->isEnabled());
        EXPECT_NEAR(panel_->panelButton[i]->position().x, 0, 1e-3);
    }
    EXPECT_NEAR(panel_->panelButton[1]->rotation(), 0, 1e-3);
}

TEST_P(SettingPanelTest, PressesDuringTheSpinAreIgnored) {
    showPanel(GetParam());
    press(1);
    host().advance(0.15);
    press(1);  // still spinning: the panel stays open
    EXPECT_TRUE(panel_->isOpen);
    host().advance(0.05);
    press(3);  // more apps, during the spin too
    host().advance(0.3);
    EXPECT_EQ(standingGate(host()), nullptr);
    EXPECT_TRUE(host().effectsPlayed().empty());
    press(1);  // after the spin it closes
    EXPECT_FALSE(panel_->isOpen);
}

INSTANTIATE_TEST_SUITE_P(Edges, SettingPanelTest, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Left" : "Right"; });

class SettingPanelActions : public SettingPanelTest {
  protected:
    void SetUp() override {
        SettingPanelTest::SetUp();
        showPanel(true);
        press(1);
        host().advance(0.5);
        host().clearEvents();
    }
};

TEST_F(SettingPanelActions, MoreAppsTwiceCallsTheHostTwiceWithOneClick) {
    press(3);
    answerGate(host());
    press(3);  // within the first pulse: no second click or pulse
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1 + GrownUpGate::kAnswerDigits);
    answerGate(host());
    EXPECT_EQ(host().hostCallCount("Show_MoreApps"), 2);
    host().advance(0.12);
    EXPECT_NEAR(panel_->panelButton[3]->scale(), 1.1f, 0.02f);
    host().advance(0.3);
    EXPECT_NEAR(panel_->panelButton[3]->scale(), 1.0f, 1e-4);
    host().clearEvents();
    press(3);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
}

TEST_F(SettingPanelTest, MoreAppsWithNoPageShowsDimmedAndAsksTheHostWithNoGate) {
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "a page to show" : "no page to show");
        host().hostServices().setMissingMethods(offered ? std::set<std::string>{}
                                                        : std::set<std::string>{"Show_MoreApps"});
        showPanel(true);
        press(1);
        host().advance(0.5);
        EXPECT_EQ(panel_->panelButton[3]->opacity() < 255, !offered);
        EXPECT_EQ(panel_->panelButton[2]->opacity(), 255);
        host().hostServices().clear();
        press(3);
        EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
        EXPECT_EQ(standingGate(host()) != nullptr, offered);
        if (offered) answerGate(host());
        const auto& calls = host().hostServices().calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].methodName, "Show_MoreApps");
        host().advance(0.5);
        host().clearEvents();
    }
}

TEST_F(SettingPanelActions, HomeKillsThePanelAndSlidesTheChooserInFromTheBottom) {
    const double t0 = host().time();
    press(2);
    EXPECT_FALSE(panel_->panelMenu->isEnabled());
    EXPECT_EQ(panel_->nextScreen, 1);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    press(3);
    press(1);
    EXPECT_EQ(standingGate(host()), nullptr);
    EXPECT_TRUE(panel_->isOpen);
    host().advance(1.0);
    const auto changes = scenes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].screen, "LevelScreen");
    EXPECT_EQ(changes[0].transition, engine::Transition::SlideInFromBottom);
    EXPECT_FLOAT_EQ(changes[0].duration, 0.5f);
    EXPECT_NEAR(lastSceneTime() - t0, 0.4 + 1.0 / 60, 1.5 / 60);
}

TEST_F(SettingPanelActions, FailedCaptureIsLoggedAndThePanelComesBack) {
    press(4);
    answerGate(host());
    host().advance(0.1);  // the capture reports back after the next frame
    press(4);             // within the first pulse: a second capture, but no click
    answerGate(host());
    host().advance(0.1);
    EXPECT_EQ(host().countLog("Capture screen failed."), 2);
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_EQ(host().hostCallCount("shareImage"), 0);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1 + 2 * GrownUpGate::kAnswerDigits);
    EXPECT_TRUE(panel_->isOpen);
}

}  // namespace
}  // namespace screens_test
