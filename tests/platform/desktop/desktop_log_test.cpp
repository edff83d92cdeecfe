// The desktop's log: every line in the state folder's file, on the terminal only what a player
// needs (or everything with --verbose), and a folder that cannot be written is said once.
#include "platform/desktop/desktop_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a search in it finds nothing.
std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a process prints on a terminal, caught in a temporary file.
class Terminal {
  public:
    Terminal() : file_(std::tmpfile()) {}
    ~Terminal() { std::fclose(file_); }
    std::FILE* file() { return file_; }
    // Gives everything printed so far: the log writes through this same stream, so it is flushed
    // and wound back to the start before reading.
    std::string text() {
        std::fflush(file_);
        std::rewind(file_);
        std::string out;
        // The byte is held in an int so that EOF stays apart from a real 0xff.
        for (int c; (c = std::fgetc(file_)) != EOF;) out += static_cast<char>(c);
        return out;
    }

  private:
    std::FILE* file_;
};

// An environment variable set (or unset) for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied first, because the pointer from getenv may not survive the
        // setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was unset before is removed again, not left behind as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DesktopLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run side by side out of each other's
        // folder.
        folder = fs::path(::testing::TempDir()) /
                 ("belvia_log_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers but does not create the folder, so the log has to make any that is
        // missing.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The lines a session of the game writes: its own message log, a warning of the game's, the
    // engine's, and the host's three kinds.
    static void playASession() {
        engine::log("Width : %f , Height : %f", 768.0, 1024.0);
        engine::log("Key with keycode %d released", 6);
        engine::logWarning("Capture screen failed.");
        engine::logEngineWarning("missing picture \"%s\"", "x.png");
        DESKTOP_DEBUG("displayInterstitial: asked; the desktop build shows no advertisements");
        DESKTOP_LOG("shareImage: picture saved to %s", "/pictures/belvia.png");
        DESKTOP_WARN("Window: no video (%s)", "none");
    }

    fs::path folder;
};

TEST_F(DesktopLogTest, TheFileGetsEveryLineAndTheTerminalWhatThePlayerNeeds) {
    Terminal terminal;
    std::string logFile;
    {
        // Neither the folder nor "state" inside it exists yet. The inner scope ends the log before
        // its file is read.
        const desktop::DesktopLog log((folder / "state").string(), false, terminal.file());
        logFile = log.path();
        playASession();
    }
    EXPECT_EQ(logFile, (folder / "state" / "belvia.log").string());
    const std::string file = slurp(logFile);
    const std::string shown = terminal.text();
    // Position 0, not merely present: where the log is must be the first thing the player sees.
    EXPECT_EQ(shown.find("belvia: the game's log is in " + logFile), 0u) << shown;

    const struct {
        const char* line;
        bool onTerminal;
    } lines[] = {
        {"Width : 768.000000 , Height : 1024.000000", false},
        {"Key with keycode 6 released", false},
        {"Capture screen failed.", true},
        {"W/engine: missing picture \"x.png\"", true},
        {"D/desktop: displayInterstitial: asked", false},
        {"I/desktop: shareImage: picture saved to /pictures/belvia.png", true},
        {"W/desktop: Window: no video (none)", true},
    };
    for (const auto& expected : lines) {
        EXPECT_NE(file.find(expected.line), std::string::npos) << expected.line << "\n" << file;
        // Checks both ways: a line marked false must be absent from the terminal, not just allowed
        // to be.
        EXPECT_EQ(shown.find(expected.line) != std::string::npos, expected.onTerminal)
            << expected.line << "\n"
            << shown;
    }
    // Each line of the file starts with the time of day: "HH:MM:SS.mmm ".
    std::istringstream rows(file);
    for (std::string row; std::getline(rows, row);) {
        // The stamp fills indexes 0 to 12, as in "12:34:56.789 ", so a row needs a 14th character
        // to say anything. The assertion also stops the test before the indexing below could run
        // past a short row.
        ASSERT_GT(row.size(), 13u) << row;
        EXPECT_EQ(row[2], ':') << row;
        EXPECT_EQ(row[8], '.') << row;
        EXPECT_EQ(row[12], ' ') << row;
    }

    // The next launch starts the file afresh; the sink went back to what it was.
    Terminal next;
    {
        const desktop::DesktopLog log((folder / "state").string(), false, next.file());
        engine::log("second launch");
    }
    // The first session's line is gone, so opening the log emptied the file instead of appending
    // to it.
    EXPECT_EQ(slurp(logFile).find("Width :"), std::string::npos);
    engine::log("after the log closed");
    EXPECT_EQ(slurp(logFile).find("after the log closed"), std::string::npos);
}

TEST_F(DesktopLogTest, VerboseShowsEveryLineOnTheTerminalToo) {
    Terminal terminal;
    {
        // Here the log gets the test's folder itself, so its file is belvia.log directly inside.
        const desktop::DesktopLog log(folder.string(), true, terminal.file());
        playASession();
    }
    const std::string shown = terminal.text();
    EXPECT_NE(shown.find("Width : 768.000000 , Height : 1024.000000"), std::string::npos) << shown;
    EXPECT_NE(shown.find("D/desktop: displayInterstitial"), std::string::npos) << shown;
    EXPECT_NE(slurp(folder / "belvia.log").find("Key with keycode 6 released"), std::string::npos);
}

TEST_F(DesktopLogTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheTerminalGetsTheLog) {
    fs::create_directories(folder);
    // A regular file in the middle of the path makes creating the folder fail for every user, even
    // root, which taking away write permission would not.
    std::ofstream(folder / "taken") << "a file where the folder would go";
    Terminal terminal;
    {
        const desktop::DesktopLog log((folder / "taken" / "belvia").string(), false,
                                      terminal.file());
        // An empty path is how the log tells that it has no file.
        EXPECT_EQ(log.path(), "");
        playASession();
    }
    const std::string shown = terminal.text();
    // The notice must be the first line, and must name the full path that failed.
    const std::string first = shown.substr(0, shown.find('\n'));
    EXPECT_NE(first.find("the log file cannot be written"), std::string::npos) << shown;
    EXPECT_NE(first.find((folder / "taken" / "belvia" / "belvia.log").string()), std::string::npos)
        << shown;
    // The search starts after the first line, so a second notice anywhere later would be found.
    EXPECT_EQ(shown.find("cannot be written", first.size()), std::string::npos) << "said once";
    // This line stays off the terminal in a quiet run with a file; without a file it has to appear
    // although verbose is false.
    EXPECT_NE(shown.find("Key with keycode 6 released"), std::string::npos) << shown;
}

TEST(DesktopStateFolder, FollowsXdgStateHomeElseTheHomeFolder) {
    const struct {
        const char* state;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/var/state", "/home/ann", "/var/state/belvia"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/belvia"},  // only absolute counts
        {nullptr, "/home/ann", "/home/ann/.local/state/belvia"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both variables are restored at the end of each round, so no case sees the values of the
        // one before. A null entry unsets the variable.
        const ScopedEnv state("XDG_STATE_HOME", c.state);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(desktop::defaultStateFolder(), c.expected) << (c.state ? c.state : "(none)");
    }
}

}  // namespace
