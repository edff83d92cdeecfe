// Spa touch handling: taking a tool from the tray, dragging it over the face and letting go.
#include "engine/actions/action.h"
#include "engine/audio/audio_player.h"
#include "engine/node/touch_reach.h"
#include "engine/stage/director.h"
#include "shared/layout.h"
#include "shared/sounds.h"
#include "shared/touch_log.h"
#include "spa/spa.h"
#include "spa/spa_flight.h"
#include "spa/spa_step_table.h"

namespace {
constexpr int kFirstSliceTag = 2;
constexpr int kSecondSliceTag = 3;
constexpr const char* kShowerSound = "shower.mp3";

// A tool still flying home (or a tray picture still coming back) cannot be taken yet: taking it
// would let the flight hide the tool in the player's hand.
bool busy(const engine::Node* node) { return node->numberOfRunningActions() > 0; }
// Every flight home ends at the parking spot; a tool waiting there is home, even while it still
// plays something else (the tweezers' snap).
bool flyingHome(const engine::Node* tool) { return tool->position() != kParkingSpot; }
}  // namespace

engine::ParticleSystem* Spa::emitterFor(int stepNumber) const {
    if (stepNumber < 1 || stepNumber > kStepCount) return nullptr;
    switch (spa::step(stepNumber).emitter) {
        case spa::Emitter::Shower:
            return showerSpray;
        case spa::Emitter::Steam:
            return steam;
        case spa::Emitter::Shine:
            return shineStars;
        case spa::Emitter::None:
            break;
    }
    return nullptr;
}

engine::Vec2 Spa::emitterOffsetFor(int stepNumber) const {
    const spa::Step& s = spa::step(stepNumber);
    return ScaleFactors::current().at(s.emitterX, s.emitterY);
}

const engine::Touch* Spa::holdingTouch(const engine::Touches& touches) {
    if (touches.empty()) return nullptr;
    // A cancelled touch leaves its tool in the hand of whichever touch comes next.
    if (toolTouchId_ == kNoTouch) toolTouchId_ = touches.front().id;
    for (const engine::Touch& touch : touches) {
        if (touch.id == toolTouchId_) return &touch;
    }
    return nullptr;
}

void Spa::onTouchesBegan(const engine::Touches& touches) {
    if (draggedTool) holdingTouch(touches);
    if (touches.empty() || draggedTool || selectedStep != 0) return;
    const engine::Vec2 location = convertToNodeSpace(touches.front().location);
    const engine::Vec2 onTray =
        toolScroll->innerContainer()->convertToNodeSpace(touches.front().location);

    // The tool belongs to the finger that took it: a second finger neither steals nor drops it.
    toolTouchId_ = touches.front().id;
    if (pickToolWhere(
            [onTray](const engine::Sprite* item) {
                return item->boundingBox().containsPoint(onTray);
            },
            location))
        return;
    // On no tool's picture: a small one close by takes it (the finger's reach).
    const engine::Node* reached = engine::reachedControlAt(*this, touches.front().location);
    if (reached)
        pickToolWhere([reached](const engine::Sprite* item) { return item == reached; }, location);
}

bool Spa::pickToolWhere(const std::function<bool(const engine::Sprite*)>& touched,
                        engine::Vec2 location) {
    for (loopIndex = 1; loopIndex <= kStepCount; ++loopIndex) {
        if (loopIndex == spa::kCucumberStep) continue;  // the plate itself is never taken
        engine::Sprite* item = trayItem[loopIndex][0];
        if (!touched(item)) continue;
        if (item->opacity() != spa::kAvailable) continue;
        if (busy(item) || flyingHome(useSprite[loopIndex])) continue;
        pickStep(loopIndex, location);
        return true;
    }
    return pickCucumberSlice(touched, location);
}

void Spa::pickStep(int i, engine::Vec2 location) {
    const spa::Step& s = spa::step(i);
    selectedStep = i;
    draggedTool = useSprite[i];
    draggedTool->setPosition(location);
    touchPoint = location;
    draggedTool->setVisible(true);
    trayItem[i][0]->setVisible(false);
    playEffect(kPickSound);

    if (engine::ParticleSystem* emitter = emitterFor(i)) {
        emitter->setVisible(true);
        emitter->resetSystem();
        emitter->setPosition(location + emitterOffsetFor(i));
    }
    if (s.emitter == spa::Emitter::Shower) showerSoundId = playEffect(kShowerSound);
    if (s.pickReadiesMask) {
        engine::Sprite* mask = maskLayer(s.mask);
        if (!mask->isVisible()) mask->setOpacity(spa::kAvailable);
    }
    if (s.pickShowsMask) maskLayer(s.mask)->setVisible(true);
    if (s.pickDimsStep) trayItem[s.pickDimsStep][0]->setOpacity(spa::kDimmed);
    if (s.pickClearsDrops) setDropOpacity(0);
    rubCount = 1;
}

bool Spa::pickCucumberSlice(const std::function<bool(const engine::Sprite*)>& touched,
                            engine::Vec2 location) {
    engine::Sprite* use = useSprite[spa::kCucumberStep];
    if (flyingHome(use)) return false;
    for (int part = 1; part <= 2; ++part) {
        engine::Sprite* slice = trayItem[spa::kCucumberStep][part];
        // A slice on an eye leaves its plate picture hidden, yet it can be taken again.
        if (!touched(slice)) continue;
        if (busy(slice)) return false;
        selectedStep = spa::kCucumberStep;
        draggedTool = use;
        draggedTool->setPosition(location);
        touchPoint = location;
        draggedTool->setVisible(true);
        slice->setVisible(false);
        draggedTool->setTag(part == 1 ? kFirstSliceTag : kSecondSliceTag);
        return true;
    }
    return false;
}

void Spa::onTouchesMoved(const engine::Touches& touches) {
    if (!draggedTool) return;
    const engine::Touch* holding = holdingTouch(touches);
    if (!holding) return;
    const engine::Vec2 location = convertToNodeSpace(holding->location);
    draggedTool->setPosition(location);
    if (engine::ParticleSystem* emitter = emitterFor(selectedStep)) {
        emitter->setPosition(location + emitterOffsetFor(selectedStep));
    }
    applyToolEffect(selectedStep);
}

void Spa::onTouchesEnded(const engine::Touches& touches) {
    if (touches.empty()) return;
    if (draggedTool && holdingTouch(touches)) releaseHeldTool();
    logTouchEnd(touches);
}

void Spa::onTouchesCancelled(const engine::Touches& touches) {
    // The tool stays where it is, held; the next touch takes it over (and its end returns it).
    for (const engine::Touch& touch : touches) {
        if (touch.id == toolTouchId_) toolTouchId_ = kNoTouch;
    }
}

void Spa::releaseHeldTool() {
    draggedTool->runAction(spa::returnFlight(touchPoint));
    engine::Sprite* home = trayItem[selectedStep][0];
    if (selectedStep == spa::kCucumberStep) {
        home = trayItem[spa::kCucumberStep][draggedTool->tag() == kSecondSliceTag ? 2 : 1];
    }
    home->runAction(engine::sequence(engine::delay(spa::kFlightSeconds), engine::show()));
    if (engine::ParticleSystem* emitter = emitterFor(selectedStep)) {
        emitter->runAction(spa::returnFlight(touchPoint + emitterOffsetFor(selectedStep)));
        // The steamer and the powder have no sound of their own; ids are never reused, so this
        // can only stop the last shower sound.
        engine::audio().stopEffect(showerSoundId);
    }
    selectedStep = 0;
    draggedTool = nullptr;
}
