// The menu tour script played through the scripted-run command line, on pictures of the size the
// script assumes; its trace must show the whole flow: scenes, sounds, host calls and log lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/gles2/frame_capture.h"
#include "platform/headless/headless_cli.h"
#include "platform/headless/offscreen_renderer.h"
#include "tests/platform/headless/json_check.h"

namespace {

namespace fs = std::filesystem;

// A solid opaque picture of this size written as a PNG.
void writeSolidPng(const fs::path& path, int w, int h, std::array<std::uint8_t, 3> rgb) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
    ASSERT_TRUE(engine::gles2::writeOpaquePng(path.string(), w, h, rgba)) << path;
}

// The values of `key` on the trace lines of one kind, in order; every line must be JSON.
std::vector<std::string> traceValues(const std::string& trace, const std::string& kind,
                                     const std::string& key) {
    std::vector<std::string> values;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        // A malformed line is reported without ending the scan, so the values after it are still
        // collected.
        EXPECT_TRUE(jsoncheck::valid(line)) << line;
        if (jsoncheck::field(line, "kind") != kind) continue;
        // Lines whose field comes back empty are skipped, so two lists taken for different keys
        // match by index only if neither field is ever empty.
        if (std::string value = jsoncheck::field(line, key); !value.empty())
            values.push_back(std::move(value));
    }
    return values;
}

// Each test gets its own asset folder of plain pictures, and everything the run writes goes below
// the same directory, so TearDown clears it all in one call.
class TourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Mesa leaves a few driver allocations behind when the run's GL context goes away and
        // unloads the driver, so LeakSanitizer cannot name (or suppress) them. A context held for
        // the life of the process keeps the driver loaded.
        static auto* keepDriverLoaded = headless::OffscreenRenderer::create({8, 8}).release();
        (void)keepDriverLoaded;
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("belvia-tour-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "assets");
        const fs::path a = dir_ / "assets";
        // If a write fails, the fatal assertion leaves only writeSolidPng and the remaining
        // pictures are still attempted; GoogleTest then skips the test body because SetUp recorded
        // a fatal failure.
        writeSolidPng(a / "MN_BG_Ipad.png", 768, 1024, {40, 90, 160});
        writeSolidPng(a / "Level_bg.png", 768, 1024, {40, 90, 160});
        writeSolidPng(a / "Title.png", 300, 150, {240, 210, 60});
        writeSolidPng(a / "Play_button.png", 160, 80, {60, 190, 60});
        writeSolidPng(a / "Setting_home-button.png", 80, 80, {190, 190, 190});
        for (int i = 1; i <= 3; ++i)
            writeSolidPng(a / ("selection frame_" + std::to_string(i) + ".png"), 300, 300,
                          {130, 60, 190});
        for (int i = 1; i <= 4; ++i)
            writeSolidPng(a / ("Setting_" + std::to_string(i) + ".png"), 90, 90, {220, 30, 30});
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Runs the script in this process through runHeadless, then judges the run by its exit status, its
// trace file and the saved screenshot. Each expectation below filters the same trace text by kind.
TEST_F(TourTest, TraceShowsTheWholeMenuFlow) {
    const std::string script = std::string(BELVIA_SOURCE_DIR) + "/tools/scripts/tour.txt";
    const std::string trace = (dir_ / "tour.jsonl").string();
    const std::string assets = (dir_ / "assets").string();
    const std::string writable = (dir_ / "writable").string();
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);  // the script's shot lands here
    std::vector<std::string> args = {"belvia", "--headless", "--script", script,       "--trace",
                                     trace,    "--assets",   assets,     "--writable", writable};
    // The pointers refer to the strings held in args, so args must stay alive and unchanged until
    // runHeadless returns.
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    const int status = runHeadless(static_cast<int>(argv.size()), argv.data());
    // Restored before the first assertion, since a failed ASSERT returns at once and would leave
    // the process inside a folder that TearDown deletes.
    fs::current_path(previous);

    std::ifstream in(trace);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << "the run wrote no trace";
    // Checked after the empty-trace test so that a failing run can print how far it got.
    ASSERT_EQ(status, 0) << "the tour did not run to its end; its trace:\n" << text;

    EXPECT_EQ(traceValues(text, "scene", "screen"),
              (std::vector<std::string>{"MainScreen", "LevelScreen", "Spa", "LevelScreen", "MakeUp",
                                        "LevelScreen", "DressUp", "LevelScreen", "MainScreen",
                                        "LevelScreen", "MainScreen"}));
    // Pairs by position with the screens above: the fourth entry, Spa back to LevelScreen, comes
    // from the top as the back key does, while the sixth and eighth, leaving MakeUp and DressUp,
    // come from the bottom as the panel's home does.
    EXPECT_EQ(traceValues(text, "scene", "transition"),
              (std::vector<std::string>{"none", "from-bottom", "from-bottom", "from-top",
                                        "from-bottom", "from-bottom", "from-bottom", "from-bottom",
                                        "from-top", "from-bottom", "from-top"}));
    // Interstitials are taken out so that the order of the other host calls can be compared
    // exactly; they are counted separately below.
    std::vector<std::string> calls;
    for (const std::string& method : traceValues(text, "host", "method"))
        if (method != "displayInterstitial") calls.push_back(method);
    EXPECT_EQ(calls, (std::vector<std::string>{"Show_MoreApps", "shareImage"}));
    const auto interstitials = traceValues(text, "host", "method");
    EXPECT_EQ(std::count(interstitials.begin(), interstitials.end(), "displayInterstitial"), 5);

    const auto logs = traceValues(text, "log", "text");
    // Matches the whole log text, not a part of it, so the size line must carry all six decimals.
    auto has = [&](const std::string& line) {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    };
    EXPECT_TRUE(has("Width : 768.000000 , Height : 1024.000000"));
    EXPECT_TRUE(has("belvia_app_init"));
    EXPECT_TRUE(has("Key with keycode 4 released"));
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Key with keycode 6 released"), 3);
    EXPECT_FALSE(has("Capture screen failed."));
    // The shared picture goes to the folder given by --writable, not to the working directory
    // where the script's own shot lands.
    EXPECT_TRUE(fs::exists(fs::path(writable) / "Image_Save.png"));

    const auto music = traceValues(text, "music", "op");
    // The exact list means music starts once for the whole run, although MainScreen is entered
    // three times.
    EXPECT_EQ(music, (std::vector<std::string>{"preload", "play"}));
    const auto sounds = traceValues(text, "sound", "file");
    // A lower bound, so extra clicks in the script do not fail the test.
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "Button_Click.mp3"), 8);
}

}  // namespace
