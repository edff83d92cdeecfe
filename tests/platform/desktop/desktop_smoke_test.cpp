// The real `belvia` window under a virtual X display: it opens titled "belvia", turns a click
// into a touch in design units, logs key releases into its log file (not on the terminal), and
// the back key on the title ends the game.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kLogFileMark = "--- belvia.log ---";

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the smoke script on a fresh virtual display and returns what the game printed on the
// terminal, then kLogFileMark and its log file.
class DesktopWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"xvfb-run", "xdotool", "Xvfb"}) {
            if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
        }
    }
    std::string play(const std::string& name, const std::vector<std::string>& steps) {
        // Several builds may run these tests at once: every file is the process's own.
        const std::string log =
            ::testing::TempDir() + "belvia_smoke_" + name + "_" + std::to_string(getpid()) + ".log";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        // In the sanitizer build: the window's system libraries (D-Bus, the GL driver SDL unloads
        // on quit) leave allocations no suppression can name. Our own leaks are the unit tests'.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS",
               (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(), 1);
        std::vector<std::string> args = {
            "xvfb-run",        "-a", "-s", "-screen 0 1024x1280x24", BELVIA_SMOKE_SCRIPT,
            BELVIA_EXECUTABLE, log};
        args.insert(args.end(), steps.begin(), steps.end());
        const int status = run(args);
        const std::string out = slurp(log);
        std::remove(log.c_str());  // failures print it whole
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find("exit status 0"), std::string::npos) << out;
        EXPECT_EQ(out.find("did not come to rest"), std::string::npos) << out;
        return out;
    }
};

class DesktopBackKey : public DesktopWindow, public ::testing::WithParamInterface<const char*> {};

// Window (150, 112) of the 384x512 window is design (300, 800): x doubled, y flipped and doubled.
TEST_P(DesktopBackKey, ClickIsATouchInDesignUnitsAndTheBackKeyEndsTheGame) {
    const std::string out =
        play(GetParam(), {"click:150:112", "key:a", std::string("key:") + GetParam()});
    EXPECT_NE(out.find("Width : 384.000000 , Height : 512.000000"), std::string::npos) << out;
    EXPECT_NE(out.find("300.000000*POSX 800.000000*POSY"), std::string::npos) << out;
    EXPECT_NE(out.find("Key with keycode 97 released"), std::string::npos) << out;
    EXPECT_NE(out.find("Key with keycode 6 released"), std::string::npos) << out;
    const std::string terminal = out.substr(0, out.find(kLogFileMark));
    EXPECT_NE(terminal.find("belvia: the game's log is in "), std::string::npos) << out;
    for (const char* quiet : {"Width :", "*POSX", "Key with keycode"})
        EXPECT_EQ(terminal.find(quiet), std::string::npos) << quiet << " on the terminal\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopBackKey,
                         ::testing::Values("Escape", "BackSpace", "XF86Back"));

TEST_F(DesktopWindow, LosingTheFocusSendsTheGameAwayAndItAnswersAgainWhenBack) {
    // Window (300, 412) is design (600, 200): clear of the title screen's buttons.
    const std::string out = play("away", {"away", "click:300:412", "key:Escape"});
    const auto away = out.find("the game goes to the background");
    const auto back = out.find("the game comes to the foreground");
    const auto touch = out.find("600.000000*POSX 200.000000*POSY");
    ASSERT_NE(away, std::string::npos) << out;
    ASSERT_NE(back, std::string::npos) << out;
    ASSERT_NE(touch, std::string::npos) << out;
    EXPECT_LT(away, back);
    EXPECT_LT(back, touch);
}

TEST_F(DesktopWindow, AResizedWindowShowsTheWholeDesignUndistorted) {
    // 192 x 256 now: window (75, 56) is design (300, 800), window (144, 240) design (576, 64).
    // Then square: the 384 x 512 frame stands in the middle, 64 from each side.
    const std::string out = play("resized", {"size:192:256", "click:75:56", "click:144:240",
                                             "size:512:512", "click:364:500", "key:Escape"});
    EXPECT_NE(out.find("300.000000*POSX 800.000000*POSY"), std::string::npos) << out;
    EXPECT_NE(out.find("576.000000*POSX 64.000000*POSY"), std::string::npos) << out;
    EXPECT_NE(out.find("600.000000*POSX 24.000000*POSY"), std::string::npos) << out;
}

TEST_F(DesktopWindow, PlayButtonLeadsToTheChooserAndBackKeysLeadHomeAndOut) {
    if (!std::filesystem::exists(std::string(BELVIA_ASSET_DIR) + "/Play_button.png")) {
        GTEST_SKIP() << "the game's pictures are not built";
    }
    // The play button sits at design (180, 250): window (90, 387).
    const std::string out = play("play", {"click:90:387", "key:Escape", "key:Escape"});
    const auto chooser = out.find("displayInterstitial");
    ASSERT_NE(chooser, std::string::npos) << "the chooser asks for its advertisement\n" << out;
    const auto firstBack = out.find("Key with keycode 6 released", chooser);
    ASSERT_NE(firstBack, std::string::npos) << out;
    EXPECT_NE(out.find("Key with keycode 6 released", firstBack + 1), std::string::npos) << out;
}

TEST_F(DesktopWindow, ShareSavesTheWindowsPictureIntoThePicturesFolder) {
    if (!std::filesystem::exists(std::string(BELVIA_ASSET_DIR) + "/Setting_1.png")) {
        GTEST_SKIP() << "the game's pictures are not built";
    }
    const std::filesystem::path pictures = std::filesystem::path(::testing::TempDir()) /
                                           ("belvia_smoke_pictures_" + std::to_string(getpid()));
    std::filesystem::remove_all(pictures);
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    // Play, the spa's frame on the chooser (design (295, 704)), the panel's toggle (55, 871) and,
    // fanned out beside it, share (328, 871), answered past the grown-ups' gate; then back keys to
    // the chooser, the title and out.
    const std::string out =
        play("share", {"click:90:387", "click:148:160", "click:27:76", "click:164:76", "gate",
                       "key:Escape", "key:Escape", "key:Escape"});
    std::vector<std::filesystem::path> saved;
    if (std::filesystem::exists(pictures)) {
        for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
            saved.push_back(entry.path());
        }
    }
    ASSERT_EQ(saved.size(), 1u) << out;
    EXPECT_NE(out.find("picture saved to " + saved[0].string()), std::string::npos) << out;
    // The PNG header: 384 x 512 (the window's pixels), colour type 2 (RGB, so opaque).
    const std::string png = slurp(saved[0].string());
    ASSERT_GT(png.size(), 26u);
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(png[at])) << 24) |
               (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(png[at + 2])) << 8) |
               std::uint32_t(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(be32(16), 384u);
    EXPECT_EQ(be32(20), 512u);
    EXPECT_EQ(png[25], 2);
    std::filesystem::remove_all(pictures);
}

}  // namespace
