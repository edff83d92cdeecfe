// GameApplication: how the engine starts the game and tells it about the background and foreground.
#pragma once

#include "engine/app/application.h"
#include "engine/math/geometry.h"

class GameApplication : public engine::Application {
  public:
    ~GameApplication() override;

    // Makes a view if the host has none, sets the device flags from its frame, logs the frame,
    // fixes the 768 x 1024 exact-fit design resolution, loops "mainbg.mp3", runs the title screen.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then pauses the music.
    void applicationDidEnterBackground() override;
    // Starts the frame loop, then resumes the music (even if nothing paused it).
    void applicationWillEnterForeground() override;
    // RGBA 8/8/8/8, depth 24, stencil 8.
    void initGLContextAttrs() override;

    // Sets isIPhone / isIPhone5 for the two phone frames (either orientation, exact values only);
    // never clears a flag.
    static void setDeviceFlags(engine::Size frame);
};
