// The desktop's host services: sharing into the pictures folder, the maker's page through the
// desktop's opener, and the advertisements that only log.
#include "platform/desktop/desktop_host_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "platform/desktop/desktop_services.h"
#include "tests/engine/file_size_limit.h"

namespace {
namespace fs = std::filesystem;

// Calls the desktop host services directly, with no lookup by name in between, and judges them by
// the files they leave and the lines they log. The fixture gives each test a private folder and
// routes the log into a list until TearDown. Sharing takes the picture's path as an argument, so
// tests decide whether that file exists. The maker's page is tested once with a real script as the
// opener and once with a counting function in place of the launch.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder name joins process id and test name, so neither parallel runs nor neighbouring tests
// share files. SetUp clears leftovers, and TearDown restores the log sink first because the sink
// points into this object.
class DesktopServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) /
                ("belvia_services_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "writable");
        previous_ =
            engine::setLogSink([this](const engine::LogRecord& r) { lines_.push_back(r.text); });
    }
    void TearDown() override {
        engine::setLogSink(previous_);
        fs::remove_all(root_);
    }
    desktop::DesktopServicesConfig config() const {
        // The other fields keep their defaults; tests that open the maker's page set the address
        // and the opener on their own copy.
        desktop::DesktopServicesConfig c;
        c.picturesDir = (root_ / "Pictures").string();
        return c;
    }
    // Only builds the path. A test that needs the picture writes it first, and one that does not
    // write it gets the missing-file case.
    std::string shot() const { return (root_ / "writable" / "Image_Save.png").string(); }
    bool logged(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    fs::path root_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

TEST_F(DesktopServicesTest, InterstitialAndBannerOnlyLog) {
    desktop::DesktopHostServices services(config());
    services.showInterstitial();
    services.showBanner();
    services.hideBanner();
    // The log uses the names of the host methods, displayInterstitial, showAd and hideAd, not
    // those of the functions called above.
    EXPECT_TRUE(logged("displayInterstitial"));
    EXPECT_TRUE(logged("showAd"));
    EXPECT_TRUE(logged("hideAd"));
}

TEST_F(DesktopServicesTest, SharingCopiesThePictureUnderAFreshTimestampedName) {
    std::ofstream(shot(), std::ios::binary) << "not really a png";
    desktop::DesktopHostServices services(config());
    services.sharePicture(shot());
    services.sharePicture(shot());  // same second: a second name, no overwrite
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(root_ / "Pictures"))
        saved.push_back(entry.path());
    // Stops here if the second share replaced the first, which would leave one file, or if a
    // temporary file was left beside the two.
    ASSERT_EQ(saved.size(), 2u);
    for (const auto& file : saved) {
        EXPECT_EQ(file.filename().string().rfind("belvia-", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".png");
        EXPECT_EQ(slurp(file), "not really a png");
        // Each saved file needs a log line with its own full path, so one line cannot stand for
        // both copies.
        EXPECT_TRUE(logged("shareImage: picture saved to " + file.string()))
            << "the log says where it went";
    }
}

// A file-size limit cuts the copy short as a full disk does: no picture is left, empty or cut,
// and the log gives the system's reason.
TEST_F(DesktopServicesTest, SharingOnAFullDiskLeavesNoPictureAndSaysWhy) {
    // Written in full before the limit below applies, so only the copy can fail.
    std::ofstream(shot(), std::ios::binary) << std::string(5000, 'p');
    // fs::is_empty below throws on a missing folder, so it has to exist even if the share creates
    // nothing.
    fs::create_directories(root_ / "Pictures");
    desktop::DesktopHostServices services(config());
    {
        // The limit of 1000 bytes is held for this block only, so the checks after it run without
        // it.
        const test_support::FileSizeLimit full(1000);
        // If the limit did not take hold, the 5000-byte copy would succeed and the checks below
        // would fail for a misleading reason.
        ASSERT_TRUE(full.active());
        services.sharePicture(shot());
    }
    EXPECT_TRUE(fs::is_empty(root_ / "Pictures"));
    EXPECT_TRUE(logged("the picture was not shared: cannot write " + (root_ / "Pictures").string() +
                       "/belvia-"));
    // This is the system's text for EFBIG, the error of a write past the file-size limit. On
    // failure the last log line is shown, if there is one.
    EXPECT_TRUE(logged(".png: File too large")) << (lines_.empty() ? "" : lines_.back());
}

TEST_F(DesktopServicesTest, SharingAPictureThatIsNotThereSaysSo) {
    desktop::DesktopHostServices services(config());
    services.sharePicture(shot());
    EXPECT_TRUE(logged("Image_Save.png"));
    // The missing source must be noticed before the pictures folder is created.
    EXPECT_FALSE(fs::exists(root_ / "Pictures"));
}

TEST_F(DesktopServicesTest, TheMakersPageGoesToTheOpenerAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes down the arguments it got.
    const fs::path opener = root_ / "opener.sh";
    const fs::path record = root_ / "record.txt";
    // "$#" records how many arguments came and "$@" what they were. The final mv makes the record
    // appear complete in one step, so the wait below can go by its existence alone.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string()
                          << ".tmp' && mv '" << record.string() << ".tmp' '" << record.string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    // Passed through a shell, this address would be cut at "&" and ";" and its touch would create
    // "pwned". It has no space, as that alone would get it refused.
    const std::string url =
        "https://example.org/apps?a=1&b=$(touch${IFS}" + (root_ / "pwned").string() + ");echo";
    auto c = config();
    c.moreAppsUrl = url;
    c.openerPath = opener.string();
    desktop::DesktopHostServices services(c);
    services.openMakerPage();
    // The opener runs detached: wait (a loaded machine may take a while) for what it wrote.
    for (int i = 0; i < 200 && !fs::exists(record); ++i) {
        // At most 200 waits of 50 ms, or 10 seconds; the loop ends as soon as the record exists.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A count of 1 followed by the unchanged address shows that nothing split or expanded it.
    EXPECT_EQ(slurp(record), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(root_ / "pwned"));
    EXPECT_TRUE(logged("opening"));
}

TEST_F(DesktopServicesTest, TheMakersPageOpensNothingWithoutAWebAddressOrAnOpener) {
    // Four addresses that must be refused although an opener is set, then a good address with no
    // opener. Each row names the part of the log line that gives its reason.
    const struct {
        const char* url;
        bool withOpener;
        const char* says;
    } cases[] = {
        {"", true, "no page"},
        {"file:///etc/passwd", true, "not an http(s) address"},
        {"--help", true, "not an http(s) address"},
        {"https://example.org/a b", true, "not an http(s) address"},
        {"https://example.org/", false, "no xdg-open"},
    };
    for (const auto& c : cases) {
        // Each case must log its own reason, not find the one left by the case before.
        lines_.clear();
        int launched = 0;
        auto services = config();
        services.moreAppsUrl = c.url;
        // This path is never run, because the launch function below takes over; it only has to be
        // non-empty.
        services.openerPath = c.withOpener ? "/usr/bin/xdg-open" : "";
        // Counts the launches and reports success. The count is read right after the call, so no
        // waiting for a background process is needed.
        services.launch = [&launched](const std::string&, const std::string&, std::string&) {
            ++launched;
            return true;
        };
        desktop::DesktopHostServices(services).openMakerPage();
        EXPECT_EQ(launched, 0) << c.url;
        EXPECT_TRUE(logged(c.says)) << c.url;
    }
}

TEST(DesktopServices, PicturesFolderFollowsXdg) {
    const fs::path home =
        fs::path(::testing::TempDir()) / ("belvia_home_" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // The variable has the highest rank of the three sources, so a value from the developer's
    // session would hide the other two.
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(desktop::picturesFolder(), (home / "Pictures").string());
    std::ofstream(home / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // With the file in place its entry replaces the default: "$HOME/Bilder" becomes the Bilder
    // folder under the home set above.
    EXPECT_EQ(desktop::picturesFolder(), (home / "Bilder").string());
    setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
    // The file still says Bilder here, so this shows that the variable wins.
    EXPECT_EQ(desktop::picturesFolder(), "/srv/pictures");
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(home);
}

}  // namespace
