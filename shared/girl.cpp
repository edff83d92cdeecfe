// The girl's blink and her squeeze on the phone layouts.
#include "shared/girl.h"

#include "engine/actions/action.h"
#include "engine/base/random.h"
#include "shared/layout.h"
#include "shared/shared_state.h"

namespace {
// Gives the girl random blinks and adjusts her layer's scale to the phone flags. Screens call the
// blink check repeatedly and the fit once her layer exists; neither keeps state here, as a running
// blink is recognised by the actions on the open eyes.
constexpr float kBlinkClosedSeconds = 0.5f;
constexpr float kBlinkRestSeconds = 3.0f;
constexpr int kBlinkChances = 20;
constexpr int kBlinkFace = 10;  // the one face of twenty that blinks
}  // namespace

void blinkSometimes(engine::Sprite* openEyes, engine::Sprite* closedEyes) {
    if (engine::randomInt(1, kBlinkChances) != kBlinkFace) return;
    if (!openEyes || !closedEyes || openEyes->numberOfRunningActions() > 0) return;
    // Idle life: a blink never keeps the screen from counting as settled.
    openEyes->runAction(
        engine::ambient(engine::sequence(engine::hide(), engine::delay(kBlinkClosedSeconds),
                                         engine::show(), engine::delay(kBlinkRestSeconds))));
    closedEyes->runAction(
        engine::ambient(engine::sequence(engine::show(), engine::delay(kBlinkClosedSeconds),
                                         engine::hide(), engine::delay(kBlinkRestSeconds))));
}

void fitGirlToDevice(engine::Node* characterLayer) {
    if (!characterLayer) return;
    if (isIPhone) {
        // Replaces the layer's y scale and leaves x alone; a 640 x 960 window gives (0.833 +
        // 0.938) / 2, about 0.885.
        characterLayer->setScaleY(ScaleFactors::current().sm);
    } else if (isIPhone5) {
        characterLayer->setScale(1.05f, 0.8f);
    }
}
