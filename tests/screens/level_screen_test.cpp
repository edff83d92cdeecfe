// The activity chooser: frame choice, overlaps, the home button, keys and the interstitial.
#include "screens/level_screen.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace screens_test {
namespace {

class LevelScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        bootToChooser();
        screen_ = host().screenAs<LevelScreen>();
        ASSERT_NE(screen_, nullptr);
        // Drops the first chooser's own interstitial call and the events of booting, so the tests
        // count from nothing.
        host().clearEvents();
    }
    // Not owned, and stale once another scene runs; a test that comes back to the chooser has to
    // fetch the new one.
    LevelScreen* screen_ = nullptr;
};

struct PickCase {
    float x, y;
    int frame;  // the frame chosen
    const char* activity;
};

class FramePickTest : public LevelScreenTest, public ::testing::WithParamInterface<PickCase> {};

// Where frames overlap the lower number wins, as it is drawn later: (400, 590) lies in frame 1 (x
// 144..444, y 551..851) and in frame 2 (x 363..663, y 330..630), and frame 1 is chosen.
TEST_P(FramePickTest, ChoosesTheTopmostFrameUnderTheTouch) {
    const PickCase c = GetParam();
    // The choice is made when the finger goes down, so everything up to the release is checked
    // with the touch still held.
    host().touchDown(c.x, c.y);
    EXPECT_EQ(static_cast<int>(screen_->nextScreen), c.frame + 1);  // the frame's number plus one
    EXPECT_FALSE(screen_->homeButton->isEnabled());
    EXPECT_FALSE(screen_->isTouchEnabled());
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(screen_->selectionFrame[i]->numberOfRunningActions(), i == c.frame ? 1 : 0);
    // The pulse is caught near its top, at half of the 0.4 s the choice waits before the scene
    // changes.
    host().advance(0.2);
    EXPECT_NEAR(screen_->selectionFrame[c.frame]->scale(), 1.2f, 0.01f);
    host().touchUp(c.x, c.y);
    host().advance(1.0);
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_EQ(scenes()[0].screen, c.activity);
}

// With 300-unit frames: frame 1 spans x 144..444, y 551..851; frame 2 x 363..663, y 330..630;
// frame 3 x 130..430, y 115..415.
INSTANTIATE_TEST_SUITE_P(Frames, FramePickTest,
                         ::testing::Values(PickCase{294.15f, 700.69f, 1, "Spa"},
                                           PickCase{512.79f, 480.05f, 2, "MakeUp"},
                                           PickCase{280.17f, 265.41f, 3, "DressUp"},
                                           PickCase{400, 590, 1, "Spa"},     // frames 1 and 2
                                           PickCase{400, 370, 2, "MakeUp"},  // frames 2 and 3
                                           PickCase{144.2f, 560, 1, "Spa"},  // on frame 1's edge
                                           PickCase{140, 300, 3, "DressUp"}));

TEST_F(LevelScreenTest, FramesAreDrawnThreeTwoOneUnderTheHomeMenu) {
    std::vector<engine::Node*> order;
    for (engine::Node* child : screen_->children()) order.push_back(child);
    // The exact count keeps the indexing below in range and also shows that nothing else is drawn.
    // Later children lie over earlier ones, which puts frame 1 above 2 and 2 above 3.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], screen_->background);
    EXPECT_EQ(order[1], screen_->selectionFrame[3]);
    EXPECT_EQ(order[2], screen_->selectionFrame[2]);
    EXPECT_EQ(order[3], screen_->selectionFrame[1]);
    EXPECT_EQ(order[4], screen_->homeMenu);
}

TEST_F(LevelScreenTest, TouchOutsideEveryFrameDoesNothing) {
    // The last point is the tight one: x 445 is one unit past frame 1's right edge at 444, and y
    // 700 is above frame 2's top at 630.
    for (engine::Vec2 p : {engine::Vec2(700, 900), engine::Vec2(600, 150), engine::Vec2(445, 700)})
        host().tap(p.x, p.y);
    host().advance(1.0);
    EXPECT_TRUE(host().effectsPlayed().empty());
    EXPECT_TRUE(scenes().empty());
    EXPECT_EQ(screen_->nextScreen, ChooserChoice::None);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(screen_->selectionFrame[i]->numberOfRunningActions(), 0);
    EXPECT_TRUE(host().hasLog("700.000000*POSX 900.000000*POSY"));
}

TEST_F(LevelScreenTest, AfterAChoiceFurtherTapsDoNothing) {
    host().tap(294, 700);
    host().tap(512, 480);
    host().tap(60, 60);
    host().advance(1.0);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_EQ(scenes()[0].screen, "Spa");
}

TEST_F(LevelScreenTest, HomeButtonCommitsWithClickAndLeavePulse) {
    host().tap(60, 60);
    EXPECT_EQ(screen_->nextScreen, ChooserChoice::Title);
    EXPECT_FALSE(screen_->homeButton->isEnabled());
    EXPECT_FALSE(screen_->isTouchEnabled());
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    EXPECT_EQ(screen_->homeButton->numberOfRunningActions(), 1);
    host().tap(294, 700);
    host().advance(1.0);
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_EQ(scenes()[0].screen, "MainScreen");
}

TEST_F(LevelScreenTest, BackKeyDisablesHomeAndLeavesAtOnceWithoutSound) {
    host().backKey();
    EXPECT_FALSE(screen_->homeButton->isEnabled());
    // The test lets no time pass between the key and this check, so the change may not wait 0.4 s
    // as a tapped choice does.
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_EQ(scenes()[0].screen, "MainScreen");
    EXPECT_TRUE(host().effectsPlayed().empty());
}

// The choice waits 0.4 s; a back key in that time must give one scene change, not two.
TEST_F(LevelScreenTest, BackKeyDuringAPendingChoiceGivesOneSceneChange) {
    for (float at : {0.0f, 0.2f, 0.35f}) {
        SCOPED_TRACE(at);
        host().tap(294, 700);
        host().advance(at);
        host().backKey();
        // Runs far past the moment the pending choice would have fired; were it still alive, it
        // would add a second scene change or put Spa in the title's place.
        host().advance(2.0);
        ASSERT_EQ(scenes().size(), 1u);
        EXPECT_EQ(scenes()[0].screen, "MainScreen");
        EXPECT_EQ(screenName(), "MainScreen");
        // Back to a fresh chooser for the next round.
        host().tap(180, 250);
        host().advance(1.0);
        ASSERT_EQ(screenName(), "LevelScreen");
        // The old pointer belongs to the chooser that was left, and clearing the events makes the
        // next round's scene count start from none.
        screen_ = host().screenAs<LevelScreen>();
        host().clearEvents();
    }
}

TEST_F(LevelScreenTest, OtherKeysOnlyLog) {
    host().keyRelease(82);
    host().advance(0.5);
    EXPECT_TRUE(host().hasLog("Key with keycode 82 released"));
    EXPECT_TRUE(screen_->homeButton->isEnabled());
    EXPECT_TRUE(scenes().empty());
}

TEST_F(LevelScreenTest, EveryNewChooserAsksForOneInterstitial) {
    EXPECT_EQ(host().hostCallCount("displayInterstitial"), 0);  // cleared after the first one
    for (int visit = 1; visit <= 2; ++visit) {
        host().backKey();
        host().advance(1.0);
        host().tap(180, 250);
        host().advance(1.0);
        ASSERT_EQ(screenName(), "LevelScreen");
        // Calls add up over the visits, as nothing is cleared in the loop: 1 after the first
        // return, 2 after the second.
        EXPECT_EQ(host().hostCallCount("displayInterstitial"), visit);
    }
    // A fresh chooser: frames at full scale, home enabled, nothing chosen.
    auto* fresh = host().screenAs<LevelScreen>();
    EXPECT_TRUE(fresh->homeButton->isEnabled());
    EXPECT_EQ(fresh->nextScreen, ChooserChoice::None);
    EXPECT_EQ(fresh->selectionFrame[1]->scale(), 1.0f);
}

using LevelScreenHostTest = ScreenTest;

TEST_F(LevelScreenHostTest, ChooserComesUpWhenTheHostLacksTheInterstitial) {
    ScreenTest& t = *this;
    // The host must lack the method before the first screen comes up, which is why this test uses
    // the plain fixture and boots by hand.
    t.start({.missingHostMethods = {"displayInterstitial"}});
    t.bootToChooser();
    t.host().backKey();
    t.host().advance(1.0);
    t.host().tap(180, 250);
    t.host().advance(1.0);
    EXPECT_EQ(t.screenName(), "LevelScreen");
    // This count covers only calls the host could answer, so it is 0 although the raw list read
    // below holds the attempts with found false.
    EXPECT_EQ(t.host().hostCallCount("displayInterstitial"), 0);
    int asked = 0;
    for (const headless::HostCall& c : t.host().hostCalls())
        if (c.methodName == "displayInterstitial") {
            ++asked;
            EXPECT_FALSE(c.found);
        }
    // One attempt comes at boot and one on the way back from the title; a missing method must not
    // stop a later chooser from asking.
    EXPECT_EQ(asked, 2);
    // The chooser still works: a frame leads on.
    t.host().tap(294, 700);
    t.host().advance(1.0);
    EXPECT_EQ(t.screenName(), "Spa");
}

}  // namespace
}  // namespace screens_test
