// The script player: each command as the host's input, clock, lifecycle, picture or dump call.
#include "platform/headless/script_player.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/headless/headless_host.h"
#include "platform/headless/tree_dump.h"

namespace headless {
namespace {

// Writes the running scene's tree; returns what went wrong, or nothing.
std::optional<std::string> writeDump(HeadlessHost& host, const std::string& path) {
    // Opening truncates, so an earlier dump at this path is gone even if the writing fails later.
    std::ofstream out(path, std::ios::trunc);
    if (!out) return "cannot write the dump " + path + ": " + std::strerror(errno);
    if (engine::Scene* scene = host.scene())
        out << dumpTree(*scene);
    else
        out << "null\n";
    // Buffered text may reach the disk only here. Closing before the check lets a late write error
    // show in the stream state; the destructor would drop it silently.
    out.close();
    if (!out) return "writing the dump " + path + " failed";
    return std::nullopt;
}

}  // namespace

bool playCommand(const ScriptCommand& command, HeadlessHost& host, const std::string& noPictures,
                 std::string* problem) {
    using Op = ScriptCommand::Op;
    // The cases below index these without a size check, so a command must carry what parseScript
    // stores: two numbers for tap, down, move and up, four for drag.
    const auto& n = command.numbers;
    switch (command.op) {
        case Op::Wait:
            host.advance(command.seconds);
            return true;
        case Op::Settle: {
            // An unsettled game counts as a failed command too, so playScript ends with status 1
            // for it just as for an unwritten file.
            if (host.settle(command.seconds)) return true;
            char busy[80];
            std::snprintf(busy, sizeof busy, "the game was still busy after %g s", command.seconds);
            // Settling fails for two reasons, told apart by whether the director still animates.
            // The text is copied into the caller's string, so the local buffer may go.
            if (problem)
                *problem = host.director().isAnimating()
                               ? busy
                               : "the game is in the background: nothing settles there";
            return false;
        }
        case Op::Tap:
            host.tap(n[0], n[1]);
            return true;
        case Op::Down:
            host.touchDown(n[0], n[1]);
            return true;
        case Op::Move:
            host.touchMove(n[0], n[1]);
            return true;
        case Op::Up:
            host.touchUp(n[0], n[1]);
            return true;
        case Op::Drag:
            host.drag(n[0], n[1], n[2], n[3], command.count);
            return true;
        case Op::Key:
            host.keyRelease(command.count);
            return true;
        case Op::Background:
            host.background();
            return true;
        case Op::Foreground:
            host.foreground();
            return true;
        case Op::Shot: {
            // One string serves both reasons: a preset one skips the capture through the short
            // circuit, otherwise capture fills it in.
            std::string why = noPictures;
            if (why.empty() && host.capture(command.path, &why)) return true;
            if (problem) *problem = "shot " + command.path + " failed: " + why;
            return false;
        }
        case Op::Dump:
            // An empty optional means the dump was written; a value is the message to pass on.
            if (auto wrong = writeDump(host, command.path)) {
                if (problem) *problem = *wrong;
                return false;
            }
            return true;
    }
    // Every listed operation returns inside the switch; only a value outside the enumeration gets
    // here.
    return true;
}

int playScript(const Script& script, HeadlessHost& host, const std::string& noPictures,
               const std::string& scriptName, const std::function<bool()>& stop) {
    int status = 0;
    for (const auto& command : script.commands) {
        // Asked before each command, so a game that ends during the last one prints no notice.
        // Ending early leaves the status as it stands.
        if (host.ended()) {
            std::fprintf(stderr,
                         "%s: line %d: the game has ended; the rest of the script is not run\n",
                         scriptName.c_str(), command.line);
            break;
        }
        // Fresh for each command, so one message cannot leak into the next report.
        std::string problem;
        if (!playCommand(command, host, noPictures, &problem)) {
            std::fprintf(stderr, "%s: line %d: %s\n", scriptName.c_str(), command.line,
                         problem.c_str());
            // A failure is remembered but does not stop the run: later commands still play, and
            // nothing sets the status back to 0.
            status = 1;
        }
        // Asked after failed commands too. The first test matters because calling an empty
        // std::function throws.
        if (stop && stop()) {
            std::fprintf(stderr, "%s: line %d: stopped here; the rest of the script is not run\n",
                         scriptName.c_str(), command.line);
            break;
        }
    }
    return status;
}

}  // namespace headless
