// Scripts of scripted runs: parsed and checked as a whole before anything runs, so a typo on the
// last line does not play the lines before it.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace headless {

struct ScriptCommand {
    enum class Op {
        Wait,
        Settle,
        Tap,
        Down,
        Move,
        Up,
        Drag,
        Key,
        Background,
        Foreground,
        Shot,
        Dump
    };
    Op op = Op::Wait;
    int line = 0;                // 1-based line of the script
    std::vector<float> numbers;  // coordinates (x y, or x1 y1 x2 y2)
    double seconds = 0;          // wait; settle: the most it waits
    int count = 0;               // drag: moves; key: the key code
    std::string path;            // shot, dump: the file as written
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: what is wrong" for the first bad line; empty when all are good
    bool ok() const { return error.empty(); }
};

// Reads every line: `#` starts a comment, blank lines are skipped, words are separated by spaces
// or tabs; a file name is the rest of the line. A line ends at LF, CR LF or a lone CR; a NUL byte
// anywhere is refused (`line N: a NUL byte at character C ...`).
Script parseScript(std::istream& in);

// The command as one script line (no newline) that parseScript reads back as the same command:
// numbers are written with every digit they need.
std::string scriptLine(const ScriptCommand& command);

}  // namespace headless
