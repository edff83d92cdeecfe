// Start-up and lifecycle: device flags from the frame, the design resolution, the music, the first
// scene, background and foreground, and the entry hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/entry_hook.h"
#include "app/game_application.h"
#include "app/scene_table.h"
#include "engine/app/application.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "platform/headless/headless_host.h"
#include "screens/main_screen.h"
#include "shared/shared_state.h"

namespace {

using engine::AudioEvent;

// A frame size with the two flags and the log text that booting on it must give. The sizes are
// floats and the text shows them with six decimals, so 960.5 is expected as 960.500000.
struct FrameCase {
    float w, h;
    bool iPhone, iPhone5;
    const char* log;
};

class DeviceFlagsTest : public ::testing::TestWithParam<FrameCase> {};

// Boots a host on the frame and reads the results from the global flags, the log and the director.
// Setting the flags for a new frame does not clear them, so a case that expects false depends on
// both starting out false.
TEST_P(DeviceFlagsTest, FrameSetsFlagsLogsAndFixesTheDesignSize) {
    const FrameCase c = GetParam();
    headless::HeadlessHost host({.frame = {c.w, c.h}});
    ASSERT_TRUE(host.bootGame());
    EXPECT_EQ(isIPhone, c.iPhone);
    EXPECT_EQ(isIPhone5, c.iPhone5);
    // The count is exact: a boot that classified its frame twice would log the line twice and fail
    // here.
    EXPECT_EQ(host.countLog(c.log), 1);
    // The design size stays portrait whatever the frame is, so a landscape 1136 x 640 frame must
    // still give 768 x 1024.
    const engine::Size win = host.director().winSize();
    EXPECT_EQ(win.width, 768.0f);
    EXPECT_EQ(win.height, 1024.0f);
}

// Each phone size comes in both orientations, and the match has to be exact. A frame of 960.5 x
// 640 sets neither flag, which a comparison after cutting the sizes to whole numbers would get
// wrong, since 960.5 would become 960.
INSTANTIATE_TEST_SUITE_P(
    Frames, DeviceFlagsTest,
    ::testing::Values(
        FrameCase{960, 640, true, false, "Width : 960.000000 , Height : 640.000000"},
        FrameCase{640, 960, true, false, "Width : 640.000000 , Height : 960.000000"},
        FrameCase{1136, 640, false, true, "Width : 1136.000000 , Height : 640.000000"},
        FrameCase{640, 1136, false, true, "Width : 640.000000 , Height : 1136.000000"},
        FrameCase{1024, 768, false, false, "Width : 1024.000000 , Height : 768.000000"},
        FrameCase{768, 1024, false, false, "Width : 768.000000 , Height : 1024.000000"},
        FrameCase{1280, 800, false, false, "Width : 1280.000000 , Height : 800.000000"},
        FrameCase{800, 1280, false, false, "Width : 800.000000 , Height : 1280.000000"},
        // Near misses of the phone frames, and squares, which take the portrait row.
        FrameCase{960.5f, 640, false, false, "Width : 960.500000 , Height : 640.000000"},
        FrameCase{640, 959, false, false, "Width : 640.000000 , Height : 959.000000"},
        FrameCase{1136, 640.25f, false, false, "Width : 1136.000000 , Height : 640.250000"},
        FrameCase{639, 1136, false, false, "Width : 639.000000 , Height : 1136.000000"},
        FrameCase{640, 640, false, false, "Width : 640.000000 , Height : 640.000000"},
        FrameCase{960, 960, false, false, "Width : 960.000000 , Height : 960.000000"}));

// The first frame sets isIPhone. The second matches no phone, and must leave the flag as it was
// instead of writing false.
TEST(DeviceFlags, AreNeverCleared) {
    resetSharedState();
    GameApplication::setDeviceFlags({960, 640});
    GameApplication::setDeviceFlags({1024, 768});
    EXPECT_TRUE(isIPhone);
    EXPECT_FALSE(isIPhone5);
    // isIPhone is still true at this point, and classifying another frame would not clear it for a
    // test that runs later in the same process.
    resetSharedState();
}

TEST(StartUp, LoopsTheMusicAndRunsTheTitleScreenFirst) {
    headless::HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    const std::vector<AudioEvent> music = host.musicEvents();
    // Booting alone queues the music, before any frame has run. The size is asserted because the
    // lines below index both entries, and their order matters: preload first, then play.
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].kind, AudioEvent::Kind::MusicPreload);
    EXPECT_EQ(music[0].file, "mainbg.mp3");
    EXPECT_EQ(music[1].kind, AudioEvent::Kind::MusicPlay);
    EXPECT_EQ(music[1].file, "mainbg.mp3");
    EXPECT_TRUE(music[1].loop);

    host.advance(0.1);
    ASSERT_NE(host.screenAs<MainScreen>(), nullptr);
    const auto scenes = host.sceneChanges();
    // The first scene counts as a scene change too, one that comes in without a transition.
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].transition, engine::Transition::None);

    // A fresh launch: every chosen-item slot zero and the panel side not yet set.
    for (int slot :
         {selected_hair, selected_eyeball, selected_eyeshadow, selected_eyelash, selected_blush,
          selected_lips, selected_earing, selected_hat, selected_neckless, selected_bracelet,
          selected_dress, selected_socks, selected_shose})
        EXPECT_EQ(slot, 0);
    EXPECT_FALSE(isLeftSide);
}

TEST(StartUp, AsksForTheContextAttributes) {
    // The attributes are static and outlive a host, so they are first set to 1. The values read
    // back after the boot can then not be left over from an earlier test.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1});
    headless::HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    const engine::GLContextAttrs a = engine::GLView::glContextAttrs();
    // Comparing all six as one list makes a failure print the whole set, in the order red, green,
    // blue, alpha, depth, stencil.
    EXPECT_EQ((std::vector<int>{a.redBits, a.greenBits, a.blueBits, a.alphaBits, a.depthBits,
                                a.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST(StartUp, MakesAViewTitledBelviaOnlyWhenTheHostHasNone) {
    {
        // The inner block destroys this host before the second one is made, so the two never exist
        // side by side.
        headless::HeadlessHost host({.frame = {640, 960}});
        ASSERT_TRUE(host.bootGame());
        ASSERT_NE(host.director().openGLView(), nullptr);
        EXPECT_EQ(host.director().openGLView()->title(), "belvia");
    }
    headless::HeadlessHost host({.frame = {640, 960}});
    // The view has to be in place before bootGame, which makes its own when it finds none. Its 960
    // x 640 size deliberately differs from the host's 640 x 960 frame.
    host.director().setOpenGLView(
        std::make_unique<engine::GLView>("device", engine::Size(960, 640)));
    ASSERT_TRUE(host.bootGame());
    EXPECT_EQ(host.director().openGLView()->title(), "device");
    // The frame of the view the host made is the one classified.
    EXPECT_TRUE(isIPhone);
    // Both orientations set isIPhone, so the flag cannot tell which frame was measured. The order
    // of width and height in this line can.
    EXPECT_TRUE(host.hasLog("Width : 960.000000 , Height : 640.000000"));
}

TEST(Lifecycle, BackgroundStopsFramesAndPausesMusicForegroundResumes) {
    headless::HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    host.advance(0.2);
    MainScreen* title = host.screenAs<MainScreen>();
    ASSERT_NE(title, nullptr);

    // Repeating the round shows that pausing leaves nothing behind. The events are cleared each
    // time, so exactly one pause and one resume must follow.
    for (int round = 0; round < 3; ++round) {
        host.clearEvents();
        host.background();
        EXPECT_FALSE(host.director().isAnimating());
        const double before = host.time();
        host.advance(1.0);
        EXPECT_EQ(host.time(), before) << "no frames run in the background";
        host.foreground();
        EXPECT_TRUE(host.director().isAnimating());
        const auto music = host.musicEvents();
        ASSERT_EQ(music.size(), 2u);
        EXPECT_EQ(music[0].kind, AudioEvent::Kind::MusicPause);
        EXPECT_EQ(music[1].kind, AudioEvent::Kind::MusicResume);
        // The same pointer means that the screen was kept, not built again.
        EXPECT_EQ(host.screenAs<MainScreen>(), title);
    }
    // The title animation, due 0.5 s after the screen came up, still comes once frames run again.
    host.advance(0.4);
    // Frames have run for 0.2 + 0.4 = 0.6 s, just past the 0.5 s mark. The three seconds spent in
    // the background add nothing to that.
    EXPECT_GT(title->title->numberOfRunningActions(), 0);
}

TEST(Lifecycle, ForegroundResumesMusicEvenWithoutABackground) {
    headless::HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    // Drops the preload and play events of the boot, so the resume is the single event left to
    // count.
    host.clearEvents();
    host.foreground();
    const auto music = host.musicEvents();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].kind, AudioEvent::Kind::MusicResume);
}

// The web page's "play again" after the title's back key ended the game: a new game, as a new
// launch starts it, every chosen-item slot 0 and the panel side unset; the device flags stay.
TEST(Lifecycle, StartingOverAfterTheEndIsANewLaunch) {
    // A phone frame, so that isIPhone is true and its survival can be checked at the end.
    headless::HeadlessHost host({.frame = {640, 960}});
    ASSERT_TRUE(host.bootGame());
    host.advance(0.2);
    // What a round of makeup and dress-up leaves behind.
    std::int32_t* slots[] = {&selected_hair,     &selected_eyeball, &selected_eyeshadow,
                             &selected_eyelash,  &selected_blush,   &selected_lips,
                             &selected_earing,   &selected_hat,     &selected_neckless,
                             &selected_bracelet, &selected_dress,   &selected_socks,
                             &selected_shose};
    // Any value but 0 would do. The slots are held by pointer so that the same list can be read
    // again after the restart.
    for (std::int32_t* slot : slots) *slot = 4;
    isLeftSide = true;

    host.backKey();
    ASSERT_TRUE(host.director().isEndRequested());
    host.director().cancelEnd();
    startOverAtTitle();
    host.advance(0.1);
    EXPECT_NE(host.screenAs<MainScreen>(), nullptr);
    for (const std::int32_t* slot : slots) EXPECT_EQ(*slot, 0);
    EXPECT_FALSE(isLeftSide);
    EXPECT_TRUE(isIPhone) << "the device is the same";
}

// Calls the hook twice: the second call must log again but keep the application the first one
// made.
TEST(EntryHook, LogsItsNameUnderMainAndMakesOneApplication) {
    headless::HeadlessHost host;
    belvia_app_init(nullptr);
    engine::Application* first = engine::Application::instance();
    ASSERT_NE(dynamic_cast<GameApplication*>(first), nullptr);
    belvia_app_init(nullptr);
    EXPECT_EQ(engine::Application::instance(), first);

    int lines = 0;
    for (const headless::HostEvent& e : host.events()) {
        // The kind is tested before the log fields are looked at. Lines under other tags are
        // skipped, while each one under main must be the hook's own.
        if (e.kind != headless::HostEvent::Kind::Log || e.log.tag != "main") continue;
        EXPECT_EQ(e.log.text, "belvia_app_init");
        EXPECT_EQ(e.log.priority, engine::LogPriority::Debug);
        ++lines;
    }
    EXPECT_EQ(lines, 2);
}

}  // namespace
