// Desktop host services: XDG pictures folder, timestamped copies, launching the URL opener.
#include "platform/desktop/desktop_services.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/base/whole_file.h"

namespace desktop {
namespace fs = std::filesystem;
namespace {

// Works out where the desktop keeps things and does the two host jobs of copying a picture and
// starting the URL opener. Folder lookups try their own variable first and fall back on HOME, with
// an empty string meaning unknown. copyIntoFolder() refuses an empty folder, takes a free name
// from timestampedPictureName() and leaves the write to the engine; launchOpener() forks twice so
// that the opener runs on its own. Both describe a failure in error.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables look alike to callers, and a std::string is never built from a
    // null pointer.
    return value != nullptr ? value : "";
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file ("$HOME/Pictures" style), expanded.
std::string picturesFromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // The key must start the line, so an entry commented out with # is passed over. The first
        // match decides the result, even if its value is then rejected.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // With home as /home/me, "$HOME/Pictures" loses its first five characters and becomes
        // /home/me/Pictures.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The file only ever names absolute folders; anything else is not trusted.
        return !value.empty() && value.front() == '/' ? value : "";
    }
    return "";
}

}  // namespace

std::string gameFolder(const char* variable, const char* underHome) {
    const std::string base = environment(variable);
    // A relative value is treated as if it were unset, and the lookup goes on to HOME.
    if (!base.empty() && base.front() == '/') return base + "/belvia";
    const std::string home = environment("HOME");
    return home.empty() ? "" : home + "/" + underHome + "/belvia";
}

std::string picturesFolder() {
    const std::string fromEnvironment = environment("XDG_PICTURES_DIR");
    if (!fromEnvironment.empty()) return fromEnvironment;
    const std::string home = environment("HOME");
    if (home.empty()) return "";
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    const std::string fromFile = picturesFromUserDirs(config + "/user-dirs.dirs", home);
    // A missing user-dirs.dirs, or one without a usable entry, gives an empty string and so ends
    // at ~/Pictures.
    return !fromFile.empty() ? fromFile : home + "/Pictures";
}

std::string timestampedPictureName(const std::string& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = fs::path(folder) / ("belvia-" + std::string(stamp));
    std::error_code ignored;
    fs::path candidate = base.string() + ".png";
    // Pictures shared within the same second get -2, -3 and so on. With an error code, exists()
    // returns false when it cannot tell, so the loop ends there instead of throwing.
    for (int n = 2; fs::exists(candidate, ignored); ++n) {
        candidate = base.string() + "-" + std::to_string(n) + ".png";
    }
    return candidate.string();
}

std::string copyIntoFolder(const std::string& source, const std::string& folder, std::time_t when,
                           std::string& error) {
    std::error_code code;
    if (!fs::is_regular_file(source, code)) {
        error = "there is no picture at " + source;
        return "";
    }
    if (folder.empty()) {
        error = "no pictures folder is known (HOME is not set)";
        return "";
    }
    fs::create_directories(folder, code);
    // create_directories() also returns false for a folder that already exists, so only the error
    // code tells a failure.
    if (code) {
        error = "cannot make the folder " + folder + ": " + code.message();
        return "";
    }
    std::ifstream in(source, std::ios::binary);
    // istreambuf_iterator reads raw bytes without skipping whitespace, which binary data needs.
    // Reading no bytes at all counts as a failure, so an empty picture is not copied.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (in.bad() || bytes.empty()) {
        error = "cannot read the picture at " + source;
        return "";
    }
    const std::string target = timestampedPictureName(folder, when);
    // Whole or not at all (a full disk leaves no empty picture behind), and never over a file:
    // if the name was taken meanwhile, the copy fails rather than replace it.
    if (!engine::writeWholeFile(target, bytes, engine::ExistingFile::Keep, error)) return "";
    return target;
}

bool isWebAddress(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!scheme) return false;
    // Unsigned matters here: in a signed char a UTF-8 byte such as 0xC3 is negative and would fail
    // the control character test.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;  // no spaces or control characters
    }
    return true;
}

std::string findOnPath(const std::string& program) {
    if (program.empty()) return "";
    // A name with a slash is already a path, so it is checked as given and PATH is not searched.
    if (program.find('/') != std::string::npos) {
        return access(program.c_str(), X_OK) == 0 ? program : "";
    }
    const std::string path = environment("PATH");
    std::size_t start = 0;
    // For "/bin:/usr/bin", 13 characters long, start goes 0, 5, 14 and the loop ends after the
    // last entry. Empty entries are skipped, not taken as the current folder.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = path.substr(start, end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return "";
}

bool launchOpener(const std::string& openerPath, const std::string& url, std::string& error) {
    // Everything the children need is made before fork: after it only fork, exec and _exit run.
    std::vector<char> program(openerPath.begin(), openerPath.end());
    // execv wants writable, null-terminated strings, and the copied characters do not include the
    // terminator.
    program.push_back('\0');
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* const argv[] = {program.data(), address.data(), nullptr};

    const pid_t child = fork();
    if (child < 0) {
        error = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener; the child leaves at once so nobody is left to reap.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(program.data(), argv);
            // Reached only when execv fails. _exit leaves out the exit handlers and stdio flushing
            // that belong to the game's own process.
            _exit(127);
        }
        // The exit status tells the waiting parent whether the second fork worked: 1 if it failed,
        // otherwise 0.
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait before the child is collected, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the opener could not be started";
        return false;
    }
    return true;
}

}  // namespace desktop
