// The finger the game's controls are made for: a control drawn smaller than 96 design units on a
// side (48 CSS pixels on a 390-wide phone, the usual size of a touch target) also takes the touches
// within 96 units around its centre, by the engine's touch reach (engine/node/touch_reach.h). What
// it shows and where stay as they are; only its touch area grows.
#pragma once

#include "engine/node/node.h"

inline constexpr float kFingerSide = 96.0f;

// Gives a control the finger's reach, scaled as the screen's pictures are (sm).
void reachForFinger(engine::Node* control);
