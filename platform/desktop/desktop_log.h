// Where the desktop game's log goes: every line into a file under the user's state folder, and on
// the terminal only what the player needs (the host's own messages, warnings and errors), or
// everything with --verbose. The host's own lines are tagged "desktop".
#pragma once

#include <cstdio>
#include <string>

#include "engine/base/log.h"

// A message for the player at the terminal (where a picture went, why there is no sound).
#define DESKTOP_LOG(...) ::engine::logTagged(::engine::LogPriority::Info, "desktop", __VA_ARGS__)
// Something went wrong on the desktop's side: shown on the terminal as a warning.
#define DESKTOP_WARN(...) \
    ::engine::logTagged(::engine::LogPriority::Warning, "desktop", __VA_ARGS__)
// What the host did, for the log file only (focus changes, the host calls it answers).
#define DESKTOP_DEBUG(...) ::engine::logTagged(::engine::LogPriority::Debug, "desktop", __VA_ARGS__)

namespace desktop {

// The game's state folder: $XDG_STATE_HOME/belvia (an absolute one only), else
// ~/.local/state/belvia; empty when no home is known.
std::string defaultStateFolder();

// True for the lines the terminal shows without --verbose: warnings and errors, and the host's
// own messages for the player.
bool showsOnTerminal(const engine::LogRecord& record);

// The engine's log sink while it lives: opens `folder`/belvia.log afresh (the folder is made when
// missing), says in one line on the terminal where the log goes, then writes every line there
// with the time of day, and on the terminal the lines showsOnTerminal() picks (all of them when
// `verbose`). When the file cannot be written it says why in one line and the terminal gets every
// line instead. The previous sink is restored when it goes.
class DesktopLog {
  public:
    DesktopLog(const std::string& folder, bool verbose, std::FILE* terminal = stderr);
    ~DesktopLog();
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;

    // The log file; empty when there is none.
    const std::string& path() const { return path_; }

  private:
    void write(const engine::LogRecord& record);

    std::FILE* terminal_;
    std::FILE* file_ = nullptr;
    std::string path_;
    bool everythingOnTerminal_;
    engine::LogSink previous_;
};

}  // namespace desktop
