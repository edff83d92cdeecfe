// Spa tools: what each held tool does to the girl's face on every move.
//
// The face layers live on the girl's layer, the tools on the screen. The girl's layer is scaled on
// the phone layouts, so every comparison between the two converts the face side into the screen's
// space: a tool meets the face where the player sees it. On the standard layout the two spaces are
// the same and nothing changes.
#include <utility>

#include "engine/actions/action.h"
#include "shared/layout.h"
#include "shared/shared_state.h"
#include "spa/spa.h"
#include "spa/spa_flight.h"
#include "spa/spa_step_table.h"

namespace {
// The mask and drop tests wait for exactly 255 or 0, so the step must divide 255 evenly: a full
// fade takes 51 moves. A step of 4 would miss the end value.
constexpr int kFadeStep = 5;
// A pick sets rubCount to 1, so the 99th move over the face makes it 100 and finishes the step.
constexpr int kRubsToFinish = 99;
constexpr int kRemovedTag = 1;
constexpr float kHopSeconds = 0.1f;
constexpr float kHopHeight = 10.0f;
constexpr float kFallSeconds = 0.2f;
constexpr float kFallDepth = 100.0f;
constexpr float kSpinDegrees = 1720.0f;
constexpr float kTweezerFrameSeconds = 0.1f;
constexpr float kCucumberOffSeconds = 0.4f;
constexpr const char* kTweezerOpen = "SpaV_Tweezer_Open.png";
constexpr const char* kTweezerClose = "SpaV_Tweezer_Close.png";

bool phoneLayout() { return isIPhone || isIPhone5; }

// Running actions rule out a blemish that is still falling, and opacity 0 rules out one that has
// already gone, so none is dropped twice.
bool removable(const engine::Node* blemish) {
    return blemish->opacity() != 0 && blemish->numberOfRunningActions() == 0;
}

// A hop on the spot, then down out of sight (the hairs spin as they fall).
void dropOut(engine::Node* blemish, bool spin) {
    const ScaleFactors f = ScaleFactors::current();
    const engine::Vec2 p = blemish->position();
    const engine::Vec2 below{p.x, p.y - kFallDepth * f.sy};
    engine::ActionPtr fall = engine::moveTo(kFallSeconds, below);
    if (spin) fall = engine::spawn(std::move(fall), engine::rotateTo(kFallSeconds, kSpinDegrees));
    // The tag is set before the animation starts, so the completion check in the same move already
    // counts this blemish instead of waiting 0.3 s for it to land.
    blemish->setTag(kRemovedTag);
    blemish->runAction(engine::sequence(engine::jumpTo(kHopSeconds, p, kHopHeight * f.sy, 1),
                                        std::move(fall), engine::hide(), engine::fadeTo(0, 0)));
}
}  // namespace

// A bounding box is given in the parent's space, so this holds only for direct children of
// characterLayer.
engine::Rect Spa::faceBox(const engine::Node* faceNode) const {
    return characterLayer->nodeToParentTransform().apply(faceNode->boundingBox());
}

engine::Vec2 Spa::faceToScreen(engine::Vec2 facePoint) const {
    return characterLayer->nodeToParentTransform().apply(facePoint);
}

// Used for the tool tips, which are placed on the screen but tested against the boxes of pimples
// and hairs on the girl's layer.
engine::Vec2 Spa::screenToFace(engine::Vec2 screenPoint) const {
    return characterLayer->nodeToParentTransform().inverse().apply(screenPoint);
}

// The box of creamMask2 stands in for the whole face, whatever the step and whether or not that
// mask is showing.
bool Spa::toolOverFace() const {
    return faceBox(creamMask2).intersectsRect(draggedTool->boundingBox());
}

// The build-up and wash handlers use the result unchecked, so a step with either effect must name
// a mask in the table.
engine::Sprite* Spa::maskLayer(spa::Mask which) const {
    switch (which) {
        case spa::Mask::Soap:
            return soapMask;
        case spa::Mask::Cream1:
            return creamMask1;
        case spa::Mask::Cream2:
            return creamMask2;
        case spa::Mask::None:
            break;
    }
    return nullptr;
}

engine::Sprite* Spa::dirtLayer(spa::Mask which) const {
    switch (which) {
        case spa::Mask::Soap:
            return soapDirt;
        case spa::Mask::Cream1:
            return creamDirt1;
        case spa::Mask::Cream2:
            return creamDirt2;
        case spa::Mask::None:
            break;
    }
    return nullptr;
}

// This overwrites the shared loopIndex, so a loop running on that member must not call it and then
// carry on.
void Spa::setDropOpacity(int opacity) {
    for (loopIndex = 1; loopIndex <= kDropCount; ++loopIndex)
        waterDrop[loopIndex]->setOpacity(opacity);
}

// Runs once per move event, so fades and rub counts advance with finger movement, not with time.
// The handler may finish the step and clear draggedTool, so the caller must not use the tool
// afterwards.
void Spa::applyToolEffect(int stepNumber) {
    if (stepNumber < 1 || stepNumber > kStepCount) return;
    switch (spa::step(stepNumber).effect) {
        case spa::Effect::BuildUp:
            buildUpMask(stepNumber);
            break;
        case spa::Effect::Wash:
            washMask(stepNumber);
            break;
        case spa::Effect::Wipe:
            wipeDrops(stepNumber);
            break;
        case spa::Effect::Rub:
            rubFace(stepNumber);
            break;
        case spa::Effect::RemovePimple:
            removePimple();
            break;
        case spa::Effect::PluckHair:
            pluckBrowHair();
            break;
        case spa::Effect::LayCucumber:
            layCucumberSlice();
            break;
    }
}

void Spa::buildUpMask(int stepNumber) {
    engine::Sprite* mask = maskLayer(spa::step(stepNumber).mask);
    if (!faceBox(mask).intersectsRect(draggedTool->boundingBox())) return;
    // The opacity is read again after the change, so the move that goes from 250 to 255 also
    // completes the step.
    if (mask->opacity() != spa::kAvailable) mask->setOpacity(mask->opacity() + kFadeStep);
    if (mask->opacity() != spa::kAvailable) return;
    mask->setOpacity(spa::kAvailable);
    dirtLayer(spa::step(stepNumber).mask)->setOpacity(0);  // the dirt is gone under the mask
    completeStep(stepNumber);
}

void Spa::washMask(int stepNumber) {
    const spa::Step& s = spa::step(stepNumber);
    engine::Sprite* mask = maskLayer(s.mask);
    // The spray has to reach the mask here, not the shower head in the player's hand.
    if (!faceBox(mask).intersectsRect(showerSpray->boundingBox())) return;
    if (mask->opacity() != 0) mask->setOpacity(mask->opacity() - kFadeStep);
    if (mask->opacity() != 0) return;
    mask->setOpacity(0);
    // Hiding matters for the next round: picking the shower resets only a hidden mask to 255,
    // while a half-washed visible one keeps its progress.
    mask->setVisible(false);
    if (s.returnsSlices) liftCucumbersOffEyes();
    completeStep(stepNumber);
}

void Spa::wipeDrops(int stepNumber) {
    if (!toolOverFace()) return;
    const engine::Rect towel = draggedTool->boundingBox();
    bool dry = true;
    // A drop fades only while the towel covers it, but every drop is checked for dryness. The
    // check follows the fade, so a last drop going from 5 to 0 ends the step in the same move.
    for (loopIndex = 1; loopIndex <= kDropCount; ++loopIndex) {
        engine::Sprite* drop = waterDrop[loopIndex];
        if (drop->opacity() != 0 && faceBox(drop).intersectsRect(towel)) {
            drop->setOpacity(drop->opacity() - kFadeStep);
        }
        if (drop->opacity() != 0) dry = false;
    }
    if (dry) completeStep(stepNumber);
}

void Spa::rubFace(int stepNumber) {
    if (!toolOverFace()) return;
    ++rubCount;
    if (rubCount > kRubsToFinish) completeStep(stepNumber);
}

void Spa::removePimple() {
    if (!toolOverFace()) return;
    const ScaleFactors f = ScaleFactors::current();
    const engine::Vec2 at = draggedTool->position();
    const engine::Size size = draggedTool->contentSize();
    const float lift = phoneLayout() ? 20.0f : 10.0f;
    // The working tip lies up and to the left of the tool's position. With a 100 by 80 tool at
    // (400, 300), scales of 1 and a lift of 10, it lands at (330, 370).
    removerTip->setPosition(at.x - (size.width - 30) * f.sx, at.y + size.height * f.sy - lift);

    const engine::Vec2 tip = screenToFace(removerTip->position());
    // At most one pimple drops per move, even where their boxes overlap.
    for (loopIndex = 1; loopIndex <= kPimpleCount; ++loopIndex) {
        engine::Sprite* p = pimple[loopIndex];
        if (!p->boundingBox().containsPoint(tip) || !removable(p)) continue;
        dropOut(p, false);
        break;
    }
    for (int i = 1; i <= kPimpleCount; ++i) {
        if (pimple[i]->tag() != kRemovedTag) return;
    }
    // The tags stay set after the step is done, so without this test picking the tool again would
    // complete the step on its first move over the face.
    if (!stepDone[spa::kPimpleStep]) completeStep(spa::kPimpleStep);
}

void Spa::pluckBrowHair() {
    if (!toolOverFace()) return;
    const ScaleFactors f = ScaleFactors::current();
    const engine::Vec2 at = draggedTool->position();
    const engine::Size size = draggedTool->contentSize();
    if (phoneLayout()) {
        removerTip->setPosition(at.x - (size.width - 20) * f.sx, at.y + (size.height - 40) * f.sy);
    } else {
        removerTip->setPosition(at.x - (size.width - 40) * f.sx, at.y + (size.height - 25) * f.sy);
    }

    // Both brows are tested in the girl's layer, where the hairs are.
    const engine::Vec2 tip = screenToFace(removerTip->position());
    // For each index the right hair is tried before the left, and the first hit ends the search,
    // so one move plucks one hair.
    for (loopIndex = 1; loopIndex <= kHairCount; ++loopIndex) {
        engine::Sprite* hit = nullptr;
        for (engine::Sprite* hair : {rightBrowHair[loopIndex], leftBrowHair[loopIndex]}) {
            if (hair->boundingBox().containsPoint(tip) && removable(hair)) {
                hit = hair;
                break;
            }
        }
        if (!hit) continue;
        dropOut(hit, true);
        // A snap already playing is left to run. Its six frames last 0.6 s, longer than the 0.2 s
        // flight home, which is why picking looks at the tool's position and not at its running
        // actions.
        if (draggedTool->numberOfRunningActions() == 0) {
            draggedTool->runAction(engine::animate({kTweezerClose, kTweezerOpen, kTweezerClose,
                                                    kTweezerOpen, kTweezerClose, kTweezerOpen},
                                                   kTweezerFrameSeconds));
        }
        break;
    }
    for (int i = 1; i <= kHairCount; ++i) {
        if (leftBrowHair[i]->tag() != kRemovedTag || rightBrowHair[i]->tag() != kRemovedTag) return;
    }
    if (!stepDone[spa::kBrowHairStep]) completeStep(spa::kBrowHairStep);
}

void Spa::layCucumberSlice() {
    if (!toolOverFace()) return;
    const engine::Rect slice = draggedTool->boundingBox();
    engine::Sprite* cucumber = nullptr;
    engine::Sprite* darkCircle = nullptr;
    // A slice touching both eyes goes to the left one unless that is already covered; then the
    // right one takes it.
    if (faceBox(eyeBallLeft).intersectsRect(slice) && !cucumberLeft->isVisible()) {
        cucumber = cucumberLeft;
        darkCircle = darkCircleLeft;
    } else if (faceBox(eyeBallRight).intersectsRect(slice) && !cucumberRight->isVisible()) {
        cucumber = cucumberRight;
        darkCircle = darkCircleRight;
    }
    if (!cucumber) return;

    // The slice flies to the eye instead of the tray, yet must still end at the parking spot,
    // because pickCucumberSlice refuses a tool that is anywhere else.
    draggedTool->runAction(
        engine::sequence(engine::moveTo(spa::kFlightSeconds, faceToScreen(cucumber->position())),
                         engine::hide(), engine::moveTo(0, kParkingSpot)));
    cucumber->runAction(engine::sequence(engine::delay(spa::kFlightSeconds), engine::show()));
    // Opacity 0 is also the record that this eye was treated: completeStep reads both circles
    // during the rinse to count the cucumber step.
    darkCircle->setOpacity(0);
    selectedStep = 0;
    draggedTool = nullptr;
    if (cucumber == cucumberRight) scheduleFinishCheck();
}

void Spa::liftCucumbersOffEyes() {
    const float below = -kFallDepth * ScaleFactors::current().sy;
    for (auto [cucumber, eye] :
         {std::pair{cucumberLeft, eyeBallLeft}, std::pair{cucumberRight, eyeBallRight}}) {
        // The slice hides before it jumps back, so the return is not seen. It must end on the eye,
        // since layCucumberSlice flies to the cucumber's position and only shows it there.
        const engine::Vec2 home = eye->position();
        cucumber->runAction(engine::sequence(engine::moveTo(kCucumberOffSeconds, {home.x, below}),
                                             engine::hide(), engine::moveTo(0, home)));
    }
}
