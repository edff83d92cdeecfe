// What every screen with the girl on it shares: her blink and the phone layouts' squeeze.
#pragma once

#include "engine/node/node.h"
#include "engine/node/sprite.h"

// One frame's chance (1 in 20) of a blink: the open eyes hide and the closed ones show for 0.5 s,
// then a 3 s rest; never while a blink (or its rest) still runs.
void blinkSometimes(engine::Sprite* openEyes, engine::Sprite* closedEyes);

// The girl is drawn for a 3:4 screen; the phone layouts squeeze her layer back into shape:
// y by sm on the 2:3 phone, 1.05 x 0.8 on the tall one.
void fitGirlToDevice(engine::Node* characterLayer);
