// The desktop command line and the window-to-design mapping.
#include "platform/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/sdl_window.h"

namespace {

using desktop::parseDesktopOptions;

TEST(DesktopOptions, ReadsEveryFlag) {
    const auto parsed = parseDesktopOptions(
        {"--frame", "640x1136", "--assets", "art", "--writable", "out", "--seed", "42",
         "--more-apps", "https://example.org/apps", "--verbose", "--report-settled"});
    // The checks below mean something only when the line was accepted, so an error ends the test
    // here.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.frame, engine::Size(640, 1136));
    EXPECT_EQ(parsed.options.assetDir, "art");
    EXPECT_EQ(parsed.options.writableDir, "out");
    // Asserted before the dereference below, which needs a value to be there.
    ASSERT_TRUE(parsed.options.seed.has_value());
    EXPECT_EQ(*parsed.options.seed, 42u);
    EXPECT_EQ(parsed.options.moreAppsUrl, "https://example.org/apps");
    EXPECT_TRUE(parsed.options.verbose);
    EXPECT_TRUE(parsed.options.reportSettled);
    EXPECT_FALSE(parsed.options.headless);
}

TEST(DesktopOptions, DefaultsToThePortraitDesignFrame) {
    const auto parsed = parseDesktopOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.frame, engine::Size(768, 1024));
    // No seed is an empty optional, which stays distinct from a given seed of 0.
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_FALSE(parsed.options.verbose);
    EXPECT_FALSE(parsed.options.reportSettled);
}

TEST(DesktopOptions, HeadlessFlagsHandTheWholeLineOver) {
    // Flags the desktop does not know (the script's) are the headless host's business.
    for (const char* flag : {"--headless", "--script", "--trace"}) {
        // The handover must work with a desktop flag in front and with words behind that the
        // desktop would not know, such as "--dump".
        const auto parsed = parseDesktopOptions({"--frame", "1x1", flag, "run.txt", "--dump"});
        EXPECT_TRUE(parsed.options.headless) << flag;
        EXPECT_EQ(parsed.error, "") << flag;
    }
}

TEST(DesktopOptions, BadLinesNameWhatIsWrong) {
    // Each row pairs a bad line with text its error must contain: a zero, negative, oversized or
    // three-part frame, a seed with letters or a sign, a missing value. An empty value has nothing
    // to quote, so that row expects the flag's name.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--frame", "768"}, "768"},
        {{"--frame", "0x1024"}, "0x1024"},
        {{"--frame", "768x1024x3"}, "768x1024x3"},
        {{"--frame", "-768x1024"}, "-768x1024"},
        {{"--frame", "20000x100"}, "20000x100"},
        {{"--seed", "12ab"}, "12ab"},
        {{"--seed", "-1"}, "-1"},
        {{"--assets"}, "--assets needs a value"},
        {{"--writable", ""}, "--writable"},
        {{"--fullscreen"}, "--fullscreen"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDesktopOptions(c.args);
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos)
            << c.args.back() << " gave: " << parsed.error;
    }
}

TEST(WindowMapping, TooLargeFramesShrinkKeepingTheirShape) {
    // Height is the tighter side: 800 / 1024 = 0.78125, and 768 * 0.78125 = 600.
    EXPECT_EQ(desktop::fittedWindowSize({768, 1024}, {1280, 800}), engine::Size(600, 800));
    // A frame that already fits keeps its size; it is not enlarged to fill the 1280 high space.
    EXPECT_EQ(desktop::fittedWindowSize({768, 1024}, {1024, 1280}), engine::Size(768, 1024));
    // Width is the tighter side: 640 * 800 / 1136 = 450.7, which is cut to 450, not rounded up.
    EXPECT_EQ(desktop::fittedWindowSize({1136, 640}, {800, 1000}), engine::Size(800, 450));
}

}  // namespace
