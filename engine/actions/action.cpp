// The shared machinery of actions: binding, the interval and instant bases, leftover time.
#include <algorithm>

#include "engine/actions/timed_action.h"

namespace engine {

void Action::start(Node* target) { target_ = target; }

namespace detail {

IntervalAction::IntervalAction(float seconds) : duration_(std::max(0.0f, seconds)) {}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
    begin();
}

float IntervalAction::advance(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
        apply(1.0f);
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    apply(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void InstantAction::start(Node* target) {
    Action::start(target);
    done_ = false;
}

float InstantAction::advance(float dt) {
    if (done_) return dt;
    done_ = true;
    act();
    return dt;
}

}  // namespace detail
}  // namespace engine
