// The message log: formats printf-style lines and hands them to the installed sink.
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

// The variadic log functions all go through emitFormatted, which builds a LogRecord from the
// formatted text and passes it to the current sink. That sink lives in a function-local static,
// set to stderrSink on first use, so logging works before a host installs its own. Layout is left
// to the sink: stderrSink gets its line from formatLogRecord.
const char* priorityName(LogPriority p) {
    switch (p) {
        case LogPriority::Debug:
            return "D";
        case LogPriority::Info:
            return "I";
        case LogPriority::Warning:
            return "W";
        case LogPriority::Error:
            return "E";
    }
    return "?";
}

void stderrSink(const LogRecord& record) {
    std::fprintf(stderr, "%s\n", formatLogRecord(record).c_str());
}

LogSink& currentSink() {
    static LogSink sink = stderrSink;
    return sink;
}

std::string formatV(const char* format, va_list args) {
    if (!format) return {};
    va_list copy;
    va_copy(copy, args);
    // With no buffer, vsnprintf just measures the length. It uses up the copy, so args is still
    // fresh for the second pass that writes the text.
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers a formatting error (negative) as well as an empty result.
    if (needed <= 0) return {};
    // The extra byte takes the terminating zero, which the string built from the buffer leaves
    // out: "ab" measures 2, needs a buffer of 3 and yields 2 characters.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    std::string text(buffer.data(), static_cast<std::size_t>(needed));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

void emitFormatted(LogPriority priority, const char* tag, const char* format, va_list args) {
    LogRecord record{priority, tag ? tag : "", formatV(format, args)};
    // Copy first: a sink may replace itself while it runs.
    LogSink sink = currentSink();
    if (sink) sink(record);
}

}  // namespace

std::string formatLogRecord(const LogRecord& record) {
    // Without a tag the priority letter goes too, so a line from logWarning prints as bare text
    // and its priority shows in the record alone.
    if (record.tag.empty()) return record.text;
    return std::string(priorityName(record.priority)) + "/" + record.tag + ": " + record.text;
}

LogSink setLogSink(LogSink sink) {
    LogSink previous = currentSink();
    currentSink() = sink ? std::move(sink) : LogSink(stderrSink);
    return previous;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(LogPriority::Info, "", format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(LogPriority::Warning, "", format, args);
    va_end(args);
}

void logTagged(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(priority, tag, format, args);
    va_end(args);
}

void logEngineWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(LogPriority::Warning, "engine", format, args);
    va_end(args);
}

}  // namespace engine
