// FrameClock: the host's frame times turned into fixed ticks of game time.
//
// A frame's real time is clamped to kMaxFrameSeconds (a stall is not made up for) and run as whole
// kTickSeconds ticks; the remainder carries over to the next frame. While stopped (the game in the
// background) frames run no ticks, and time spent stopped is not made up for either.
#pragma once

#include <cstdint>

#include "engine/base/ticks.h"

namespace engine {

class FrameClock {
  public:
    static constexpr float kTickSeconds = engine::kTickSeconds;
    static constexpr float kMaxFrameSeconds = 1.0f / 30.0f;

    // The ticks due for a frame that took `elapsedSeconds` (not finite: none); 0 while stopped.
    int ticksFor(float elapsedSeconds);
    // A tick has run (game time moves on by kTickSeconds).
    void countTick() { ++ticks_; }
    // Seconds of game time run so far (ticks · kTickSeconds).
    double gameTime() const;

    void stop() { running_ = false; }
    void start();
    bool isRunning() const { return running_; }

  private:
    double carried_ = 0;
    std::uint64_t ticks_ = 0;
    bool running_ = true;
};

}  // namespace engine
