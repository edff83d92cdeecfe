// The harness launching the real game: what start-up logs, plays and shows, and that every boot
// is a fresh launch.
#include <gtest/gtest.h>

#include "platform/headless/headless_host.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "shared/shared_state.h"
#include "spa/spa.h"

namespace {

using headless::HeadlessHost;

// Nothing runs between the boot and the checks, so every expectation describes what start-up alone
// leaves behind, with no frame advanced by the test.
TEST(HeadlessGame, BootLaunchesTheGameOnTheTitleScreen) {
    HeadlessHost host({.frame = {640, 960}});
    ASSERT_TRUE(host.bootGame());
    EXPECT_TRUE(host.hasLog("belvia_app_init"));
    EXPECT_TRUE(host.hasLog("Width : 640.000000 , Height : 960.000000"));
    EXPECT_TRUE(isIPhone);
    // The frame is 640 x 960, yet winSize reports the 768 x 1024 design area: positions are in
    // design units, not device pixels.
    EXPECT_EQ(host.director().winSize(), engine::Size(768, 1024));
    ASSERT_NE(host.screenAs<MainScreen>(), nullptr);

    const auto changes = host.sceneChanges();
    // An exact count shows that no other screen is passed through on the way, and it guards the
    // index below.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].screen, "MainScreen");
    EXPECT_EQ(changes[0].transition, engine::Transition::None);
    const auto music = host.musicEvents();
    // The play is expected as the second music event, so at least two must exist before index 1 is
    // read.
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[1].kind, engine::AudioEvent::Kind::MusicPlay);
    EXPECT_EQ(music[1].file, "mainbg.mp3");
    EXPECT_TRUE(music[1].loop);
}

// isIPhone5 and selected_hair are globals that outlive a host. The first boot and the assignment
// leave them at true and 4; the second boot, on another frame, must bring them back to false and
// 0.
TEST(HeadlessGame, EachBootIsAFreshLaunch) {
    {
        HeadlessHost phone({.frame = {640, 1136}});
        ASSERT_TRUE(phone.bootGame());
        EXPECT_TRUE(isIPhone5);
        selected_hair = 4;
    }
    HeadlessHost tablet({.frame = {768, 1024}});
    ASSERT_TRUE(tablet.bootGame());
    EXPECT_FALSE(isIPhone5);
    EXPECT_EQ(selected_hair, 0);
    EXPECT_TRUE(tablet.hasLog("belvia_app_init"));
    EXPECT_NE(tablet.screenAs<MainScreen>(), nullptr);
}

// Both halves are checked each way, the director's animation and the music, since either could be
// left stopped on its own.
TEST(HeadlessGame, BackgroundAndForegroundGoThroughTheGamesHandlers) {
    HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    host.background();
    EXPECT_FALSE(host.director().isAnimating());
    EXPECT_TRUE(host.audio().musicPaused());
    host.foreground();
    EXPECT_TRUE(host.director().isAnimating());
    EXPECT_FALSE(host.audio().musicPaused());
}

// The game comes to rest once what an input started is over: the title's opening, the leave pulse,
// the 0.4 s delay and the slide; in the spa the girl's blinks do not count.
TEST(HeadlessGame, SettlesOnceWhatAnInputStartedIsOver) {
    HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    EXPECT_FALSE(host.director().isSettled()) << "the title's opening is to come";
    ASSERT_TRUE(host.settle(10));
    host.tap(180, 250);  // play
    const double tapped = host.time();
    ASSERT_TRUE(host.settle(10));
    EXPECT_NE(host.screenAs<LevelScreen>(), nullptr);
    EXPECT_NEAR(host.time() - tapped, 0.4 + 0.5, 0.1) << "the delay and the slide";
    host.tap(294, 700);  // frame 1: the spa
    ASSERT_TRUE(host.settle(10));
    ASSERT_NE(host.screenAs<Spa>(), nullptr);
    host.advance(10);  // she blinks now and then; a blink is no work that will end
    EXPECT_TRUE(host.director().isSettled());
}

}  // namespace
