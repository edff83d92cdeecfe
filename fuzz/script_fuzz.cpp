// Fuzz target: the script reader. Every message is short (bad words are quoted at most 80
// characters) and every command it reads is written back as a line that reads as the same command.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/headless/script.h"

namespace {

headless::Script parse(const std::string& text) {
    std::istringstream in(text);
    return headless::parseScript(in);
}

bool same(const headless::ScriptCommand& a, const headless::ScriptCommand& b) {
    return a.op == b.op && a.numbers == b.numbers && a.seconds == b.seconds && a.count == b.count &&
           a.path == b.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const headless::Script script = parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.ok()) {
        if (script.error.size() > 300) std::abort();
        return 0;
    }
    for (const headless::ScriptCommand& command : script.commands) {
        const headless::Script again = parse(headless::scriptLine(command));
        if (!again.ok() || again.commands.size() != 1 || !same(command, again.commands[0]))
            std::abort();
    }
    return 0;
}
