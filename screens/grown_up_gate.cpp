// The grown-ups' gate: its task, its pad, and what a tap on each part of it does.
#include "screens/grown_up_gate.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "shared/layout.h"
#include "shared/numbered_name.h"
#include "shared/sounds.h"

namespace {
// Where the parts sit, in design units: a card in the middle of the screen, the padlock at its
// top, the task below it and the pad of twelve places (1 to 9, then 0 in the middle) under that.
// The keys are 128 units square, so even on a phone held sideways (a frame 390 CSS pixels tall)
// each is still 48 CSS pixels.
constexpr float kCentreX = 384.0f;
constexpr float kCardCentreY = 512.0f;
constexpr float kCloseX = 626.0f, kCloseY = 894.0f;
constexpr float kLockY = 880.0f;
constexpr float kTaskY = 748.0f;
constexpr float kFirstX = 171.0f, kTimesX = 249.0f, kSecondX = 327.0f, kEqualsX = 405.0f;
constexpr float kSlotX[GrownUpGate::kAnswerDigits] = {491.0f, 589.0f};
constexpr float kKeyStep = 144.0f;  // a 128-unit key and a 16-unit gap
constexpr float kTopRowY = 596.0f;
constexpr float kDigitOnKeyScale = 0.85f;
constexpr float kTypedDigitScale = 0.8f;  // inside its slot, clear of the slot's line
// The veil reaches well past the design frame, so no touch beside the frame reaches the game.
constexpr float kVeilReach = 3.0f;

constexpr const char* kVeilPicture = "Gate_Veil.png";
constexpr const char* kCardPicture = "Gate_Card.png";
constexpr const char* kLockPicture = "Gate_Lock.png";
constexpr const char* kClosePicture = "Gate_Close.png";
constexpr const char* kKeyPicture = "Gate_Key.png";
constexpr const char* kKeyPressedPicture = "Gate_Key_Pressed.png";
constexpr const char* kDigitPattern = "Gate_Digit_%d.png";
constexpr const char* kTimesPicture = "Gate_Times.png";
constexpr const char* kEqualsPicture = "Gate_Equals.png";
constexpr const char* kSlotPicture = "Gate_Slot.png";

// The pad's place of each digit: column 0..2 from the left, row 0..3 from the top.
struct PadPlace {
    int column, row;
};
PadPlace padPlace(int digit) {
    if (digit == 0) return {1, 3};
    return {(digit - 1) % 3, (digit - 1) / 3};
}
}  // namespace

std::unique_ptr<GrownUpGate> GrownUpGate::create(Passed onPassed) {
    return engine::createInitialized<GrownUpGate>(std::move(onPassed));
}

int GrownUpGate::answerDigit(int n) const {
    int divisor = 1;
    for (int i = n + 1; i < kAnswerDigits; ++i) divisor *= 10;
    return answer() / divisor % 10;
}

bool GrownUpGate::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(false);  // its buttons take every touch
    // 3 x 3 is the one product of one digit; drawn again until the answer has two.
    do {
        first = engine::randomInt(3, 9);
        second = engine::randomInt(3, 9);
    } while (answer() < 10);

    const ScaleFactors f = ScaleFactors::current();
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    // In drawing order: the veil, the card over it, the keys and the close button on the card.
    // A touch goes to the topmost of them under it.
    auto veilButton = engine::ImageButton::create(kVeilPicture, kVeilPicture,
                                                  [this](engine::ImageButton*) { leave(false); });
    const engine::Size veilSize = veilButton->contentSize();
    veilButton->setPosition(f.at(kCentreX, kCardCentreY));
    veilButton->setScale(kVeilReach * kDesignSize.width * f.sx / veilSize.width,
                         kVeilReach * kDesignSize.height * f.sy / veilSize.height);
    veil = menu->addItem(std::move(veilButton));
    // The card takes the touches between its keys and does nothing with them: a grown-up's near
    // miss neither closes the gate nor reaches the game.
    auto cardButton = engine::ImageButton::create(kCardPicture, kCardPicture, nullptr);
    cardButton->setPosition(f.at(kCentreX, kCardCentreY));
    cardButton->setScale(f.sm);
    card = menu->addItem(std::move(cardButton));
    buildPad(menu.get());
    auto close = engine::ImageButton::create(kClosePicture, kClosePicture,
                                             [this](engine::ImageButton*) { leave(false); });
    close->setPosition(f.at(kCloseX, kCloseY));
    close->setScale(f.sm);
    closeButton = menu->addItem(std::move(close));
    addChild(std::move(menu));

    auto lock = engine::Sprite::create(kLockPicture);
    lock->setPosition(f.at(kCentreX, kLockY));
    lock->setScale(f.sm);
    addChild(std::move(lock));
    drawTask();
    engine::log("Grown-ups' gate asks %d x %d", first, second);
    return true;
}

engine::Surround* GrownUpGate::sceneSurround() {
    engine::Node* top = this;
    while (top->parent()) top = top->parent();
    auto* scene = dynamic_cast<engine::Scene*>(top);
    return scene ? &scene->surround() : nullptr;
}

void GrownUpGate::onEnter() {
    Layer::onEnter();
    if (engine::Surround* surround = sceneSurround()) surround->setVeil(kVeilPicture);
}

void GrownUpGate::drawTask() {
    const ScaleFactors f = ScaleFactors::current();
    auto put = [&](const std::string& picture, float x) {
        auto sprite = engine::Sprite::create(picture);
        sprite->setPosition(f.at(x, kTaskY));
        sprite->setScale(f.sm);
        return addChild(std::move(sprite));
    };
    put(numberedName(kDigitPattern, first), kFirstX);
    put(kTimesPicture, kTimesX);
    put(numberedName(kDigitPattern, second), kSecondX);
    put(kEqualsPicture, kEqualsX);
    for (int i = 0; i < kAnswerDigits; ++i) {
        put(kSlotPicture, kSlotX[i]);
        // The digit typed into this slot; empty (drawing nothing) until then.
        typedDigit_[i] = put("", kSlotX[i]);
        typedDigit_[i]->setScale(kTypedDigitScale * f.sm);
    }
}

void GrownUpGate::buildPad(engine::Menu* menu) {
    const ScaleFactors f = ScaleFactors::current();
    for (int digit = 0; digit <= 9; ++digit) {
        auto key =
            engine::ImageButton::create(kKeyPicture, kKeyPressedPicture,
                                        [this, digit](engine::ImageButton*) { onDigit(digit); });
        const PadPlace place = padPlace(digit);
        key->setPosition(f.at(kCentreX + kKeyStep * static_cast<float>(place.column - 1),
                              kTopRowY - kKeyStep * static_cast<float>(place.row)));
        key->setScale(f.sm);
        const engine::Size side = key->contentSize();
        auto label = engine::Sprite::create(numberedName(kDigitPattern, digit));
        label->setPosition(side.width / 2, side.height / 2);
        label->setScale(kDigitOnKeyScale);
        key->addChild(std::move(label));
        padKey[digit] = menu->addItem(std::move(key));
    }
}

void GrownUpGate::onDigit(int digit) {
    // Several keys let go in one event (a palm on the pad): the first that closes the gate ends it.
    if (!standing_) return;
    playEffect(kClickSound);
    if (digit != answerDigit(entered)) {
        leave(false);
        return;
    }
    typedDigit_[entered]->setTexture(numberedName(kDigitPattern, digit));
    if (++entered == kAnswerDigits) leave(true);
}

void GrownUpGate::leave(bool passed) {
    if (!standing_) return;
    standing_ = false;
    engine::log(passed ? "Grown-ups' gate passed" : "Grown-ups' gate closed");
    // The way out runs within the grown-up's own tap (a browser opens a window or its share sheet
    // only then), once the gate has left the screen (so no screenshot shows it).
    Passed passedThrough = passed ? std::move(onPassed_) : Passed{};
    if (engine::Surround* surround = sceneSurround()) surround->setVeil("");
    removeFromParent();
    if (passedThrough) passedThrough();
}
