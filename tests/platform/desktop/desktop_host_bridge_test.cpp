// The desktop's host calls: lookups by class, method and signature, and the services behind
// "shareImage" and "Show_MoreApps".
#include "platform/desktop/desktop_host_bridge.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "platform/desktop/desktop_services.h"

namespace {
namespace fs = std::filesystem;

// Drives the desktop host bridge as the game does, looking a method up by class, name and
// signature, calling it and releasing the result. The fixture gives each test its own folder tree
// and collects the log, since the calls return nothing and their effects show only as files and
// log lines. Sharing is checked through the copies in the pictures folder, also under a file-size
// limit, and the maker's page through shell scripts that take the opener's place. The last test
// covers the choice of the pictures folder and needs no bridge.
constexpr const char* kClass = "org/belvia/test/Activity";

// Gives "" for a file that cannot be opened, so a missing file fails the caller's comparison and
// not the read.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopBridge : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        root_ = fs::path(::testing::TempDir()) /
                ("belvia_bridge_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was killed may have left a folder under the same process id.
        fs::remove_all(root_);
        fs::create_directories(root_ / "writable");
        // The sink holds a pointer to this fixture, so TearDown must put the previous one back
        // before the fixture is destroyed.
        previous_ =
            engine::setLogSink([this](const engine::LogRecord& r) { lines_.push_back(r.text); });
    }
    void TearDown() override {
        engine::setLogSink(previous_);
        fs::remove_all(root_);
    }
    desktop::DesktopServicesConfig config() const {
        // The Pictures folder is named here but not created, so a test can tell from its existence
        // whether the bridge made it.
        return {(root_ / "writable").string() + "/", (root_ / "Pictures").string(), "", ""};
    }
    // Looks the method up and calls it as the game's host calls do; false when not found.
    static bool call(engine::HostBridge& bridge, const char* cls, const char* method,
                     const char* signature = "()V") {
        engine::StaticMethodInfo info;
        // Returns before the call when the lookup fails, so false means that nothing was run and
        // there is nothing to release.
        if (!bridge.getStaticMethodInfo(info, cls, method, signature)) return false;
        bridge.callStaticVoidMethod(info);
        bridge.deleteLocalRef(info);
        return true;
    }
    // Matches a part of a line, anywhere in what was logged since SetUp or since the test last
    // cleared lines_.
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

TEST_F(DesktopBridge, FindsOnlyItsOwnClassesVoidMethods) {
    desktop::DesktopHostBridge bridge(kClass, config());
    for (const char* method :
         {"shareImage", "Show_MoreApps", "displayInterstitial", "showAd", "hideAd"}) {
        engine::StaticMethodInfo info;
        EXPECT_TRUE(bridge.getStaticMethodInfo(info, kClass, method, "()V")) << method;
        EXPECT_EQ(info.className, kClass);
        EXPECT_EQ(info.methodName, method);
        bridge.deleteLocalRef(info);
    }
    // One fresh info serves all four failing lookups: wrong class, wrong signature, unknown method
    // and null name. Its methodId must still be null after the last of them.
    engine::StaticMethodInfo info;
    EXPECT_FALSE(bridge.getStaticMethodInfo(info, "org/other/Activity", "shareImage", "()V"));
    EXPECT_FALSE(bridge.getStaticMethodInfo(info, kClass, "shareImage", "(I)V"));
    EXPECT_FALSE(bridge.getStaticMethodInfo(info, kClass, "launchRockets", "()V"));
    EXPECT_FALSE(bridge.getStaticMethodInfo(info, kClass, nullptr, "()V"));
    EXPECT_EQ(info.methodId, nullptr);
}

TEST_F(DesktopBridge, InterstitialAndBannerCallsOnlyLog) {
    desktop::DesktopHostBridge bridge(kClass, config());
    ASSERT_TRUE(call(bridge, kClass, "displayInterstitial"));
    ASSERT_TRUE(call(bridge, kClass, "showAd"));
    ASSERT_TRUE(call(bridge, kClass, "hideAd"));
    EXPECT_TRUE(logged("displayInterstitial"));
    EXPECT_TRUE(logged("showAd"));
    EXPECT_TRUE(logged("hideAd"));
}

TEST_F(DesktopBridge, ShareImageCopiesTheScreenshotUnderAFreshTimestampedName) {
    // The temporary stream closes at the end of the statement, so the whole screenshot is on disk
    // before the bridge copies it.
    std::ofstream(root_ / "writable" / "Image_Save.png", std::ios::binary) << "not really a png";
    desktop::DesktopHostBridge bridge(kClass, config());
    ASSERT_TRUE(call(bridge, kClass, "shareImage"));
    ASSERT_TRUE(call(bridge, kClass, "shareImage"));  // same second: a second name, no overwrite
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(root_ / "Pictures"))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 2u);
    for (const auto& file : saved) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(file.filename().string().rfind("belvia-", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".png");
        EXPECT_EQ(slurp(file), "not really a png");
        EXPECT_TRUE(logged(file.string())) << "the log says where it went";
    }
}

// A file-size limit cuts the copy short as a full disk does: no picture is left, empty or cut,
// and the log gives the system's reason.
TEST_F(DesktopBridge, ShareImageOnAFullDiskLeavesNoPictureAndSaysWhy) {
    std::ofstream(root_ / "writable" / "Image_Save.png", std::ios::binary)
        << std::string(5000, 'p');
    // Made beforehand because fs::is_empty throws on a folder that does not exist.
    fs::create_directories(root_ / "Pictures");
    desktop::DesktopHostBridge bridge(kClass, config());
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, the "File too large" expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The 5000-byte screenshot cannot fit in 1000 bytes. Only the soft limit is lowered, because
    // an ordinary process may raise that again but not a lowered hard limit.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and asserted only after the limit and the signal are restored: a failing
    // ASSERT returns at once and would leave both changed for later tests.
    const bool found = call(bridge, kClass, "shareImage");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::is_empty(root_ / "Pictures"));
    // The message is checked in two parts because the timestamp in the file name between them is
    // not known here.
    EXPECT_TRUE(logged("the picture was not shared: cannot write " + (root_ / "Pictures").string() +
                       "/belvia-"));
    EXPECT_TRUE(logged(".png: File too large")) << (lines_.empty() ? "" : lines_.back());
}

TEST_F(DesktopBridge, ShareImageWithoutAScreenshotSaysSo) {
    desktop::DesktopHostBridge bridge(kClass, config());
    ASSERT_TRUE(call(bridge, kClass, "shareImage"));
    EXPECT_TRUE(logged("Image_Save.png"));
    // With nothing to copy, not even the folder is created.
    EXPECT_FALSE(fs::exists(root_ / "Pictures"));
}

TEST_F(DesktopBridge, MoreAppsHandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes down the arguments it got.
    const fs::path opener = root_ / "opener.sh";
    const fs::path record = root_ / "record.txt";
    // The script writes the argument count and then each argument on its own line. It fills a .tmp
    // file and renames it, so the loop below never finds a half-written record.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string()
                          << ".tmp' && mv '" << record.string() << ".tmp' '" << record.string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    // A shell would run the touch in this address and create "pwned". ${IFS} stands in for the
    // space, since an address with a real space is refused before the opener is reached.
    const std::string url =
        "https://example.org/apps?a=1&b=$(touch${IFS}" + (root_ / "pwned").string() + ");echo";
    auto services = config();
    services.moreAppsUrl = url;
    services.openerPath = opener.string();
    desktop::DesktopHostBridge bridge(kClass, services);
    ASSERT_TRUE(call(bridge, kClass, "Show_MoreApps"));
    // The opener runs on its own after the call returns, so this polls for up to 100 times 50 ms,
    // or 5 seconds.
    for (int i = 0; i < 100 && !fs::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The leading 1 is the argument count: the address arrived whole, not split at "&", ";" or
    // "$".
    EXPECT_EQ(slurp(record), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(root_ / "pwned"));
    EXPECT_TRUE(logged("opening"));
}

TEST_F(DesktopBridge, MoreAppsOpensNothingWithoutAWebAddressOrAnOpener) {
    const fs::path marker = root_ / "opened";
    const fs::path opener = root_ / "opener.sh";
    std::ofstream(opener) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    // The first four cases have a working opener, so only the address can stop them; the last has
    // a good address and no opener. "--help" is there because an opener would read it as an
    // option.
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
        // Without this, the reason logged for an earlier case could satisfy the check of a later
        // one.
        lines_.clear();
        auto services = config();
        services.moreAppsUrl = c.url;
        services.openerPath = c.withOpener ? opener.string() : "";
        desktop::DesktopHostBridge bridge(kClass, services);
        ASSERT_TRUE(call(bridge, kClass, "Show_MoreApps"));
        EXPECT_TRUE(logged(c.says)) << c.url;
    }
    // An opener started by mistake would run in the background, so it gets time to leave its
    // marker before the check. One wait covers all five cases.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(marker));
}

TEST(DesktopServices, PicturesFolderFollowsXdg) {
    const fs::path home =
        fs::path(::testing::TempDir()) / ("belvia_home_" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // An inherited value would win over both the default and the file checked below.
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(desktop::picturesFolder(), (home / "Pictures").string());
    std::ofstream(home / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The file is read on this second call, so the earlier answer was not cached; its comment line
    // is skipped and $HOME is expanded.
    EXPECT_EQ(desktop::picturesFolder(), (home / "Bilder").string());
    // The variable outranks the file, which still names Bilder, and the path is returned although
    // this test never creates it.
    setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
    EXPECT_EQ(desktop::picturesFolder(), "/srv/pictures");
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(home);
}

}  // namespace
