// The touch-end line: "%f*POSX %f*POSY".
#include "shared/touch_log.h"

#include "engine/base/log.h"

// Writes one touch to the log; an empty set writes nothing, and touches after the first are
// ignored.
void logTouchEnd(const engine::Touches& touches) {
    if (touches.empty()) return;
    logTouchEnd(touches.front().location);
}

void logTouchEnd(engine::Vec2 location) {
    engine::log("%f*POSX %f*POSY", static_cast<double>(location.x),
                static_cast<double>(location.y));
}
