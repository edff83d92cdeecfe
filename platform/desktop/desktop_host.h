// DesktopHost: runs the game in an SDL2 window: folders, sound, host calls, the window the game
// asks for, input (the mouse is the single touch), lifecycle and the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/math/geometry.h"
#include "platform/desktop/desktop_options.h"

namespace engine {
class Application;
}

namespace desktop {

class SdlWindow;

struct DesktopHostSetup {
    DesktopOptions options;
    std::string fallbackAssetDir;  // used when options.assetDir is empty
    // Creates the game's single application (the game's native entry hook) and returns it.
    std::function<engine::Application*()> startGame;
    // The shape the game's frame is fitted to in the window (letterboxed, centred), and the colour
    // around it. No shape: the frame is the whole window, stretched.
    engine::Size designShape;
    engine::Color4B backdrop{0, 0, 0, 255};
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
