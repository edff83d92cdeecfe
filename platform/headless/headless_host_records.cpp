// The headless host's read-back of what happened (log lines, sounds, music, host calls, scene
// changes) and its picture capture.
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/headless/headless_host.h"

namespace headless {

using Kind = HostEvent::Kind;
using AudioKind = engine::AudioEvent::Kind;

// An event has a field for each kind, so the kind is tested before the text is read; without that,
// a sound event would add a line from its unused log field.
std::vector<std::string> HeadlessHost::logLines() const {
    std::vector<std::string> lines;
    for (const auto& event : events_)
        if (event.kind == Kind::Log) lines.push_back(event.log.text);
    return lines;
}

bool HeadlessHost::hasLog(const std::string& text) const { return countLog(text) > 0; }

// Compares the whole line, not a part of it: looking for "play" does not count "play again".
// hasLog builds on this, so it needs the exact text too.
int HeadlessHost::countLog(const std::string& text) const {
    int count = 0;
    for (const auto& event : events_)
        if (event.kind == Kind::Log && event.log.text == text) ++count;
    return count;
}

// Warnings and errors come back mixed, in the order they happened, and without their priority.
std::vector<std::string> HeadlessHost::warnings() const {
    std::vector<std::string> lines;
    for (const auto& event : events_)
        if (event.kind == Kind::Log && (event.log.priority == engine::LogPriority::Warning ||
                                        event.log.priority == engine::LogPriority::Error))
            lines.push_back(event.log.text);
    return lines;
}

// Preloads and stops of an effect are also Sound events, so the audio kind is tested as well. A
// file played twice is listed twice, which countEffect relies on.
std::vector<std::string> HeadlessHost::effectsPlayed() const {
    std::vector<std::string> files;
    for (const auto& event : events_)
        if (event.kind == Kind::Sound && event.audio.kind == AudioKind::EffectPlay)
            files.push_back(event.audio.file);
    return files;
}

int HeadlessHost::countEffect(const std::string& file) const {
    int count = 0;
    for (const auto& played : effectsPlayed())
        if (played == file) ++count;
    return count;
}

// Returns whole events rather than file names, so a caller can tell a play from a pause, resume or
// stop.
std::vector<engine::AudioEvent> HeadlessHost::musicEvents() const {
    std::vector<engine::AudioEvent> music;
    for (const auto& event : events_)
        if (event.kind == Kind::Music) music.push_back(event.audio);
    return music;
}

// Requests the host lacks are included, with `found` false; hostCallCount leaves those out. After
// one "displayInterstitial" on a host without it, this list has one entry and the count is 0.
std::vector<HostCall> HeadlessHost::hostCalls() const {
    std::vector<HostCall> calls;
    for (const auto& event : events_)
        if (event.kind == Kind::Host) calls.push_back(event.host);
    return calls;
}

int HeadlessHost::hostCallCount(const std::string& methodName) const {
    int count = 0;
    for (const auto& event : events_)
        if (event.kind == Kind::Host && event.host.found && event.host.methodName == methodName)
            ++count;
    return count;
}

std::vector<engine::SceneChange> HeadlessHost::sceneChanges() const {
    std::vector<engine::SceneChange> changes;
    for (const auto& event : events_)
        if (event.kind == Kind::Scene) changes.push_back(event.scene);
    return changes;
}

// Refuses what can be known beforehand, then asks the director for the picture and draws a frame
// if none has served the request yet. `error` may be null and is written on failure alone.
bool HeadlessHost::capture(const std::string& path, std::string* error) {
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (recording_)
        return fail("pictures need the GLES2 renderer; this host only records draw lists");
    if (path.empty()) return fail("no file name given for the picture");
    if (!director_->isAnimating())
        return fail("no frame is drawn while the frame loop is stopped (background)");
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path and skips this test. The error_code form does not
    // throw, so a folder that cannot be examined is reported like one that does not exist.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return fail("cannot write " + path + ": folder " + folder.string() + " does not exist");

    // The director may serve the capture later than asked; the shared result outlives this call.
    struct Result {
        bool done = false, succeeded = false;
    };
    auto result = std::make_shared<Result>();
    director_->captureScreen(
        [result](bool succeeded, const std::string&) {
            result->done = true;
            result->succeeded = succeeded;
        },
        path);
    // A frame of zero time: drawn and captured, nothing advances.
    if (!result->done) director_->mainLoop(0);
    // `done` is tested before `succeeded`: with no frame drawn, `succeeded` still has its initial
    // false and would be misreported as a failed write.
    if (!result->done) return fail("no frame was drawn for " + path);
    if (!result->succeeded) return fail("cannot write the picture " + path);
    return true;
}

}  // namespace headless
