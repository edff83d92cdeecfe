// The shared machinery of actions (the interval and instant bases) and the instant
// actions: show, hide, call back.
#include <algorithm>

#include "engine/actions/timed_action.h"
#include "engine/node/node.h"

namespace engine {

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
namespace {

class SetVisible : public detail::InstantAction {
  public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<SetVisible>(visible_);
    }

  protected:
    void act() override { target_->setVisible(visible_); }

  private:
    bool visible_;
};

class CallFunc : public detail::InstantAction {
  public:
    explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<CallFunc>(callback_); }

  protected:
    // A copy runs, so the callback may stop this very action (which destroys the original later).
    void act() override {
        if (!callback_) return;
        auto callback = callback_;
        callback();
    }

  private:
    std::function<void()> callback_;
};

}  // namespace

ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr callFunc(std::function<void()> callback) {
    return std::make_unique<CallFunc>(std::move(callback));
}

}  // namespace engine
