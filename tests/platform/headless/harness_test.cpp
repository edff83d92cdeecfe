// The headless harness with an application of the tests' own: launch order, the virtual clock,
// injected input, background and foreground, the host services and the event record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/stage/director.h"
#include "fake_app.h"
#include "platform/headless/headless_host.h"

namespace {

using headless::HeadlessHost;
using headless::HostEvent;
using headless::HostOptions;

// Game time counts ticks of the engine's own tick length.
constexpr double kFrame = engine::Director::kTickSeconds;

// A launched fake app on a host; the app outlives the host, as boot() asks.
struct Booted {
    // Members are set up in the order they are declared, so app exists before the body passes it
    // to boot().
    explicit Booted(HostOptions options = {}) : host(std::move(options)) {
        launched = host.boot(app);
        // Null when the current screen is not a FakeScreen, for example after a failed launch.
        screen = host.screenAs<fake::FakeScreen>();
    }
    // Must stay above host: members are destroyed in reverse order, so the host goes first while
    // the app it refers to is still there.
    fake::FakeApp app;
    HeadlessHost host;
    bool launched = false;
    fake::FakeScreen* screen = nullptr;
};

TEST(HeadlessLaunch, AsksForContextAttributesThenLaunchesOnTheGivenFrame) {
    Booted run({.frame = {640, 960}});
    ASSERT_TRUE(run.launched);
    EXPECT_EQ(run.app.calls, (std::vector<std::string>{"attrs", "launch"}));
    EXPECT_TRUE(run.host.hasLog("frame 640 x 960"));
    EXPECT_EQ(run.host.director().winSize(), engine::Size(768, 1024));
    ASSERT_NE(run.screen, nullptr);
    EXPECT_EQ(run.host.application(), &run.app);
    // Two events: the preload, then the looping play.
    ASSERT_EQ(run.host.musicEvents().size(), 2u);
    EXPECT_EQ(run.host.musicEvents()[1].kind, engine::AudioEvent::Kind::MusicPlay);
    EXPECT_TRUE(run.host.musicEvents()[1].loop);
}

TEST(HeadlessLaunch, SceneWithoutApplicationGetsTheDesignResolution) {
    HeadlessHost host({.frame = {1136, 640}});
    host.runScene(nullptr);  // ignored
    EXPECT_EQ(host.scene(), nullptr);
    host.runScene(fake::FakeScreen::createScene());
    ASSERT_NE(host.screenAs<fake::FakeScreen>(), nullptr);
    EXPECT_EQ(host.director().openGLView()->frameSize(), engine::Size(1136, 640));
    // The design resolution holds although the frame is wider than it is high and no application
    // has set it.
    EXPECT_EQ(host.director().winSize(), engine::Size(768, 1024));
    // A second scene replaces the first at once, with no slide.
    host.runScene(fake::FakeScreen::createScene());
    host.frames(1);
    const auto changes = host.sceneChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].screen, "FakeScreen");
    EXPECT_EQ(changes[1].transition, engine::Transition::None);
}

TEST(HeadlessClock, RunsWholeFramesAndStampsEventsWithGameTime) {
    Booted run;
    // 0.25 s is 15 ticks of 1/60 s.
    run.host.advance(0.25);
    EXPECT_DOUBLE_EQ(run.host.time(), 15 * kFrame);
    run.host.advance(0.004);  // under half a frame: nothing
    EXPECT_DOUBLE_EQ(run.host.time(), 15 * kFrame);
    // These 15 frames and the 15 before them make 30, which is 0.5 s. That the timer fires exactly
    // here also shows that the 0.004 s step above was not counted as a frame.
    run.host.frames(15);
    // The screen's 0.5 s timer fires on the 30th frame, and its line carries that time.
    ASSERT_EQ(run.host.countLog("timer fired"), 1);
    for (const HostEvent& event : run.host.events()) {
        if (event.kind == HostEvent::Kind::Log && event.log.text == "timer fired") {
            EXPECT_NEAR(event.t, 0.5, 1e-6);
        }
    }
    // A negative time neither turns the clock back nor runs a frame.
    run.host.advance(-1);
    EXPECT_DOUBLE_EQ(run.host.time(), 30 * kFrame);
}

TEST(HeadlessClock, BackgroundStopsFramesAndPausesMusicUntilForeground) {
    Booted run;
    // 0.2 s is 12 frames. The 2 s in the background add none, although they are far longer than
    // the 0.5 s timer. After the return, 0.3 s adds 18 frames, which makes 30, and the timer
    // fires.
    run.host.advance(0.2);
    run.host.background();
    run.host.advance(2);
    EXPECT_DOUBLE_EQ(run.host.time(), 12 * kFrame);
    EXPECT_EQ(run.host.countLog("timer fired"), 0);
    EXPECT_TRUE(run.host.audio().musicPaused());

    run.host.foreground();
    EXPECT_FALSE(run.host.audio().musicPaused());
    run.host.advance(0.3);
    EXPECT_EQ(run.host.countLog("timer fired"), 1);
    const auto music = run.host.musicEvents();
    // Looks at the last two events, since the launch has already left music events before them.
    EXPECT_EQ(music[music.size() - 2].kind, engine::AudioEvent::Kind::MusicPause);
    EXPECT_EQ(music.back().kind, engine::AudioEvent::Kind::MusicResume);
}

TEST(HeadlessClock, NoFramesAfterTheGameAsksToEnd) {
    Booted run;
    // Ending comes before the first frame, so the full second asked for below leaves the clock at
    // 0.
    run.host.director().end();
    EXPECT_TRUE(run.host.ended());
    run.host.advance(1);
    EXPECT_DOUBLE_EQ(run.host.time(), 0);
}

TEST(HeadlessInput, TouchesReachTheScreenInDesignUnits) {
    Booted run;
    run.host.touchDown(10, 20);
    run.host.touchMove(30.5f, 40);
    run.host.touchUp(50, 60);
    EXPECT_EQ(run.screen->began, (std::vector<engine::Vec2>{{10, 20}}));
    EXPECT_EQ(run.screen->moved, (std::vector<engine::Vec2>{{30.5f, 40}}));
    EXPECT_EQ(run.screen->ended, (std::vector<engine::Vec2>{{50, 60}}));
    EXPECT_DOUBLE_EQ(run.host.time(), 0);  // single events take no time

    run.host.tap(5, 6);
    EXPECT_DOUBLE_EQ(run.host.time(), kFrame);  // a finger rests one frame
    EXPECT_EQ(run.screen->ended.back(), engine::Vec2(5, 6));
}

TEST(HeadlessInput, DragInterpolatesMovesOneFrameApart) {
    Booted run;
    // Four moves split the way into steps of 25 across and 50 up, the last one landing on the end
    // point. The drag takes five frames, one more than it has moves.
    run.host.drag(100, 100, 200, 300, 4);
    EXPECT_EQ(run.screen->began, (std::vector<engine::Vec2>{{100, 100}}));
    EXPECT_EQ(run.screen->moved,
              (std::vector<engine::Vec2>{{125, 150}, {150, 200}, {175, 250}, {200, 300}}));
    EXPECT_EQ(run.screen->ended, (std::vector<engine::Vec2>{{200, 300}}));
    EXPECT_DOUBLE_EQ(run.host.time(), 5 * kFrame);

    run.host.drag(0, 0, 10, 10, 0);  // at least one move
    EXPECT_EQ(run.screen->moved.back(), engine::Vec2(10, 10));
}

TEST(HeadlessInput, TapOnAButtonRunsItsCallbackInsteadOfTheScreensHandlers) {
    Booted run;
    ASSERT_NE(run.screen, nullptr);
    // The lookup takes a point in design units, the same units as tap(), and gives null where
    // there is no button.
    EXPECT_EQ(run.host.buttonAt(fake::kButtonCentre.x, fake::kButtonCentre.y), run.screen->button);
    EXPECT_EQ(run.host.buttonAt(10, 10), nullptr);
    EXPECT_EQ(HeadlessHost::worldCentre(run.screen->button), fake::kButtonCentre);

    run.host.tapNode(run.screen->button);
    // The button takes the touch, so neither the start nor the end of it reaches the screen's own
    // handlers.
    EXPECT_TRUE(run.screen->began.empty());
    EXPECT_TRUE(run.screen->ended.empty());
    EXPECT_EQ(run.host.effectsPlayed(), (std::vector<std::string>{fake::kClick}));
    EXPECT_EQ(run.host.countEffect(fake::kClick), 1);
    ASSERT_EQ(run.host.hostCalls().size(), 1u);
    EXPECT_EQ(run.host.hostCalls()[0].methodName, fake::kHostMethod);
    EXPECT_TRUE(run.host.hostCalls()[0].found);
    EXPECT_EQ(run.host.hostCallCount(fake::kHostMethod), 1);
}

TEST(HeadlessInput, KeyReleasesReachListeners) {
    Booted run;
    run.host.keyRelease(42);
    run.host.backKey();
    // The back key arrives as an ordinary key release with code 6.
    EXPECT_EQ(run.screen->keys, (std::vector<int>{42, 6}));
}

TEST(HeadlessHostServices, AServiceTheHostLacksIsRecordedAsNotFoundAndThePressGoesOn) {
    Booted run({.missingHostMethods = {fake::kHostMethod}});
    run.host.tapNode(run.screen->button);
    ASSERT_EQ(run.host.hostCalls().size(), 1u);
    EXPECT_FALSE(run.host.hostCalls()[0].found);
    // The request is recorded, but hostCallCount counts only those whose method was found. So one
    // press gives one record and a count of 0.
    EXPECT_EQ(run.host.hostCallCount(fake::kHostMethod), 0);
    EXPECT_EQ(run.host.countEffect(fake::kClick), 1);
}

TEST(HeadlessHostServices, KeepOnlyTheirNewestRequests) {
    headless::HeadlessHostServices services;
    services.showInterstitial();
    // The loop runs kRecordLimit + 1 times. With the interstitial before it, that is two requests
    // more than the limit, so the oldest have to be dropped.
    for (std::size_t i = 0; i <= engine::kRecordLimit; ++i) services.sharePicture("a.png");
    EXPECT_LE(services.calls().size(), engine::kRecordLimit);
    EXPECT_EQ(services.calls().back().methodName, "shareImage");
    EXPECT_EQ(services.calls().back().picture, "a.png");
}

TEST(HeadlessLookups, FindNodesByPictureAndType) {
    Booted run;
    EXPECT_EQ(run.host.findFirstByFile(fake::kButton), run.screen->button);
    // A button is found by its pressed picture as well, even while it is not pressed.
    EXPECT_EQ(run.host.findFirstByFile(fake::kButtonPressed), run.screen->button);
    EXPECT_EQ(run.host.findByFile(fake::kBackground).size(), 1u);
    EXPECT_EQ(run.host.findFirstByFile("nothing.png"), nullptr);
    EXPECT_EQ(run.host.findAll<engine::ImageButton>().size(), 1u);
    // The 80 x 40 box around the centre (600, 100) starts at 600 - 40 = 560 and 100 - 20 = 80.
    EXPECT_EQ(HeadlessHost::worldBox(run.screen->button), engine::Rect(560, 80, 80, 40));
}

TEST(HeadlessRecords, ClearEventsForgetsTheLaunchButKeepsRecording) {
    Booted run;
    EXPECT_FALSE(run.host.events().empty());
    run.host.clearEvents();
    EXPECT_TRUE(run.host.events().empty());
    // Clearing empties the record but leaves the game as it is: the button pointer still works,
    // and the counts below start from this one tap.
    run.host.tapNode(run.screen->button);
    EXPECT_EQ(run.host.hostCallCount(fake::kHostMethod), 1);
    EXPECT_EQ(run.host.effectsPlayed().size(), 1u);
}

TEST(HeadlessRecords, ALongSessionKeepsTheNewestEventsAndTheListenerSeesEveryOne) {
    Booted run({.eventLimit = 40});
    std::size_t heard = 0;
    run.host.setEventListener([&heard](const HostEvent&) { ++heard; });
    // Each tap gives a sound and a host request, so 3000 taps give 6000 events. They also take
    // 3000 frames, so the half-second timer fires on the way and adds its own line; the listener's
    // count is therefore checked as a minimum.
    for (int i = 0; i < 3000; ++i) run.host.tapNode(run.screen->button);
    EXPECT_LE(run.host.events().size(), 40u);
    EXPECT_GE(heard, 6000u) << "a sound and a host request per tap";
    EXPECT_EQ(run.host.events().back().kind, HostEvent::Kind::Host);
    // Sounds and host requests alternate and the newest event is a host request, so the division
    // holds for odd sizes too: 40 events hold 20 sounds, 39 hold 19.
    EXPECT_EQ(run.host.effectsPlayed().size(), run.host.events().size() / 2);
}

TEST(HeadlessRecords, CapturesFailClearlyWithoutARenderer) {
    Booted run;
    std::string why;
    EXPECT_FALSE(run.host.capture("x.png", &why));
    EXPECT_NE(why.find("pictures need the GLES2 renderer"), std::string::npos) << why;
    EXPECT_NE(run.host.recordingRenderer(), nullptr);
    run.host.frames(2);
    // Frames are drawn even with no pictures to capture; the recording renderer counts them.
    EXPECT_EQ(run.host.recordingRenderer()->framesDrawn(), 2);
}

TEST(HeadlessFolders, EachHostGetsAFreshWritableFolderRemovedAfterIt) {
    std::string first;
    {
        HeadlessHost host;
        // A copy of the name, since the host and its folder are gone after this block.
        first = host.writablePath();
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.back(), '/');
        EXPECT_TRUE(std::filesystem::is_directory(first));
        // The engine's shared file utilities must point at the same folder, as that is where game
        // code looks for it.
        EXPECT_EQ(engine::fileUtils().writablePath(), first);
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    HeadlessHost second;
    EXPECT_NE(second.writablePath(), first);
}

TEST(HeadlessFolders, AGivenWritableFolderIsMadeAndKept) {
    std::string scratch = (std::filesystem::temp_directory_path() / "belvia-given-XXXXXX").string();
    ASSERT_NE(mkdtemp(scratch.data()), nullptr);
    // Neither data nor saves exists yet, so the host has to make both levels.
    const std::string folder = scratch + "/data/saves";
    {
        HeadlessHost host({.assetRoot = "some/assets", .writablePath = folder});
        // The slash is added by the host, so a file name can be appended to the path directly.
        EXPECT_EQ(host.writablePath(), folder + "/");
        EXPECT_EQ(engine::fileUtils().assetRoot(), "some/assets");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The host leaves a given folder alone, so the test removes it.
    std::filesystem::remove_all(scratch);
}

TEST(HeadlessLog, EveryLineIsRecordedAndTheSinkIsGivenBackAfterwards) {
    std::vector<std::string> outside;
    // setLogSink returns the sink it replaces, kept here to be put back at the end. The host does
    // the same with this one while it lives.
    auto before =
        engine::setLogSink([&](const engine::LogRecord& r) { outside.push_back(r.text); });
    {
        HeadlessHost host;
        engine::log("game %d", 1);
        engine::logTagged(engine::LogPriority::Debug, "main", "tagged");
        engine::logEngineWarning("missing %s", "x.png");
        EXPECT_EQ(host.logLines(), (std::vector<std::string>{"game 1", "tagged", "missing x.png"}));
        // Only the line logged as an engine warning counts as a warning, though all three are in
        // the log.
        EXPECT_EQ(host.warnings(), (std::vector<std::string>{"missing x.png"}));
        EXPECT_TRUE(outside.empty());
    }
    engine::log("after");
    EXPECT_EQ(outside, (std::vector<std::string>{"after"}));
    // The test's sink refers to the local list outside, so it must not stay in place after the
    // test returns.
    engine::setLogSink(before);
}

}  // namespace
