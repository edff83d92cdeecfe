// FrameClock: clamping, carrying the remainder, counting ticks.
#include "engine/stage/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Float frame times summed in ticks; this much short of a tick still counts as one.
constexpr double kTickSlack = 1e-6;
}  // namespace

int FrameClock::ticksFor(float elapsedSeconds) {
    if (!running_) return 0;
    const float dt =
        std::isfinite(elapsedSeconds) ? std::clamp(elapsedSeconds, 0.0f, kMaxFrameSeconds) : 0.0f;
    carried_ += dt;
    int due = 0;
    while (carried_ + kTickSlack >= kTickSeconds) {
        carried_ -= kTickSeconds;
        ++due;
    }
    if (carried_ < 0) carried_ = 0;
    return due;
}

double FrameClock::gameTime() const { return static_cast<double>(ticks_) * kTickSeconds; }

void FrameClock::start() {
    // Time spent stopped is not made up for.
    carried_ = 0;
    running_ = true;
}

}  // namespace engine
