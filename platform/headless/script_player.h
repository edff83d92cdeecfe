// Playing checked script commands against a booted headless host (scripted runs, benchmarks that
// replay the project's scripts, the monkey's own commands).
#pragma once

#include <functional>
#include <string>

#include "platform/headless/script.h"

namespace headless {

class HeadlessHost;

// Plays one command. `noPictures`, when not empty, is why shots fail. False, with what went wrong
// in `problem`, when a shot or a dump could not be written.
bool playCommand(const ScriptCommand& command, HeadlessHost& host, const std::string& noPictures,
                 std::string* problem);

// Plays the commands in order until the game asks to end, or `stop` (when given) says so after
// a command; each problem is said on stderr as "scriptName: line N: what". Returns 0, or 1 when a
// picture or a dump could not be written.
int playScript(const Script& script, HeadlessHost& host, const std::string& noPictures,
               const std::string& scriptName = "script",
               const std::function<bool()>& stop = nullptr);

}  // namespace headless
