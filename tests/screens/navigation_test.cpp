// The scene-change table: every trigger with its target, transition and delay, walked through the
// real screens; and the panel side each activity docks on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen_fixture.h"
#include "screens/setting_panel.h"
#include "shared/shared_state.h"

namespace screens_test {
namespace {

// The panel of the running activity, found wherever the activity added it.
SettingPanel* panelOf(headless::HeadlessHost& host) {
    auto panels = host.findAll<SettingPanel>();
    return panels.size() == 1 ? panels.front() : nullptr;
}

// Opens the running activity's panel and presses its home button.
void pressPanelHome(headless::HeadlessHost& host) {
    SettingPanel* panel = panelOf(host);
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 toggle = headless::HeadlessHost::worldCentre(panel->panelButton[1]);
    host.tap(toggle.x, toggle.y);
    host.advance(0.5);
    const engine::Vec2 home = headless::HeadlessHost::worldCentre(panel->panelButton[2]);
    host.tap(home.x, home.y);
}

struct Row {
    const char* name;
    int activity;  // 0: stay on the chooser, else the frame to enter first
    bool fromTitle;
    std::function<void(ScreenTest&)> trigger;
    const char* target;
    engine::Transition transition;
    double delay;  // seconds from the start of the trigger to the scene change
};

class SceneTableTest : public ScreenTest, public ::testing::WithParamInterface<Row> {};

TEST_P(SceneTableTest, TriggerLeadsToTargetWithItsTransitionAndDelay) {
    const Row& row = GetParam();
    if (row.fromTitle) {
        bootToTitle();
    } else {
        bootToChooser();
        if (row.activity) {
            enterActivity(row.activity);
            ASSERT_NE(panelOf(host()), nullptr) << "the activity carries no settings panel";
        }
    }
    host().clearEvents();
    const double t0 = host().time();
    row.trigger(*this);
    host().advance(1.5);
    const auto changes = scenes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].screen, row.target);
    EXPECT_EQ(changes[0].transition, row.transition);
    EXPECT_FLOAT_EQ(changes[0].duration, 0.5f);
    EXPECT_NEAR(lastSceneTime() - t0, row.delay, 1.5 / 60);
    EXPECT_EQ(screenName(), row.target);
}

void tapAt(ScreenTest& t, float x, float y) { t.host().tap(x, y); }
void back(ScreenTest& t) { t.host().backKey(); }
// A button acts on release, one frame after the touch began.
constexpr double kRelease = 1.0 / 60;
// The panel's home is pressed after the 0.5 s opening wait.
constexpr double kPanel = 0.5 + 2.0 / 60;

const Row kRows[] = {
    {"TitlePlay", 0, true, [](ScreenTest& t) { tapAt(t, 180, 250); }, "LevelScreen",
     engine::Transition::SlideInFromBottom, 0.4 + kRelease},
    {"ChooserFrame1", 0, false, [](ScreenTest& t) { tapAt(t, 294, 700); }, "Spa",
     engine::Transition::SlideInFromBottom, 0.4},
    {"ChooserFrame2", 0, false, [](ScreenTest& t) { tapAt(t, 512, 480); }, "MakeUp",
     engine::Transition::SlideInFromBottom, 0.4},
    {"ChooserFrame3", 0, false, [](ScreenTest& t) { tapAt(t, 280, 265); }, "DressUp",
     engine::Transition::SlideInFromBottom, 0.4},
    {"ChooserHome", 0, false, [](ScreenTest& t) { tapAt(t, 60, 60); }, "MainScreen",
     engine::Transition::SlideInFromTop, 0.4 + kRelease},
    {"ChooserBack", 0, false, back, "MainScreen", engine::Transition::SlideInFromTop, 0},
    {"SpaBack", 1, false, back, "LevelScreen", engine::Transition::SlideInFromTop, 0},
    {"MakeUpBack", 2, false, back, "LevelScreen", engine::Transition::SlideInFromTop, 0},
    {"DressUpBack", 3, false, back, "LevelScreen", engine::Transition::SlideInFromTop, 0},
    {"SpaPanelHome", 1, false, [](ScreenTest& t) { pressPanelHome(t.host()); }, "LevelScreen",
     engine::Transition::SlideInFromBottom, kPanel + 0.4},
    {"MakeUpPanelHome", 2, false, [](ScreenTest& t) { pressPanelHome(t.host()); }, "LevelScreen",
     engine::Transition::SlideInFromBottom, kPanel + 0.4},
    {"DressUpPanelHome", 3, false, [](ScreenTest& t) { pressPanelHome(t.host()); }, "LevelScreen",
     engine::Transition::SlideInFromBottom, kPanel + 0.4},
};

INSTANTIATE_TEST_SUITE_P(Table, SceneTableTest, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.name); });

using ActivityNavigationTest = ScreenTest;

// The panel's home waits 0.4 s; the back key in that time must give one scene change, not two.
TEST_F(ActivityNavigationTest, BackKeyDuringThePanelsPendingHomeGivesOneSceneChange) {
    bootToChooser();
    enterActivity(1);
    ASSERT_NE(panelOf(host()), nullptr);
    pressPanelHome(host());
    host().clearEvents();
    host().advance(0.2);
    host().backKey();
    host().advance(2.0);
    const auto changes = scenes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].screen, "LevelScreen");
    EXPECT_EQ(changes[0].transition, engine::Transition::SlideInFromTop);
    EXPECT_EQ(host().hostCallCount("displayInterstitial"), 1);
}

TEST_F(ActivityNavigationTest, EachActivityDocksItsPanelOnItsSide) {
    bootToChooser();
    const struct {
        int frame;
        bool left;
    } visits[] = {{1, true}, {3, false}, {2, true}};
    for (const auto& v : visits) {
        enterActivity(v.frame);
        EXPECT_EQ(isLeftSide, v.left) << "frame " << v.frame;
        SettingPanel* panel = panelOf(host());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->localZOrder(), 100);
        const float expectedX = v.left ? kToggleW / 2 + 10 : 758 - kToggleW / 2;
        EXPECT_FLOAT_EQ(panel->panelMenu->position().x, expectedX);
        host().backKey();
        host().advance(1.0);
        ASSERT_EQ(screenName(), "LevelScreen");
    }
}

TEST_F(ActivityNavigationTest, MenusRunTenSecondsWithoutWarnings) {
    bootToTitle();
    host().advance(10);
    host().tap(180, 250);
    host().advance(10);
    ASSERT_EQ(screenName(), "LevelScreen");
    EXPECT_TRUE(host().warnings().empty()) << host().warnings().front();
}

}  // namespace
}  // namespace screens_test
