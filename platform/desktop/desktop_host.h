// DesktopHost: runs the game in an SDL2 window: folders, sound, host calls, the window the game
// asks for, input (the mouse is the single touch), lifecycle and the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/desktop_options.h"

namespace engine {
class Application;
}

namespace desktop {

class SdlWindow;

struct DesktopHostSetup {
    DesktopOptions options;
    std::string fallbackAssetDir;   // used when options.assetDir is empty
    std::string activityClassName;  // the class the game's host calls name
    // Creates the game's single application (the game's native entry hook) and returns it.
    std::function<engine::Application*()> startGame;
};

class DesktopHost {
  public:
    explicit DesktopHost(DesktopHostSetup setup);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Runs until the game ends or the window is closed; the process exit status (0: normal end,
    // 1: the window or the game could not start).
    int run();

  private:
    struct Loop;
    void runFrames(Loop& loop);
    DesktopHostSetup setup_;
    std::unique_ptr<SdlWindow> window_;
};

// The folder the game writes to when none is given: $XDG_DATA_HOME/belvia (default
// ~/.local/share/belvia), or the current folder when no home is known.
std::string defaultWritableFolder();

}  // namespace desktop
