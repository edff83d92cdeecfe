// Parsing and checking of scripted-run commands.
#include "platform/headless/script.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace headless {

namespace {

using Op = ScriptCommand::Op;

struct Spec {
    const char* name;
    Op op;
    int numbers;  // coordinates it takes
};

constexpr Spec kCommands[] = {
    {"wait", Op::Wait, 0},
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

// Longest wait whose frame count still fits an int.
constexpr double kLongestWait = INT_MAX / 60.0;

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
    return errno == 0 && *end == '\0' && value >= INT_MIN && value <= INT_MAX;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool endsWith(const std::string& text, const std::string& suffix) {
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
            if (!toNumber(args[0], seconds)) return "'" + args[0] + "' is not a number of seconds";
            if (seconds < 0) return "wait cannot go back in time (" + args[0] + " s)";
            if (seconds > kLongestWait) return "wait of " + args[0] + " s is too long";
            command.seconds = seconds;
            return {};
        }
        case Op::Key: {
            long code = 0;
            if (args.size() != 1) return "key needs one key code (key CODE, 6 is back)";
            if (!toInteger(args[0], code)) return "'" + args[0] + "' is not a whole key code";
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
                return name + " writes " + extension + " files: '" + rest + "'";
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
        if (!toNumber(args[static_cast<std::size_t>(i)], value))
            return "'" + args[static_cast<std::size_t>(i)] + "' is not a number";
        command.numbers.push_back(static_cast<float>(value));
    }
    if (spec.op == Op::Drag) {
        long moves = 0;
        if (!toInteger(args.back(), moves) || moves < 1)
            return "drag needs a whole number of moves of 1 or more, got '" + args.back() + "'";
        command.count = static_cast<int>(moves);
    }
    return {};
}

}  // namespace

Script parseScript(std::istream& in) {
    Script script;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        text = trim(text);
        if (text.empty()) continue;

        std::istringstream words(text);
        std::string name;
        words >> name;
        const Spec* spec = nullptr;
        for (const Spec& candidate : kCommands)
            if (name == candidate.name) spec = &candidate;
        if (!spec) {
            script.error =
                "line " + std::to_string(lineNumber) + ": unknown command '" + name + "'";
            return script;
        }
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        ScriptCommand command;
        command.op = spec->op;
        command.line = lineNumber;
        const std::string rest = trim(text.substr(name.size()));
        if (std::string wrong = parseArguments(*spec, args, rest, command); !wrong.empty()) {
            script.error = "line " + std::to_string(lineNumber) + ": " + wrong;
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    if (in.bad()) script.error = "line " + std::to_string(lineNumber + 1) + ": cannot be read";
    return script;
}

}  // namespace headless
