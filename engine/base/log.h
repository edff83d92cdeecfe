// The message log: printf-style lines to a replaceable sink (stderr by default). Each host sends
// the lines where its platform keeps an app's log; the priority says which a player must see.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error };

struct LogRecord {
    LogPriority priority = LogPriority::Info;
    std::string tag;   // empty for the game's own message log
    std::string text;  // without a trailing newline
};

using LogSink = std::function<void(const LogRecord&)>;

// Replaces the sink; an empty function restores the stderr sink. Returns the previous sink.
LogSink setLogSink(LogSink sink);

// The record as one line without a newline: the text alone for the game's message log, else
// "P/tag: text" with P one of D, I, W, E (as the Android system log shows a line).
std::string formatLogRecord(const LogRecord& record);

// The game's message log (untagged, Info priority).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The game's message log at Warning priority: something went wrong that the player may notice
// (a screenshot that failed, a screen that could not be made). Hosts show these where they show
// warnings.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A tagged line at a priority, as the Android system log takes it.
void logTagged(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The engine's own warnings (missing assets and the like): tag "engine", Warning priority.
void logEngineWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
