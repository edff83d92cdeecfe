// The monkey: its rules catch what they promise, its runs are the same for the same seed, and the
// script it leaves replays the launch exactly.
#include "platform/headless/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/actions/action.h"
#include "engine/node/action_manager.h"
#include "engine/node/node.h"
#include "engine/node/scheduler.h"
#include "fake_app.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/monkey_checks.h"
#include "platform/headless/script_player.h"

namespace {

namespace fs = std::filesystem;
using headless::HeadlessHost;
using headless::MonkeyChecks;

// The process id in the name keeps test processes that run side by side from sharing a file in the
// common temp folder.
std::string scratch(const std::string& name) {
    return (fs::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name)).string();
}

// The fake screen is run directly, without bootGame(), so the first scene change is one the rules
// do not allow from a launch. The checks are built before the scene runs and report the fault
// without a call to check().
TEST(MonkeyChecks, AScreenNoWayLeadsToIsAFault) {
    HeadlessHost host;
    MonkeyChecks checks(host);
    host.runScene(fake::FakeScreen::createScene());
    EXPECT_NE(checks.fault().find("from its launch to FakeScreen"), std::string::npos)
        << checks.fault();
}

// The first check() on the booted game must find nothing, which proves that the later fault comes
// from the stray node alone. No frame runs between adding the five second delay and the second
// check(), so the action cannot have ended.
TEST(MonkeyChecks, ANodeOffTheStageWithARunningActionIsAFault) {
    HeadlessHost host;
    ASSERT_TRUE(host.bootGame());
    MonkeyChecks checks(host);
    checks.check();
    EXPECT_EQ(checks.fault(), "");
    auto stray = engine::Node::create();
    host.director().actionManager().add(engine::delay(5), stray.get());
    checks.check();
    EXPECT_NE(checks.fault().find("off the stage"), std::string::npos) << checks.fault();
}

TEST(Monkey, PlaysTheWholeGameTheSameWayForTheSameSeed) {
    headless::MonkeyOptions options{.commands = 3000, .seed = 5, .frame = {640, 1136}};
    options.faultScript = scratch("monkey-same.txt");
    const auto first = headless::runMonkey(options);
    const auto second = headless::runMonkey(options);
    ASSERT_TRUE(first.ok()) << first.fault;
    EXPECT_EQ(first.commands, 3000u);
    // The set is compared whole, so a newly reachable screen fails here just as a missed one does.
    EXPECT_EQ(first.screensReached,
              (std::set<std::string>{"DressUp", "LevelScreen", "MainScreen", "MakeUp", "Spa"}));
    EXPECT_GT(first.inputsDuringSlides, 0u) << "it touches the slides";
    EXPECT_EQ(first.touches, second.touches);
    EXPECT_EQ(first.sceneChanges, second.sceneChanges);
    EXPECT_DOUBLE_EQ(first.gameSeconds, second.gameSeconds);
    EXPECT_FALSE(fs::exists(options.faultScript)) << "nothing broke: no script is left";
}

TEST(Monkey, ItsScriptReplaysTheLaunch) {
    headless::MonkeyOptions options{.commands = 150, .seed = 2};
    options.faultScript = scratch("monkey-replay.txt");
    options.keepScript = true;
    const auto report = headless::runMonkey(options);
    ASSERT_TRUE(report.ok()) << report.fault;
    // The script is compared with the totals of the whole run, which only works when the run had a
    // single launch.
    ASSERT_EQ(report.launches, 1u) << "pick a seed whose first launch lasts 150 commands";

    std::ifstream in(options.faultScript);
    const headless::Script script = headless::parseScript(in);
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(script.commands.size(), 150u);
    // The replay needs the seed of the recorded run, and the checks must watch from before the
    // boot for their scene changes to match the report's.
    HeadlessHost host({.seed = options.seed});
    MonkeyChecks checks(host);
    ASSERT_TRUE(host.bootGame());
    EXPECT_EQ(headless::playScript(script, host, {}), 0);
    EXPECT_EQ(checks.fault(), "");
    EXPECT_EQ(static_cast<std::uint64_t>(checks.sceneChanges()), report.sceneChanges);
    EXPECT_DOUBLE_EQ(host.time(), report.gameSeconds);
    // A failed ASSERT returns before this line and leaves the script on disk for a look; a failed
    // EXPECT does not.
    fs::remove(options.faultScript);
}

}  // namespace
