// Parsing and checking of scripted-run commands.
#include "platform/headless/script.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace headless {

namespace {

using Op = ScriptCommand::Op;

// One row per command word. `numbers` counts coordinates only: drag's trailing move count is not
// in it and is added in parseArguments.
struct Spec {
    const char* name;
    Op op;
    int numbers;  // coordinates it takes
};

constexpr Spec kCommands[] = {
    {"wait", Op::Wait, 0},
    {"settle", Op::Settle, 0},
    {"tap", Op::Tap, 2},
    {"down", Op::Down, 2},
    {"move", Op::Move, 2},
    {"up", Op::Up, 2},
    {"drag", Op::Drag, 4},
    {"key", Op::Key, 0},
    {"background", Op::Background, 0},
    {"foreground", Op::Foreground, 0},
    {"shot", Op::Shot, 0},
    {"dump", Op::Dump, 0},
};

// Bounds of what a session can sensibly ask for: an hour of game time per wait, a hundred
// thousand moves per drag, coordinates far off the 768 x 1024 design area but still plain floats.
constexpr double kLongestWait = 3600;
// How long `settle` waits when the script does not say.
constexpr double kSettleSeconds = 10;
constexpr long kMostMoves = 100000;
constexpr double kFarthest = 100000;
// Longest line read; a longer one is not a command of ours (and is not held in memory whole).
constexpr std::size_t kLongestLine = 4096;

// A word of the script for a message: at most 80 characters, so a huge bad token stays readable.
std::string quoted(const std::string& word) {
    // A longer word is cut to 77 characters plus "...", which makes exactly 80 between the quotes.
    constexpr std::size_t kLongest = 80;
    if (word.size() <= kLongest) return "'" + word + "'";
    return "'" + word.substr(0, kLongest - 3) + "...'";
}

// Accepts a word only if strtod used all of it, so "3x" is refused. errno is cleared first because
// strtod sets it on a range error but never resets it, and isfinite turns away "inf" and "nan",
// which strtod itself accepts.
bool toNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(value);
}

bool toInteger(const std::string& word, long& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(word.c_str(), &end, 10);
    // The int bounds matter where long is 64 bits: callers narrow the result to int, and this test
    // is what keeps that cast from changing the value.
    return errno == 0 && *end == '\0' && value >= INT_MIN && value <= INT_MAX;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // Strictly longer, so the suffix alone is refused: ".png" fails where "a.png" passes.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Fills `command` from the words after the command name; returns what is wrong, or "".
std::string parseArguments(const Spec& spec, const std::vector<std::string>& args,
                           const std::string& rest, ScriptCommand& command) {
    const std::string name = spec.name;
    switch (spec.op) {
        case Op::Wait: {
            if (args.size() != 1) return "wait needs one time in seconds (wait S)";
            double seconds = 0;
            if (!toNumber(args[0], seconds)) return quoted(args[0]) + " is not a number of seconds";
            if (seconds < 0) return "wait cannot go back in time (" + quoted(args[0]) + " s)";
            if (seconds > kLongestWait)
                return "wait of " + quoted(args[0]) + " s is more than an hour (3600 s)";
            command.seconds = seconds;
            return {};
        }
        case Op::Settle: {
            command.seconds = kSettleSeconds;
            if (args.empty()) return {};
            if (args.size() != 1) return "settle takes at most one time in seconds (settle [S])";
            double seconds = 0;
            if (!toNumber(args[0], seconds) || seconds < 0)
                return quoted(args[0]) + " is not a number of seconds";
            if (seconds > kLongestWait)
                return "settle of " + quoted(args[0]) + " s is more than an hour (3600 s)";
            command.seconds = seconds;
            return {};
        }
        case Op::Key: {
            long code = 0;
            if (args.size() != 1) return "key needs one key code (key CODE, 6 is back)";
            if (!toInteger(args[0], code)) return quoted(args[0]) + " is not a whole key code";
            command.count = static_cast<int>(code);
            return {};
        }
        case Op::Background:
        case Op::Foreground:
            if (!args.empty()) return name + " takes nothing after it";
            return {};
        case Op::Shot:
        case Op::Dump: {
            const std::string extension = spec.op == Op::Shot ? ".png" : ".json";
            if (rest.empty())
                return name + " needs a file name (" + name + " FILE" + extension + ")";
            if (!endsWith(rest, extension))
                return name + " writes " + extension + " files: " + quoted(rest);
            command.path = rest;
            return {};
        }
        default:
            break;
    }
    const std::size_t wanted = static_cast<std::size_t>(spec.numbers) + (spec.op == Op::Drag);
    const char* usage = spec.op == Op::Drag ? " (drag X1 Y1 X2 Y2 N)" : " (X Y)";
    if (args.size() != wanted)
        return name + " needs " + std::to_string(wanted) + " values" + usage + ", got " +
               std::to_string(args.size());
    for (int i = 0; i < spec.numbers; ++i) {
        double value = 0;
        const std::string& word = args[static_cast<std::size_t>(i)];
        if (!toNumber(word, value)) return quoted(word) + " is not a number";
        if (std::fabs(value) > kFarthest)
            return quoted(word) + " is too far off the screen (at most 100000 either way)";
        command.numbers.push_back(static_cast<float>(value));
    }
    if (spec.op == Op::Drag) {
        long moves = 0;
        if (!toInteger(args.back(), moves) || moves < 1)
            return "drag needs a whole number of moves of 1 or more, got " + quoted(args.back());
        if (moves > kMostMoves)
            return "drag of " + quoted(args.back()) + " moves is more than 100000";
        command.count = static_cast<int>(moves);
    }
    return {};
}

// Reads one line into `text` (without its line end), keeping at most kLongestLine characters.
// A line ends at LF, CR LF or a lone CR (editors of every system write scripts). False at the end
// of the input; `tooLong` tells a line that went past the limit.
bool readLine(std::istream& in, std::string& text, bool& tooLong) {
    text.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            if (buffer->sgetc() == '\n') buffer->sbumpc();
            return true;
        }
        if (text.size() == kLongestLine) {
            tooLong = true;
            return true;  // the rest of the line is never read: the script stops here
        }
        text.push_back(static_cast<char>(c));
    }
    return any;
}

}  // namespace

Script parseScript(std::istream& in) {
    Script script;
    std::string text;
    int lineNumber = 0;
    bool tooLong = false;
    while (readLine(in, text, tooLong)) {
        ++lineNumber;
        auto fail = [&](const std::string& wrong) {
            script.error = "line " + std::to_string(lineNumber) + ": " + wrong;
            return script;
        };
        if (tooLong) return fail("longer than " + std::to_string(kLongestLine) + " characters");
        // The system ends a file name at a NUL, and a number's reading stops there: refused, so
        // that no line plays as something other than it reads.
        if (const auto nul = text.find('\0'); nul != std::string::npos)
            return fail("a NUL byte at character " + std::to_string(nul + 1) +
                        " (a script is text)");
        // A byte-order mark some editors put at the start of a UTF-8 file.
        if (lineNumber == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        text = trim(text);
        if (text.empty()) continue;

        std::istringstream words(text);
        std::string name;
        words >> name;
        const Spec* spec = nullptr;
        for (const Spec& candidate : kCommands)
            if (name == candidate.name) spec = &candidate;
        if (!spec) return fail("unknown command " + quoted(name));
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        ScriptCommand command;
        command.op = spec->op;
        command.line = lineNumber;
        const std::string rest = trim(text.substr(name.size()));
        if (std::string wrong = parseArguments(*spec, args, rest, command); !wrong.empty())
            return fail(wrong);
        script.commands.push_back(std::move(command));
    }
    if (in.bad()) script.error = "line " + std::to_string(lineNumber + 1) + ": cannot be read";
    return script;
}

std::string scriptLine(const ScriptCommand& command) {
    std::string line;
    for (const Spec& spec : kCommands)
        if (spec.op == command.op) line = spec.name;
    char number[40];
    auto add = [&](const char* format, auto value) {
        std::snprintf(number, sizeof number, format, value);
        line += ' ';
        line += number;
    };
    switch (command.op) {
        case Op::Wait:
        case Op::Settle:
            add("%.17g", command.seconds);
            break;
        case Op::Key:
            add("%d", command.count);
            break;
        case Op::Shot:
        case Op::Dump:
            line += ' ' + command.path;
            break;
        default:
            for (float value : command.numbers) add("%.9g", static_cast<double>(value));
            if (command.op == Op::Drag) add("%d", command.count);
            break;
    }
    return line;
}

}  // namespace headless
