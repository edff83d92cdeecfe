// The desktop game's command line: belvia [--frame WxH] [--assets DIR] [--writable DIR]
// [--seed N] [--more-apps URL] [--verbose] [--report-settled]; --headless, --script and --trace
// hand the whole line to the headless host instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "shared/layout.h"

namespace desktop {

struct DesktopOptions {
    engine::Size frame = kDesignSize;   // the screen size start-up reads (device flags)
    std::string assetDir;               // empty: the built-in fallback
    std::string writableDir;            // empty: the user's data folder for the game
    std::optional<std::uint64_t> seed;  // none: a fresh seed each launch
    std::string moreAppsUrl;            // empty: the environment's BELVIA_MORE_APPS_URL, if any
    bool verbose = false;               // the whole log on the terminal too, not only in its file
    bool reportSettled = false;         // "belvia: settled after N inputs" lines on stdout
    bool headless = false;              // hand over to the headless host
};

struct ParseResult {
    DesktopOptions options;
    std::string error;  // empty when the line was good
    bool help = false;  // --help was asked for
};

// Reads the arguments after the program name. Unknown flags and bad values are errors naming them.
ParseResult parseDesktopOptions(const std::vector<std::string>& args);

// "WxH" with both sides whole numbers from 1 to 16384; nothing otherwise.
std::optional<engine::Size> parseFrameSize(const std::string& text);

// The usage text printed for --help and after an error.
const char* desktopUsage();

}  // namespace desktop
