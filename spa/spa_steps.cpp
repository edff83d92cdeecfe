// Spa steps: what finishing a step does to the tray and the face, the reward and the finish.
#include "engine/actions/action.h"
#include "engine/audio/audio_player.h"
#include "engine/stage/director.h"
#include "shared/sounds.h"
#include "spa/spa.h"
#include "spa/spa_flight.h"
#include "spa/spa_step_table.h"

namespace {
// A single key for the check lets a new request replace the pending one.
constexpr const char* kFinishKey = "finishCheck";
constexpr float kFinishDelay = 0.4f;
constexpr float kSliceReturnDelay = 0.5f;
constexpr float kSliceFadeSeconds = 0.1f;
}  // namespace

void Spa::startTollCompletePart(engine::Vec2 position) {
    playEffect(kChangeSound);
    stepStars->setPosition(position);
    stepStars->resetSystem();
    playCheerSometimes();
}

// The caller must still hold the tool: the flight uses draggedTool and touchPoint, and both
// draggedTool and selectedStep are cleared before the return. Nothing that needs the held tool may
// follow a call to this.
void Spa::completeStep(int i) {
    const spa::Step& s = spa::step(i);
    draggedTool->runAction(spa::returnFlight(touchPoint));
    if (engine::ParticleSystem* emitter = emitterFor(i)) {
        emitter->runAction(spa::returnFlight(touchPoint + emitterOffsetFor(i)));
    }

    // The delay equals the flight time, so the picture reappears as the tool vanishes. A step that
    // ends at 150 cannot be picked again until another step brings it back to 255, because picking
    // accepts only full opacity.
    trayItem[i][0]->runAction(engine::sequence(engine::delay(spa::kFlightSeconds), engine::show(),
                                               engine::fadeTo(0, s.opacityWhenDone)));
    // Finishing step 2, for example, brings steps 1 and 3 to 255; a 0 marks an unused slot.
    for (int other : s.makesAvailable) {
        if (other == 0) continue;
        trayItem[other][0]->runAction(engine::sequence(engine::delay(spa::kFlightSeconds),
                                                       engine::fadeTo(0, spa::kAvailable)));
    }
    // The 0.5 s wait outlasts the 0.4 s that liftCucumbersOffEyes needs, so a slice is not on the
    // plate while it is still leaving the face.
    if (s.returnsSlices) {
        for (int part = 1; part <= 2; ++part) {
            trayItem[spa::kCucumberStep][part]->runAction(
                engine::sequence(engine::delay(kSliceReturnDelay), engine::show(),
                                 engine::fadeTo(kSliceFadeSeconds, spa::kAvailable)));
        }
    }

    if (s.stopsShowerSound) engine::audio().stopEffect(showerSoundId);
    if (s.raisesDrops) setDropOpacity(spa::kAvailable);

    stepDone[i] = true;
    // The cucumbers count only once both have lain on the eyes before this rinse.
    if (s.returnsSlices && darkCircleLeft->opacity() == 0 && darkCircleRight->opacity() == 0) {
        stepDone[spa::kCucumberStep] = true;
    }

    startTollCompletePart(faceToScreen(soapMask->position()));
    selectedStep = 0;
    draggedTool = nullptr;
    scheduleFinishCheck();
}

void Spa::scheduleFinishCheck() {
    unschedule(kFinishKey);
    // Each call restarts the 0.4 s wait, so at most one check is pending.
    scheduleOnce([this](float elapsed) { finishCheck(elapsed); }, kFinishDelay, kFinishKey);
}

void Spa::finishCheck(float /*elapsed*/) {
    if (levelComplete) return;
    // The first unfinished step ends the check; levelComplete keeps the stars from starting twice.
    for (loopIndex = 1; loopIndex <= kStepCount; ++loopIndex) {
        if (!stepDone[loopIndex]) return;
    }
    finishStars->resetSystem();
    levelComplete = true;
}
