// Press feedback: the leave pulse on what leaves a screen, the tap pulse on the other buttons.
#pragma once

#include "engine/node/node.h"

// Leave pulse: scale to base · 1.2 over 0.2 s, then back to base over 0.2 s.
void runLeavePulse(engine::Node* node, float baseScale);
// Tap pulse: scale to (current x + 0.1 · sx, current y + 0.1 · sy) over 0.2 s, then back.
void runTapPulse(engine::Node* node);
// Click sound, then the tap pulse.
void buttonClickAction(engine::Node* button);
