// The flight that takes a spa tool (or its emitter) home: a short glide, then out of sight.
#pragma once

#include "engine/actions/action.h"
#include "shared/layout.h"

namespace spa {

inline constexpr float kFlightSeconds = 0.2f;

// Glide to `target` in 0.2 s, hide, then wait at the parking spot until the next pick.
inline engine::ActionPtr returnFlight(engine::Vec2 target) {
    return engine::sequence(engine::moveTo(kFlightSeconds, target), engine::hide(),
                            engine::moveTo(0, kParkingSpot));
}

}  // namespace spa
