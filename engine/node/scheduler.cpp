// Scheduler: timers bound to nodes (or to nothing), fired in registration order each tick.
//
// As with actions, cancelled timers are only marked during an update and swept at its end, so a
// callback may cancel or replace itself while it runs.
#include "engine/node/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/node/node.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-4;
}

struct Scheduler::Impl {
    struct Timer {
        Callback callback;
        Node* target = nullptr;
        std::string key;
        double interval = 0;
        unsigned repeat = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned calls = 0;
        bool dead = false;
    };
    std::vector<std::unique_ptr<Timer>> timers;
    static constexpr std::size_t kSweepAtLeast = 32;
    int updating = 0;
    std::size_t deadCount = 0;

    void kill(Timer& timer) {
        if (timer.dead) return;
        timer.dead = true;
        ++deadCount;
        if (updating == 0) sweepIfCrowded();
    }

    // Outside an update dead ones are swept only once they are as many as the live ones, so
    // destroying a tree of n nodes costs O(n), not one pass over every timer per node.
    void sweepIfCrowded() {
        if (deadCount >= kSweepAtLeast && deadCount * 2 >= timers.size()) sweep();
    }

    void sweep() {
        if (deadCount == 0) return;
        deadCount = 0;
        std::vector<std::unique_ptr<Timer>> graveyard;
        std::size_t kept = 0;
        for (auto& timer : timers) {
            if (timer->dead)
                graveyard.push_back(std::move(timer));
            else
                timers[kept++] = std::move(timer);
        }
        timers.resize(kept);
        graveyard.clear();
    }

    Timer* find(const std::string& key, const Node* target) const {
        for (const auto& timer : timers)
            if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
        return nullptr;
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay) {
    if (!callback) return;
    if (!key.empty()) {
        if (Impl::Timer* old = impl_->find(key, target)) impl_->kill(*old);
    }
    auto timer = std::make_unique<Impl::Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::isfinite(interval) ? std::max(0.0f, interval) : 0.0;
    timer->repeat = repeat;
    timer->delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0;
    impl_->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    if (Impl::Timer* timer = impl_->find(key, target)) impl_->kill(*timer);
}

void Scheduler::unscheduleAllFor(Node* target) {
    ++impl_->updating;
    for (auto& timer : impl_->timers)
        if (timer->target == target) impl_->kill(*timer);
    --impl_->updating;
    if (impl_->updating == 0) impl_->sweepIfCrowded();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return impl_->find(key, target) != nullptr;
}

// The first call comes after the delay (or, without one, after the interval; every tick when
// both are 0), then one every interval. A timer fires at most once per tick.
void Scheduler::update(float dt) {
    Impl& impl = *impl_;
    ++impl.updating;
    const std::size_t count = impl.timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Impl::Timer& timer = *impl.timers[i];
        if (timer.dead) continue;
        if (timer.target && (!timer.target->running_ || timer.target->frozen_)) continue;
        timer.elapsed += dt;
        const double due = (timer.calls == 0 && timer.delay > 0) ? timer.delay : timer.interval;
        if (timer.elapsed + kTimeEpsilon < due) continue;
        const float passed = static_cast<float>(timer.elapsed);
        timer.elapsed = due > 0 ? std::clamp(timer.elapsed - due, 0.0, timer.interval) : 0.0;
        ++timer.calls;
        if (timer.repeat != 0 && timer.calls >= timer.repeat) impl.kill(timer);
        timer.callback(passed);
    }
    --impl.updating;
    if (impl.updating == 0) impl.sweep();
}

}  // namespace engine
