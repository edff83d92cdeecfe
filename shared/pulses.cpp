// The two press pulses, 0.2 s out and 0.2 s back.
#include "shared/pulses.h"

#include "engine/actions/action.h"
#include "shared/layout.h"
#include "shared/sounds.h"

namespace {
// Plays press feedback as scale actions on a node, each a sequence of two equal halves that ends
// at the resting scale; a null node is skipped.
constexpr float kPulseSeconds = 0.2f;
}  // namespace

// Works from the caller's resting scale, not the node's current one, so it ends at baseScale
// whatever the scale was at the start: 0.5 grows to 0.6 and returns.
void runLeavePulse(engine::Node* node, float baseScale) {
    if (!node) return;
    node->runAction(engine::sequence(engine::scaleTo(kPulseSeconds, baseScale * 1.2f),
                                     engine::scaleTo(kPulseSeconds, baseScale)));
}

void runTapPulse(engine::Node* node) {
    if (!node) return;
    ScaleFactors f = ScaleFactors::current();
    // Both axes are read apart, so a node stretched unevenly returns to its own shape. With sx = 1
    // a scale of 0.8 grows to 0.9.
    float x = node->scaleX();
    float y = node->scaleY();
    node->runAction(
        engine::sequence(engine::scaleTo(kPulseSeconds, x + 0.1f * f.sx, y + 0.1f * f.sy),
                         engine::scaleTo(kPulseSeconds, x, y)));
}

void buttonClickAction(engine::Node* button) {
    playEffect(kClickSound);
    runTapPulse(button);
}
