// The game's fixed step: actions, timers and particles all advance by whole ticks of this length
// (the stage turns the host's frame times into them; engine/stage/frame_clock.h).
#pragma once

namespace engine {

inline constexpr float kTickSeconds = 1.0f / 60.0f;

}  // namespace engine
