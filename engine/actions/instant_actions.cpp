// Actions that act once, on the tick they are reached: show, hide, call back.
#include "engine/actions/timed_action.h"
#include "engine/node/node.h"

namespace engine {
namespace {

class SetVisible : public detail::InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<SetVisible>(visible_); }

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
