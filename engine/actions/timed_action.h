// The engine's own action bases: actions that report how much of a tick they did not use, so a
// sequence can hand the rest of the tick to its next part.
#pragma once

#include "engine/actions/action.h"

namespace engine::detail {

// An action finishes when its elapsed time is within this of its duration, so that twelve ticks of
// 1/60 s make exactly 0.2 s despite float rounding.
inline constexpr double kTimeEpsilon = 1e-4;

class TimedAction : public Action {
  public:
    void step(float dt) final { (void)advance(dt); }
    bool isDone() const override { return done_; }
    // Advances by dt; returns the part of dt left over when the action finished in this call
    // (0 while it still runs).
    virtual float advance(float dt) = 0;

  protected:
    bool done_ = false;
};

// A part of a composite action, with its leftover-reporting side looked up once.
class Part {
  public:
    explicit Part(ActionPtr action)
        : action_(std::move(action)), timed_(dynamic_cast<TimedAction*>(action_.get())) {}
    Action& action() const { return *action_; }
    // Advances the part; returns the unused time (0 for actions that cannot say).
    float advance(float dt) {
        if (timed_) return timed_->advance(dt);
        action_->step(dt);
        return 0;
    }

  private:
    ActionPtr action_;
    TimedAction* timed_;
};

// Base of actions that change a node over a duration: apply(t) with t in [0, 1]; apply(1) must set
// the exact end value.
class IntervalAction : public TimedAction {
  public:
    explicit IntervalAction(float seconds);
    float duration() const override { return duration_; }
    void start(Node* target) override;
    float advance(float dt) override;

  protected:
    // Reads the start values from the target (called by start).
    virtual void begin() {}
    virtual void apply(float t) = 0;

  private:
    float duration_;
    double elapsed_ = 0;
};

// Base of actions that act once, on the tick they are reached.
class InstantAction : public TimedAction {
  public:
    float duration() const override { return 0; }
    void start(Node* target) override;
    float advance(float dt) override;

  protected:
    virtual void act() = 0;
};

}  // namespace engine::detail
