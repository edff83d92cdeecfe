// GrownUpGate: the grown-ups' gate that stands before every way out of the game (the maker's
// other apps, sharing a picture), on every host.
//
// It asks a multiplication written in numerals ("7 x 8 = ? ?") and offers a number pad: any adult
// answers it in any language, a young child cannot. Every key types on release, like every
// button, so a hold types one digit at most; the first wrong digit closes the gate, and so does a
// tap beside its card or on its close button. Holds, mashing and random taps pass nothing.
//
// While it stands it covers the screen and takes every touch (its veil is a button the size of
// the screen, drawn over everything the activity holds): the activity under it goes on moving but
// takes no touch. The task comes from the game's seedable random source, so scripted runs and
// tests see the same task for the same seed.
#pragma once

#include <functional>
#include <memory>

#include "engine/node/sprite.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"

class GrownUpGate : public engine::Layer {
  public:
    using Passed = std::function<void()>;

    // The answer has this many digits (the factors are drawn so that it always has).
    static constexpr int kAnswerDigits = 2;

    // A gate with a fresh task; `onPassed` runs once, after the gate has gone, when a grown-up
    // has typed the answer. Nothing when initialisation fails.
    static std::unique_ptr<GrownUpGate> create(Passed onPassed);
    explicit GrownUpGate(Passed onPassed) : onPassed_(std::move(onPassed)) {}
    bool init() override;
    // While it stands, its veil carries on over its scene's surround (the bands a screen of
    // another shape shows around the frame), so the dimming has no edge; leaving lifts it.
    void onEnter() override;

    // The task: first x second, each 3 to 9, their product 10 or more.
    int first = 0;
    int second = 0;
    int answer() const { return first * second; }
    // The digit of the answer typed n-th (0 first).
    int answerDigit(int n) const;
    // Digits typed so far (every one of them right).
    int entered = 0;
    // False once the gate has been passed or closed (it is then on its way out).
    bool isStanding() const { return standing_; }

    // The pad's keys by digit, the close button, the card and the veil around it.
    engine::ImageButton* padKey[10] = {};
    engine::ImageButton* closeButton = nullptr;
    engine::ImageButton* card = nullptr;
    engine::ImageButton* veil = nullptr;

  private:
    // The surround of the scene the gate stands in, or nullptr.
    engine::Surround* sceneSurround();
    void drawTask();
    void buildPad(engine::Menu* menu);
    void onDigit(int digit);
    // Leaves the screen; `passed` says whether a grown-up got through.
    void leave(bool passed);

    Passed onPassed_;
    bool standing_ = true;
    engine::Sprite* typedDigit_[kAnswerDigits] = {};
};
