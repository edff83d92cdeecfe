// The debug line every screen writes at the end of its touch-ended handling: the first touch's
// location, x then y, each followed by the name of its design scale factor.
#pragma once

#include "engine/math/geometry.h"
#include "engine/stage/event_dispatcher.h"

void logTouchEnd(const engine::Touches& touches);
void logTouchEnd(engine::Vec2 location);
