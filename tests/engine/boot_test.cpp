// The shared start-up every host runs: its fixed order, the seed, and what it reports.
#include "engine/app/boot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/audio/recording_audio_player.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"
#include "tests/engine/tree_test_support.h"

namespace {

using engine::HostSetup;

// An application that notes what it could already see at each of its handlers, and draws the
// numbers a fresh launch would (the spa's pimple layout, say).
class ProbeApp : public engine::Application {
  public:
    explicit ProbeApp(std::vector<std::string>& steps) : steps_(steps) {}
    void initGLContextAttrs() override {
        steps_.push_back(std::string("attributes; writable ") + engine::fileUtils().writablePath());
        engine::GLView::setGLContextAttrs({8, 8, 8, 0, 0, 0});
    }
    bool applicationDidFinishLaunching() override {
        steps_.push_back("start-up");
        engine::director().setOpenGLView(engine::GLView::createWithTitle("probe"));
        for (int i = 0; i < 4; ++i) draws.push_back(engine::randomInt(1, 1000000));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::vector<int> draws;

  private:
    std::vector<std::string>& steps_;
};

struct Launch {
    std::vector<std::string> steps;
    std::vector<int> draws;
    engine::BootResult result;
    engine::GLContextAttrs attrsSeenByFactory;
};

Launch launchWith(std::optional<std::uint64_t> seed) {
    Launch launch;
    engine::Director director;
    engine::RecordingRenderer renderer;
    ProbeApp app(launch.steps);
    HostSetup setup;
    setup.assetRoot = std::filesystem::temp_directory_path().string();
    setup.writablePath = "/somewhere/writable";
    setup.seed = seed;
    setup.viewFactory = [&launch](const std::string& title) {
        launch.steps.push_back("view " + title);
        launch.attrsSeenByFactory = engine::GLView::glContextAttrs();
        return std::make_unique<engine::GLView>(title, engine::Size(640, 960));
    };
    setup.renderer = [&launch, &renderer]() -> engine::Renderer* {
        launch.steps.push_back("renderer");
        return &renderer;
    };
    // Every launch starts from the state a fresh process has, so only boot's seed can tell two
    // launches apart.
    engine::random() = engine::Random();
    launch.result = engine::boot(director, &app, setup);
    launch.draws = app.draws;
    EXPECT_EQ(director.renderer(), &renderer);
    director.setRenderer(nullptr);
    return launch;
}

TEST(Boot, RunsTheStepsInOneOrder) {
    const Launch launch = launchWith(7);
    ASSERT_TRUE(launch.result.started) << launch.result.error;
    // The writable folder is set before the game is asked anything; the view (a window, on the
    // desktop) is made during start-up with the attributes given just before; the renderer last.
    EXPECT_EQ(launch.steps, (std::vector<std::string>{"attributes; writable /somewhere/writable/",
                                                      "start-up", "view probe", "renderer"}));
    EXPECT_EQ(launch.attrsSeenByFactory.alphaBits, 0);
    EXPECT_EQ(launch.result.seed, 7u);
    // The factory serves start-up only.
    EXPECT_EQ(engine::GLView::createWithTitle("later")->title(), "later");
}

TEST(Boot, SeedsTheRandomSourceOnEveryLaunch) {
    const Launch first = launchWith(std::nullopt);
    const Launch second = launchWith(std::nullopt);
    EXPECT_NE(first.result.seed, second.result.seed);
    EXPECT_NE(first.draws, second.draws) << "two launches without a seed drew the same numbers";

    const Launch seeded = launchWith(first.result.seed);
    EXPECT_EQ(seeded.draws, first.draws) << "the reported seed reproduces the launch";
    EXPECT_EQ(launchWith(42).draws, launchWith(42).draws);
}

TEST(Boot, ReportsAMissingApplicationAndAMissingAssetFolder) {
    tree_test::LogRecorder log;
    engine::Director director;
    HostSetup setup;
    setup.assetRoot = "/no/such/assets";
    setup.writablePath = "/tmp";
    const engine::BootResult result = engine::boot(director, nullptr, setup);
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, "the game did not create its application");
    EXPECT_EQ(log.countContaining("/no/such/assets"), 1);
}

}  // namespace
