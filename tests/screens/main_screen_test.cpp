// The title screen: the title animation and when it replays, the play button, and the keys.
#include "screens/main_screen.h"

#include <gtest/gtest.h>

#include "engine/stage/event_dispatcher.h"
#include "screen_fixture.h"

namespace screens_test {
namespace {

class MainScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        bootToTitle();  // the screen has been up for 0.1 s
        screen_ = host().screenAs<MainScreen>();
        ASSERT_NE(screen_, nullptr);
    }
    MainScreen* screen_ = nullptr;
};

TEST_F(MainScreenTest, TitleWigglesAndHopsFromHalfASecondAndLandsUpright) {
    engine::Sprite* title = screen_->title;
    const engine::Vec2 home = title->position();
    host().advance(0.35);  // 0.45 s up
    EXPECT_EQ(title->numberOfRunningActions(), 0);
    host().advance(0.55);  // about 0.5 s into the animation
    EXPECT_EQ(title->numberOfRunningActions(), 1);
    EXPECT_NEAR(title->rotation(), -10.0f, 1.0f);
    host().advance(1.0);  // about 1.5 s in
    EXPECT_NEAR(title->rotation(), 10.0f, 1.0f);
    host().advance(0.6);
    EXPECT_EQ(title->numberOfRunningActions(), 0);
    EXPECT_NEAR(title->rotation(), 0.0f, 1e-3);
    EXPECT_NEAR(title->position().x, home.x, 1e-3);
    EXPECT_NEAR(title->position().y, home.y, 1e-3);
}

TEST_F(MainScreenTest, TapOnTheTitleReplaysOnlyWhenIdle) {
    engine::Sprite* title = screen_->title;
    const engine::Vec2 centre = title->position();
    host().advance(0.9);  // about 0.5 s into the first animation
    host().tap(centre.x, centre.y);
    host().advance(1.55);  // the first animation ends on time: the tap did not restart it
    EXPECT_EQ(title->numberOfRunningActions(), 0);

    host().tap(centre.x, centre.y);
    EXPECT_EQ(title->numberOfRunningActions(), 1);
    host().advance(2.1);
    EXPECT_EQ(title->numberOfRunningActions(), 0);
}

// A tap before the scheduled animation starts one of its own; the scheduled one must not start a
// second from mid-hop, or the title would land up to its jump height above its place.
TEST_F(MainScreenTest, AnEarlyTapRunsOneAnimationAndTheTitleLandsInPlace) {
    engine::Sprite* title = screen_->title;
    const engine::Vec2 home = title->position();
    host().advance(0.15);  // 0.25 s up, before the scheduled start
    host().tap(home.x, home.y);
    ASSERT_EQ(title->numberOfRunningActions(), 1);
    host().advance(0.35);  // past 0.5 s, where the scheduler calls playTitle
    EXPECT_EQ(title->numberOfRunningActions(), 1);
    host().advance(2.5);
    EXPECT_EQ(title->numberOfRunningActions(), 0);
    EXPECT_NEAR(title->rotation(), 0.0f, 1e-3);
    EXPECT_NEAR(title->position().x, home.x, 1e-3);
    EXPECT_NEAR(title->position().y, home.y, 1e-3);
}

TEST_F(MainScreenTest, TapsBesideTheTitleDoNothing) {
    host().advance(2.6);
    const engine::Rect box = screen_->title->boundingBox();
    for (engine::Vec2 p : {engine::Vec2(box.maxX() + 1, box.midY()),
                           engine::Vec2(box.midX(), box.minY() - 1), engine::Vec2(600, 100)}) {
        host().tap(p.x, p.y);
        EXPECT_EQ(screen_->title->numberOfRunningActions(), 0) << p.x << "," << p.y;
    }
    EXPECT_TRUE(host().effectsPlayed().empty());
}

TEST_F(MainScreenTest, PlayCommitsOnceWithClickAndLeavePulse) {
    host().clearEvents();
    host().tap(180, 250);
    EXPECT_EQ(screen_->nextScreen, 1);
    EXPECT_FALSE(screen_->playButton->isEnabled());
    EXPECT_FALSE(screen_->isTouchEnabled());
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    host().advance(0.2 - 1.0 / 60);
    EXPECT_NEAR(screen_->playButton->scale(), 1.2f, 0.02f);

    host().tap(180, 250);  // the button is off and so is the screen's touch handling
    host().advance(0.1);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    host().advance(1.0);
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_EQ(scenes()[0].screen, "LevelScreen");
}

TEST_F(MainScreenTest, TouchEndIsLogged) {
    host().tap(600, 100);
    EXPECT_TRUE(host().hasLog("600.000000*POSX 100.000000*POSY"));
}

TEST_F(MainScreenTest, BackKeyEndsTheAppOtherKeysOnlyLog) {
    host().clearEvents();
    host().keyRelease(4);
    host().advance(0.1);
    EXPECT_TRUE(host().hasLog("Key with keycode 4 released"));
    EXPECT_FALSE(host().ended());
    EXPECT_TRUE(scenes().empty());
    EXPECT_TRUE(host().effectsPlayed().empty());

    host().backKey();
    EXPECT_TRUE(host().hasLog("Key with keycode 6 released"));
    EXPECT_TRUE(host().ended());
    EXPECT_TRUE(host().effectsPlayed().empty());
}

TEST_F(MainScreenTest, BackKeyAfterPlayEndsWithoutOpeningTheChooser) {
    host().clearEvents();
    host().tap(180, 250);
    host().backKey();
    EXPECT_TRUE(host().ended());
    EXPECT_TRUE(scenes().empty());
}

}  // namespace
}  // namespace screens_test
