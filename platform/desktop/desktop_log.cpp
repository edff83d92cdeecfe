// The desktop game's log: a file under the user's state folder, the terminal for what the player
// needs.
#include "platform/desktop/desktop_log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/desktop/desktop_services.h"

namespace desktop {
namespace fs = std::filesystem;
namespace {

// Routes engine log records to a file and, filtered, to the terminal. The constructor opens the
// file, announces the result and installs write() as the engine's sink; from then on each record
// passes through write(), which stamps the file copy with the time and asks showsOnTerminal()
// about the terminal copy. The destructor hands the sink back before closing the file.
constexpr const char* kLogFile = "belvia.log";

// "HH:MM:SS.mmm " of the local time now.
std::string timeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Keeps what is left after whole seconds: 1500 ms since the epoch gives 500. The %03d below
    // pads 7 to 007.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[24];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(millis));
    return stamp;
}

}  // namespace

std::string defaultStateFolder() { return gameFolder("XDG_STATE_HOME", ".local/state"); }

bool showsOnTerminal(const engine::LogRecord& record) {
    if (record.priority == engine::LogPriority::Warning ||
        record.priority == engine::LogPriority::Error)
        return true;
    // Info lines under other tags stay in the file, as Debug lines do under any tag, the host's
    // own included.
    return record.priority == engine::LogPriority::Info && record.tag == "desktop";
}

DesktopLog::DesktopLog(const std::string& folder, bool verbose, std::FILE* terminal)
    : terminal_(terminal), everythingOnTerminal_(verbose) {
    std::string why = "no home folder is known (HOME is not set)";
    if (!folder.empty()) {
        const std::string file = (fs::path(folder) / kLogFile).string();
        std::error_code code;
        fs::create_directories(folder, code);
        // Mode "w" empties the log of an earlier run. When the folder could not be made the open
        // is skipped, and code rather than errno supplies the reason.
        file_ = code ? nullptr : std::fopen(file.c_str(), "w");
        if (file_ != nullptr) {
            path_ = file;
        } else {
            why = file + ": " + (code ? code.message() : std::strerror(errno));
        }
    }
    if (file_ != nullptr) {
        std::fprintf(terminal_, "belvia: the game's log is in %s%s\n", path_.c_str(),
                     verbose ? " and here" : " (--verbose shows it here too)");
    } else {
        std::fprintf(terminal_, "belvia: the log file cannot be written (%s); the log goes here\n",
                     why.c_str());
        everythingOnTerminal_ = true;
    }
    std::fflush(terminal_);
    // Installed last, because write() reads file_ and everythingOnTerminal_. The lambda captures
    // this, so the object must stay where it is while the sink is set.
    previous_ = engine::setLogSink([this](const engine::LogRecord& record) { write(record); });
}

DesktopLog::~DesktopLog() {
    // The sink is replaced first; a record arriving after fclose would otherwise be written to a
    // closed file.
    engine::setLogSink(previous_);
    if (file_ != nullptr) std::fclose(file_);
}

void DesktopLog::write(const engine::LogRecord& record) {
    const std::string line = engine::formatLogRecord(record);
    if (file_ != nullptr) {
        std::fprintf(file_, "%s%s\n", timeOfDay().c_str(), line.c_str());
        // Flushed at once: after a crash the log still has its last lines.
        std::fflush(file_);
    }
    if (everythingOnTerminal_ || showsOnTerminal(record)) {
        std::fprintf(terminal_, "%s\n", line.c_str());
        std::fflush(terminal_);
    }
}

}  // namespace desktop
