// Actions: timed changes of a node, advanced in fixed ticks while the node is on the stage. The
// base class every action derives from is engine/node/action_base.h; these are the actions.
//
// Timing: an action of duration d that starts at tick k has advanced t = elapsed / d after each
// tick, elapsed growing by the tick length (1/60 s) from the first tick on; it ends on the tick
// where elapsed reaches d (within 1e-4 s), having applied its end value. Instant actions (show,
// hide, call back, zero-length moves) act on the tick they are reached. Inside a sequence, leftover
// time of a finished part runs into the next part on the same tick.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/node/action_base.h"

namespace engine {

// --- interval actions ------------------------------------------------------------------------
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 delta);
// Parabolic hops of the given height (design units) ending at `position`.
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 delta, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
// Absolute angle, degrees clockwise; turns the short way round is NOT applied: the node goes
// from its current angle straight to the target.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr delay(float seconds);
// Sets the sprite's picture to each file in turn, `secondsPerFrame` apiece; ends on the last one.
ActionPtr animate(std::vector<std::string> frameFiles, float secondsPerFrame);

// --- instant actions -------------------------------------------------------------------------
ActionPtr show();
ActionPtr hide();
ActionPtr callFunc(std::function<void()> callback);

// --- composition -----------------------------------------------------------------------------
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);  // all at once; lasts as long as the longest
ActionPtr repeatForever(ActionPtr action);
// The same action, marked as idle life (Action::isAmbient).
ActionPtr ambient(ActionPtr action);

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr spawn(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(v));
}

}  // namespace engine
