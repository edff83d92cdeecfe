// The scripted run behind `belvia --headless`: reads the options and the script, checks every line,
// boots the game in a headless host and plays the script, writing the trace as it goes.
#include "platform/headless/headless_cli.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/pictures/texture.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/monkey.h"
#include "platform/headless/picture_renderer.h"
#include "platform/headless/script.h"
#include "platform/headless/trace.h"
#include "shared/layout.h"

namespace headless {
namespace {

// Turns the command line into one CliOptions, which is then read by either a monkey run or a
// scripted run, and answers with the process's exit status. The parsing and checking helpers
// return the text of what is wrong, or nothing; runHeadless prints that text and returns 2 before
// the game starts. In a scripted run the order matters: the outputs are compared with the script
// before the trace file is truncated. One listener on the host then feeds both the trace and the
// count of warnings that --strict acts on. The files are listed last, once the trace is closed.
constexpr int kUsageError = 2;
// Kept apart from 1 (the run failed) and 2 (the run was refused). kUsage spells this number out in
// its text, so the two have to change together.
constexpr int kStrictStop = 3;
constexpr const char* kUsage =
    "usage: belvia --headless --script FILE [--frame WxH] [--seed N] [--trace FILE]\n"
    "                         [--assets DIR] [--writable DIR] [--strict]\n"
    "       belvia --headless --monkey N [--seed S] [--frame WxH] [--fault-script FILE]\n"
    "                         [--assets DIR] [--writable DIR]\n"
    "Relative paths in the script and the options are from the current folder; the run ends by\n"
    "naming the files it wrote and where. The engine's warnings are said on stderr; --strict\n"
    "ends the run at the first one, with exit status 3.\n";

// An empty string means the option was not given, which is why parseOptions refuses empty values.
// The seed serves both modes: it goes to the monkey in a monkey run and to the host in a scripted
// one.
struct CliOptions {
    std::string script, trace, assets, writable;
    std::string faultScript = "monkey-fault.txt";
    engine::Size frame = kDesignSize;
    std::uint64_t seed = 1;
    std::uint64_t monkey = 0;  // commands for the monkey; 0: a scripted run
    bool help = false;
    bool strict = false;  // the first warning ends the run
};

// Splits at the first 'x': "640x960" gives 640 and 960, while "640x960x2" fails because its second
// part, "960x2", is not all digits. The frame may be partly written when this returns false, so
// its value counts only on true.
bool parseFrame(const std::string& text, engine::Size& frame) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto dimension = [](const std::string& part, float& out) {
        // Five digits at most keep strtol far from overflow (99999 at worst); the range check
        // below then narrows that to 1..16384. The digits-only test also refuses the signs and
        // leading spaces strtol would accept.
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != part.npos)
            return false;
        const long value = std::strtol(part.c_str(), nullptr, 10);
        out = static_cast<float>(value);
        return value >= 1 && value <= 16384;
    };
    return dimension(text.substr(0, x), frame.width) && dimension(text.substr(x + 1), frame.height);
}

// The digits-only test comes first because strtoull takes "-1" and wraps it round to a huge
// number. A value too large for 64 bits shows only in errno, hence the reset before the call:
// 18446744073709551615 passes, one more fails. Also used for the monkey's command count.
bool parseSeed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    seed = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

// Fills `options`; returns what is wrong with the command line, or nothing.
std::optional<std::string> parseOptions(int argc, char** argv, CliOptions& options) {
    // Holds names without their values, so "--seed=1 --seed 2" is caught as a repeat. --headless
    // and --help never get this far and may be repeated.
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i], value;
        if (name == "--headless") continue;
        if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a mistake elsewhere on the line is still reported
            // instead of the usage text being printed with status 0.
            options.help = true;
            continue;
        }
        const auto equals = name.find('=');
        // Only words starting with "--" are split, and only at the first '=': "--trace=a=b" gives
        // the name "--trace" and the value "a=b". A bare "a=b" stays whole for the unknown option
        // message.
        const bool inlineValue = name.rfind("--", 0) == 0 && equals != name.npos;
        if (inlineValue) {
            value = name.substr(equals + 1);
            name.erase(equals);
        }
        // A second value would silently win over the first: which one was meant is not ours to
        // guess.
        if (!given.insert(name).second) return name + " is given twice";
        if (name == "--strict") {
            if (inlineValue) return std::string("--strict takes no value");
            options.strict = true;
            continue;
        }
        // An option that takes a value must be named both here and in the chain below. Named only
        // in the chain, its separate form ("--name value") would leave the value empty and be
        // refused. An unknown name takes no value here, so the message is about the name itself.
        if (!inlineValue && (name == "--script" || name == "--frame" || name == "--seed" ||
                             name == "--trace" || name == "--assets" || name == "--writable" ||
                             name == "--monkey" || name == "--fault-script")) {
            if (i + 1 >= argc) return name + " needs a value";
            value = argv[++i];
        }
        if (name == "--script")
            options.script = value;
        else if (name == "--trace")
            options.trace = value;
        else if (name == "--assets")
            options.assets = value;
        else if (name == "--writable")
            options.writable = value;
        else if (name == "--fault-script")
            options.faultScript = value;
        else if (name == "--monkey") {
            // Zero is refused because options.monkey == 0 is what marks a scripted run.
            if (!parseSeed(value, options.monkey) || options.monkey == 0)
                return "--monkey wants a whole number of commands of 1 or more, not '" + value +
                       "'";
        } else if (name == "--frame") {
            if (!parseFrame(value, options.frame))
                return "--frame wants WIDTHxHEIGHT in pixels (e.g. 640x960), not '" + value + "'";
        } else if (name == "--seed") {
            if (!parseSeed(value, options.seed))
                return "--seed wants a whole number of 0 or more, not '" + value + "'";
        } else {
            return "unknown option '" + name + "'";
        }
        // Catches "--trace=" and an empty quoted argument for the options that store plain text.
        // The numeric ones have already refused an empty value with their own message.
        if (value.empty()) return name + " needs a value";
    }
    // The combinations are checked after the loop, so the order of the options on the command line
    // does not matter.
    if (options.monkey > 0 && !options.script.empty())
        return std::string("--monkey plays on its own: no --script with it");
    if (options.monkey > 0 && !options.trace.empty())
        return std::string("--monkey keeps no trace: it writes the script of a fault instead");
    if (options.monkey > 0 && options.strict)
        return std::string("--strict is for scripted runs: the monkey stops on its own checks");
    if (!options.help && options.monkey == 0 && options.script.empty())
        return std::string("--script FILE (or --monkey N) is required");
    return std::nullopt;
}

// True when `folder` holds something of the kinds the game loads: pictures, sounds, particle
// descriptions or the atlas manifest. A folder without any (a wrong path, an empty folder, the
// source art) is not the game's assets, and a run on it would only draw missing pictures.
bool holdsGameAssets(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Looks at the folder's own entries only, not below them, and stops at the first match. A
    // folder that cannot be read sets the error and ends the loop, so it counts as holding
    // nothing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        const std::string extension = file.extension().string();
        if (extension == ".png" || extension == ".mp3" || extension == ".plist" ||
            file.filename() == engine::TextureCache::kManifest)
            return true;
    }
    return false;
}

// Checks the folders before anything runs; returns what is wrong, or nothing.
std::optional<std::string> checkFolders(const CliOptions& options) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!options.assets.empty() && !fs::is_directory(options.assets, error))
        return "no asset folder '" + options.assets + "'";
    if (!options.assets.empty() && !holdsGameAssets(options.assets))
        return "'" + options.assets + "' holds none of the game's assets (no pictures, sounds, " +
               "particle descriptions or " + engine::TextureCache::kManifest + ")";
    if (!options.writable.empty()) {
        // A missing writable folder is made, with its parents; one that already exists is no
        // error. This is the only check that changes the disk.
        fs::create_directories(options.writable, error);
        if (error || !fs::is_directory(options.writable))
            return "cannot use '" + options.writable + "' as the writable folder" +
                   (error ? ": " + error.message() : std::string());
    }
    return std::nullopt;
}

// True when `path` names the script file itself (an output there would overwrite the script).
bool isTheScript(const std::string& path, const std::string& script) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Compares the files themselves, so a symbolic or hard link to the script is recognised too.
    if (fs::equivalent(path, script, error)) return true;
    // The comparison above can fail when a file does not exist, as with an output not yet written.
    // The normalised paths are compared instead, where "out/../run.txt" and "run.txt" come out
    // equal if "out" exists. A path that cannot be resolved counts as a different file.
    const fs::path a = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path b = fs::weakly_canonical(script, error);
    return !error && a == b;
}

// Refuses outputs that would overwrite the script; returns what is wrong, or nothing.
std::optional<std::string> checkOutputs(const CliOptions& options, const Script& script) {
    if (!options.trace.empty() && isTheScript(options.trace, options.script))
        return "--trace " + options.trace + " is the script itself";
    for (const auto& command : script.commands) {
        if (command.path.empty() || !isTheScript(command.path, options.script)) continue;
        return "line " + std::to_string(command.line) + ": " +
               (command.op == ScriptCommand::Op::Shot ? "shot " : "dump ") + command.path +
               " would overwrite the script itself";
    }
    return std::nullopt;
}

// The monkey's run and its summary; 0 when no rule was broken, 1 when one was.
int monkeyRun(const CliOptions& options) {
    MonkeyOptions monkey;
    monkey.commands = options.monkey;
    monkey.seed = options.seed;
    monkey.frame = options.frame;
    monkey.assetRoot = options.assets;
    monkey.writablePath = options.writable;
    monkey.faultScript = options.faultScript;
    const MonkeyReport report = runMonkey(monkey);
    std::string screens;
    // Each name brings its own leading space, because the format below has none after "reached:".
    for (const std::string& screen : report.screensReached) screens += " " + screen;
    std::printf(
        "monkey: %llu commands (%llu touch events, %llu inputs of which %llu during slides), "
        "%llu launches, %llu scene changes, %.0f s of game time; screens reached:%s\n",
        static_cast<unsigned long long>(report.commands),
        static_cast<unsigned long long>(report.touches),
        static_cast<unsigned long long>(report.inputs),
        static_cast<unsigned long long>(report.inputsDuringSlides),
        static_cast<unsigned long long>(report.launches),
        static_cast<unsigned long long>(report.sceneChanges), report.gameSeconds, screens.c_str());
    if (report.ok()) return 0;
    // Two seeds are named: the monkey's own, which repeats the whole monkey run, and the game's at
    // the fault. The replay line uses the second, since a scripted run passes --seed straight to
    // the game's host.
    std::fprintf(stderr,
                 "monkey: fault at command %llu (monkey seed %llu, game seed %llu, frame %dx%d): "
                 "%s\nmonkey: replay with: belvia --headless --script %s --seed %llu --frame "
                 "%dx%d\n",
                 static_cast<unsigned long long>(report.faultCommand),
                 static_cast<unsigned long long>(options.seed),
                 static_cast<unsigned long long>(report.faultSeed),
                 static_cast<int>(options.frame.width), static_cast<int>(options.frame.height),
                 report.fault.c_str(), options.faultScript.c_str(),
                 static_cast<unsigned long long>(report.faultSeed),
                 static_cast<int>(options.frame.width), static_cast<int>(options.frame.height));
    return 1;
}

bool hasShot(const Script& script) {
    for (const auto& command : script.commands)
        if (command.op == ScriptCommand::Op::Shot) return true;
    return false;
}

// One line per folder the run wrote files into, so that a run started from anywhere says where
// its pictures, dumps and trace went. Only files that exist are named.
void reportWrittenFiles(const Script& script, const CliOptions& options) {
    std::vector<std::string> written;
    for (const auto& command : script.commands) {
        if (command.op == ScriptCommand::Op::Shot || command.op == ScriptCommand::Op::Dump)
            written.push_back(command.path);
    }
    if (!options.trace.empty()) written.push_back(options.trace);
    // A shared picture stays only in a writable folder of the caller's (else it goes with the run).
    if (!options.writable.empty()) written.push_back(options.writable + "/Image_Save.png");
    // A vector rather than a map, so that folders are listed in the order the script first names
    // them. Shots "out/a.png" and "out/b.png" run from /w become one line: "/w/out: a.png, b.png".
    std::vector<std::pair<std::string, std::vector<std::string>>> folders;
    for (const std::string& file : written) {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(file, ec);
        if (ec || !std::filesystem::is_regular_file(full, ec)) continue;
        const std::string folder = full.parent_path().string();
        const std::string name = full.filename().string();
        auto it = std::find_if(folders.begin(), folders.end(),
                               [&](const auto& entry) { return entry.first == folder; });
        if (it == folders.end()) {
            folders.push_back({folder, {}});
            // push_back may move the vector's storage, so the iterator has to be taken afresh
            // before it is used below.
            it = folders.end() - 1;
        }
        // A script may write the same file several times; it is named once.
        if (std::find(it->second.begin(), it->second.end(), name) == it->second.end())
            it->second.push_back(name);
    }
    for (const auto& [folder, names] : folders) {
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        std::printf("belvia --headless: wrote in %s: %s\n", folder.c_str(), list.c_str());
    }
}

}  // namespace
}  // namespace headless

int runHeadless(int argc, char** argv) {
    using namespace headless;
    CliOptions options;
    if (auto wrong = parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "belvia --headless: %s\n%s", wrong->c_str(), kUsage);
        return kUsageError;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.monkey > 0) {
        if (auto wrong = checkFolders(options)) {
            std::fprintf(stderr, "belvia --headless: %s\n", wrong->c_str());
            return kUsageError;
        }
        // Said first, so that even a crash leaves the way to replay it.
        std::fprintf(stderr,
                     "monkey: seed %llu, frame %dx%d; replay script: %s (removed when no rule "
                     "breaks)\n",
                     static_cast<unsigned long long>(options.seed),
                     static_cast<int>(options.frame.width), static_cast<int>(options.frame.height),
                     options.faultScript.c_str());
        return monkeyRun(options);
    }

    std::ifstream in(options.script);
    // Opening a folder as a stream can succeed on some platforms and only fail on reading, so it
    // is refused by name here.
    if (std::error_code ec; std::filesystem::is_directory(options.script, ec)) {
        std::fprintf(stderr, "belvia --headless: cannot read the script '%s': it is a folder\n",
                     options.script.c_str());
        return kUsageError;
    }
    if (!in) {
        std::fprintf(stderr, "belvia --headless: cannot read the script '%s': %s\n",
                     options.script.c_str(), std::strerror(errno));
        return kUsageError;
    }
    const Script script = parseScript(in);
    // The whole script is parsed before a host exists, so a mistake on its last line stops the run
    // before the first command plays.
    if (!script.ok()) {
        std::fprintf(stderr, "%s: %s\n", options.script.c_str(), script.error.c_str());
        return kUsageError;
    }
    if (auto wrong = checkOutputs(options, script)) {
        std::fprintf(stderr, "%s: %s\n", options.script.c_str(), wrong->c_str());
        return kUsageError;
    }
    // Comes after the script's own checks, so a bad script does not leave a new writable folder
    // behind.
    if (auto wrong = checkFolders(options)) {
        std::fprintf(stderr, "belvia --headless: %s\n", wrong->c_str());
        return kUsageError;
    }
    std::ofstream trace;
    if (!options.trace.empty()) {
        // Opened before the boot, so an unwritable path is refused before the game is played.
        // Opening empties the file, which is why checkOutputs must already have ruled out the
        // script itself.
        trace.open(options.trace, std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "belvia --headless: cannot write the trace '%s': %s\n",
                         options.trace.c_str(), std::strerror(errno));
            return kUsageError;
        }
    }

    // Only a script that takes pictures pays for a GL context.
    std::string noPictures;
    std::unique_ptr<engine::Renderer> renderer;
    // Without a renderer the run still goes ahead; the text in noPictures is handed to playScript
    // below. The host gets only a plain pointer, so the renderer is declared outside the host's
    // block and outlives it.
    if (hasShot(script)) renderer = makePictureRenderer(options.frame, noPictures);

    HostOptions hostOptions;
    hostOptions.frame = options.frame;
    hostOptions.seed = options.seed;
    hostOptions.assetRoot = options.assets;
    hostOptions.writablePath = options.writable;
    hostOptions.renderer = renderer.get();
    hostOptions.drawPolicy = engine::DrawPolicy::CapturesOnly;
    // Nothing reads the events back: the trace streams them to its file as they happen.
    hostOptions.eventLimit = 0;
    int status = 0;
    {
        HeadlessHost host(hostOptions);
        // Warnings (a missing or broken asset, a refused line) are said where a script or CI
        // sees them, not only in the trace.
        int warnings = 0;
        // Set before bootGame, so that warnings during start-up are traced and counted too. Every
        // event goes to the trace; only log events of Warning or above go on to the count.
        host.setEventListener([&](const HostEvent& event) {
            if (trace.is_open()) trace << traceLine(event) << '\n';
            if (event.kind != HostEvent::Kind::Log ||
                event.log.priority < engine::LogPriority::Warning)
                return;
            ++warnings;
            std::fprintf(stderr, "belvia --headless: warning: %s\n", event.log.text.c_str());
        });
        const bool booted = host.bootGame();
        // Reads the live count each time it is called, so playScript can ask it during the run. A
        // warning during the boot already makes it true, and then the script is not started.
        const auto strictStop = [&] { return options.strict && warnings > 0; };
        if (!booted) {
            std::fprintf(stderr, "belvia --headless: the game did not start\n");
            status = 1;
        } else if (!strictStop()) {
            status = playScript(script, host, renderer ? std::string() : noPictures, options.script,
                                strictStop);
        }
        // Overrides whatever status came before, including the 1 of a failed boot.
        if (strictStop()) {
            std::fprintf(stderr,
                         "belvia --headless: --strict: the run ends on its first warning\n");
            status = kStrictStop;
        }
        // The listener refers to `warnings`, which is destroyed before the host because it was
        // declared after it. Detaching it keeps events during the host's destruction from reaching
        // a dead variable.
        host.setEventListener(nullptr);
    }
    if (trace.is_open()) {
        // Buffered lines are written out at the close, so a full disk may show only now. Such a
        // failure gives status 1 even after a strict stop.
        trace.close();
        if (!trace) {
            std::fprintf(stderr, "belvia --headless: writing the trace '%s' failed\n",
                         options.trace.c_str());
            status = 1;
        }
    }
    // Runs after failed and stopped runs as well, and after the close, so the trace is complete
    // when it is named.
    reportWrittenFiles(script, options);
    return status;
}
