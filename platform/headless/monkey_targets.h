// What the monkey can touch on the running screen: every shown picture and button, by its box.
#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace headless {

class HeadlessHost;

struct TouchTarget {
    engine::Rect box;     // on the screen, design units, clipped to the design area
    bool button = false;  // an enabled image button (the monkey favours them)
};

// Sprites and image buttons of the running scene that are shown (they and every parent visible)
// and at least partly on the 768 x 1024 design area, in drawing order.
std::vector<TouchTarget> touchTargets(const HeadlessHost& host);

}  // namespace headless
