// Design units: the 768 x 1024 portrait space every screen is laid out in (origin bottom-left,
// y up), the scale factors that place a design point on the window the director reports, and the
// spot far off screen where a node waits unseen.
#pragma once

#include "engine/math/geometry.h"

// The game's design size: the one place it is written. Start-up makes it the design resolution;
// the hosts fit it into their screens (and the headless host's frames default to it).
inline constexpr engine::Size kDesignSize{768, 1024};

// sx = w / 768, sy = h / 1024, sm = (sx + sy) / 2 for the window size the director reports.
struct ScaleFactors {
    float sx = 1, sy = 1, sm = 1;
    static ScaleFactors current();
    // A design point placed on the window: (x · sx, y · sy).
    engine::Vec2 at(float x, float y) const { return {x * sx, y * sy}; }
};

// Where a node waits unseen until it is needed.
inline constexpr engine::Vec2 kParkingSpot{1000000000.0f, 1000000000.0f};
