// Parsing the desktop game's command line.
#include "platform/desktop/desktop_options.h"

#include <charconv>
#include <string>

#include "shared/layout.h"

namespace desktop {
namespace {

// Turns the argument list into a ParseResult in two passes. The first looks only for the flags
// that hand the run to the headless host; the second walks left to right, pulls in the next
// argument for flags that take a value, and stops at the first problem or help request.
// wholeNumber() and parseFrameSize() read numbers strictly, and a repeated flag keeps its last
// value. Callers check headless, help and error before using the options.
template <class T>
std::optional<T> wholeNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The text must be non-empty, fit T and be used up to its end: 12x stops at the x and is
    // refused, and 300000000000 overflows an int. from_chars takes no leading plus or space, nor a
    // minus when T is unsigned.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

bool isHeadlessFlag(const std::string& arg) {
    return arg == "--headless" || arg == "--script" || arg == "--trace";
}

}  // namespace

std::optional<engine::Size> parseFrameSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    // 640x960 splits at index 3 into 640 and 960. For 640x960x2 the second half is 960x2, which
    // wholeNumber() refuses.
    const auto width = wholeNumber<int>(text.substr(0, cross));
    const auto height = wholeNumber<int>(text.substr(cross + 1));
    constexpr int kLargest = 16384;
    // A minus sign parses for int, so the lower bound is what rejects -640. Whole numbers up to
    // the upper bound convert to float exactly.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) {
        return std::nullopt;
    }
    return engine::Size(static_cast<float>(*width), static_cast<float>(*height));
}

ParseResult parseDesktopOptions(const std::vector<std::string>& args) {
    ParseResult result;
    DesktopOptions& options = result.options;
    // This pass comes before the real parse, which would report the headless flags as unknown
    // arguments.
    for (const std::string& arg : args) {
        if (isHeadlessFlag(arg)) {
            // The headless host reads the whole line itself, flags of its own included.
            options.headless = true;
            return result;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            result.help = true;
            return result;
        }
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (flag == "--report-settled") {
            options.reportSettled = true;
            continue;
        }
        const bool takesValue = flag == "--frame" || flag == "--assets" || flag == "--writable" ||
                                flag == "--seed" || flag == "--more-apps";
        if (!takesValue) {
            result.error = "unknown argument '" + flag + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = flag + " needs a value";
            return result;
        }
        // The increment consumes the value, so the loop does not read it again as a flag, even
        // when it starts with dashes.
        const std::string& value = args[++i];
        if (flag == "--frame") {
            const auto frame = parseFrameSize(value);
            if (!frame) {
                result.error =
                    "--frame wants WIDTHxHEIGHT in pixels (e.g. 640x960), not '" + value + "'";
                return result;
            }
            options.frame = *frame;
        } else if (flag == "--seed") {
            const auto seed = wholeNumber<std::uint64_t>(value);
            if (!seed) {
                result.error = "--seed wants a whole number, not '" + value + "'";
                return result;
            }
            options.seed = *seed;
        } else if (value.empty()) {
            // Only the folder and address flags get here; an empty --frame or --seed has already
            // failed with its own message. Empty is refused because in the options it means "not
            // given".
            result.error = flag + " needs a non-empty value";
            return result;
        } else if (flag == "--assets") {
            options.assetDir = value;
        } else if (flag == "--writable") {
            options.writableDir = value;
        } else {
            options.moreAppsUrl = value;
        }
    }
    return result;
}

const char* desktopUsage() {
    // Static, so the pointer from c_str() stays valid after the call. The sides are cast to int
    // because to_string would print a float with six decimals.
    static const std::string usage =
        "usage: belvia [--frame WxH] [--assets DIR] [--writable DIR] [--seed N]\n"
        "              [--more-apps URL] [--verbose] [--report-settled]\n"
        "       belvia --headless --script FILE [...]   (scripted run without a window)\n"
        "  --frame WxH      screen size the game starts with (default " +
        std::to_string(static_cast<int>(kDesignSize.width)) + "x" +
        std::to_string(static_cast<int>(kDesignSize.height)) +
        ")\n"
        "  --assets DIR     folder of the game's pictures, particles and sounds\n"
        "  --writable DIR   folder for the screenshot the game shares\n"
        "  --seed N         seed of the game's random numbers\n"
        "  --more-apps URL  page the settings panel's more-apps button opens\n"
        "                   (or set BELVIA_MORE_APPS_URL)\n"
        "  --verbose        the game's log on the terminal too (it always goes to\n"
        "                   $XDG_STATE_HOME/belvia/belvia.log, else\n"
        "                   ~/.local/state/belvia/belvia.log)\n"
        "  --report-settled on stdout, each time the game comes to rest after an input,\n"
        "                   'belvia: settled after N inputs' (for tests driving the window)\n";
    return usage.c_str();
}

}  // namespace desktop
