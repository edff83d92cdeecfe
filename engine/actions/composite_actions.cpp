// Actions made of actions: one after another, all at once, and over and over.
#include <algorithm>
#include <limits>
#include <optional>

#include "engine/actions/timed_action.h"

namespace engine {
namespace {

using detail::Part;
using detail::TimedAction;

// The copies come back as plain actions, not started, and the constructor that receives them wraps
// them in new Parts. A running composite can thus be cloned without sharing progress with its
// copy.
std::vector<ActionPtr> cloneAll(const std::vector<Part>& parts) {
    std::vector<ActionPtr> copies;
    copies.reserve(parts.size());
    for (const auto& part : parts) copies.push_back(part.action().clone());
    return copies;
}

// Drops null parts so a composite never has to check.
std::vector<Part> toParts(std::vector<ActionPtr> actions) {
    std::vector<Part> parts;
    parts.reserve(actions.size());
    for (auto& action : actions)
        if (action) parts.emplace_back(std::move(action));
    return parts;
}

// Runs its parts one at a time: index_ is the current part and partStarted_ tells whether its
// start() has been called. With no parts it finishes on its first advance and hands back the whole
// tick.
class Sequence : public TimedAction {
  public:
    explicit Sequence(std::vector<ActionPtr> parts) : parts_(toParts(std::move(parts))) {}
    float duration() const override {
        float total = 0;
        for (const auto& part : parts_) total += part.action().duration();
        return total;
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Sequence>(cloneAll(parts_));
    }
    // Only the position is reset here; a part is started when advance reaches it, so it sees what
    // earlier parts did to the node.
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        partStarted_ = false;
        done_ = false;
    }
    // Each part reads its start values when it is reached, which may be mid-tick.
    float advance(float dt) override {
        float left = dt;
        while (index_ < parts_.size()) {
            Part& part = parts_[index_];
            if (!partStarted_) {
                part.action().start(target_);
                partStarted_ = true;
            }
            // With a tick of 0.05 s, a part that needs 0.03 s leaves 0.02 s, and the loop gives
            // that to the next part at once.
            left = part.advance(left);
            // halted() is tested first, so the part is not looked at again once running it has
            // halted this action.
            if (halted() || !part.action().isDone()) return 0;
            ++index_;
            partStarted_ = false;
        }
        done_ = true;
        return left;
    }

  private:
    std::vector<Part> parts_;
    std::size_t index_ = 0;
    bool partStarted_ = false;
};

class Spawn : public TimedAction {
  public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(toParts(std::move(parts))) {}
    float duration() const override {
        float longest = 0;
        for (const auto& part : parts_) longest = std::max(longest, part.action().duration());
        return longest;
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Spawn>(cloneAll(parts_));
    }
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
        // All parts start together, so each reads its start values before another has moved the
        // node.
        for (auto& part : parts_) part.action().start(target);
    }
    // The unused time is that of the part that finished last, i.e. the smallest of this tick's.
    float advance(float dt) override {
        float left = dt;
        bool allDone = true;
        for (auto& part : parts_) {
            // A part that ended on an earlier tick is skipped, so it neither runs again nor
            // affects the leftover time.
            if (part.action().isDone()) continue;
            // Each part gets the full tick. If two end in a 0.05 s tick with 0.04 s and 0.02 s
            // unused, 0.02 s is returned.
            left = std::min(left, part.advance(dt));
            if (halted()) return 0;
            if (!part.action().isDone()) allDone = false;
        }
        if (!allDone) return 0;
        done_ = true;
        return left;
    }

  private:
    std::vector<Part> parts_;
};

// pattern_ is never started itself; it serves as the master from which each round in current_ is
// cloned. done_ is not set here, so a sequence does not get past this action.
class RepeatForever : public TimedAction {
  public:
    explicit RepeatForever(ActionPtr pattern) : pattern_(std::move(pattern)) {}
    float duration() const override { return std::numeric_limits<float>::infinity(); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RepeatForever>(pattern_ ? pattern_->clone() : nullptr);
    }
    void start(Node* target) override {
        Action::start(target);
        restart();
    }
    // A finished round is replaced by a fresh copy that gets the rest of the tick. Rounds that
    // take no time run once per tick, so they cannot spin.
    float advance(float dt) override {
        // Without a pattern there is no round to run, and the action idles.
        if (!current_) return 0;
        float left = dt;
        for (int rounds = 0; rounds < kMaxRoundsPerTick; ++rounds) {
            // With a 0.02 s pattern and a 0.05 s tick, two rounds finish and a third gets the last
            // 0.01 s.
            left = current_->advance(left);
            if (halted() || !current_->action().isDone()) return 0;
            // The new round is started before the exit test, so the next tick finds it ready.
            restart();
            if (left <= 0 || pattern_->duration() <= 0) return 0;
        }
        return 0;
    }

  private:
    // Bounds the work for very short patterns; time still left after that many rounds is dropped.
    static constexpr int kMaxRoundsPerTick = 1000;
    void restart() {
        if (!pattern_) return;
        current_.emplace(pattern_->clone());
        current_->action().start(target_);
    }
    ActionPtr pattern_;
    std::optional<Part> current_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}
ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}
ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

// Marks only the action passed in, not the parts inside it, and returns the same object. Null
// passes through.
ActionPtr ambient(ActionPtr action) {
    if (action) action->setAmbient(true);
    return action;
}

}  // namespace engine
