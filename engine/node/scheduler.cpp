// Scheduler: timers bound to nodes (or to nothing), fired in the order they were asked for each
// tick.
//
// As with actions, cancelled timers are only marked during an update and swept at its end
// (work_queue.h), so a callback may cancel or replace itself while it runs.
#include "engine/node/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/node/node.h"
#include "engine/node/work_queue.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-4;
}

struct Scheduler::Impl {
    struct Timer {
        std::uint64_t order = 0;
        bool dead = false;
        Callback callback;
        Node* target = nullptr;
        std::string key;
        double interval = 0;
        unsigned repeat = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned calls = 0;
    };
    NodeStage* stage = nullptr;
    WorkQueue<Timer> queue;

    Timer* find(const std::string& key, const Node* target) const {
        for (const auto& timer : queue.entries())
            if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
        return nullptr;
    }
};

Scheduler::Scheduler(NodeStage* stage) : impl_(std::make_unique<Impl>()) { impl_->stage = stage; }
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay) {
    if (!callback) return;
    if (impl_->stage && target && !target->stage()) target->joinStage(*impl_->stage);
    if (!key.empty()) {
        if (Impl::Timer* old = impl_->find(key, target)) impl_->queue.kill(*old);
    }
    auto timer = std::make_unique<Impl::Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::isfinite(interval) ? std::max(0.0f, interval) : 0.0;
    timer->repeat = repeat;
    timer->delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0;
    impl_->queue.push(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    if (Impl::Timer* timer = impl_->find(key, target)) impl_->queue.kill(*timer);
}

void Scheduler::unscheduleAllFor(Node* target) {
    impl_->queue.killEach([&] {
        for (const auto& timer : impl_->queue.entries())
            if (timer->target == target) impl_->queue.kill(*timer);
    });
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return impl_->find(key, target) != nullptr;
}

void Scheduler::adopt(const std::vector<Scheduler*>& others) {
    std::vector<WorkQueue<Impl::Timer>::Entries> kept;
    for (Scheduler* other : others) {
        if (other && other != this) kept.push_back(other->impl_->queue.release());
    }
    impl_->queue.adopt(std::move(kept));
}

bool Scheduler::hasTimersThatEnd() const {
    const auto& timers = impl_->queue.entries();
    return std::any_of(timers.begin(), timers.end(), [](const auto& timer) {
        const Node* target = timer->target;
        return !timer->dead && timer->repeat != 0 &&
               (!target || (target->running_ && !target->frozen_));
    });
}

// The first call comes after the delay (or, without one, after the interval; every tick when
// both are 0), then one every interval. A timer fires at most once per tick.
void Scheduler::update(float dt) {
    impl_->queue.walk([&](Impl::Timer& timer) {
        if (timer.target && (!timer.target->running_ || timer.target->frozen_)) return;
        timer.elapsed += dt;
        const double due = (timer.calls == 0 && timer.delay > 0) ? timer.delay : timer.interval;
        if (timer.elapsed + kTimeEpsilon < due) return;
        const float passed = static_cast<float>(timer.elapsed);
        timer.elapsed = due > 0 ? std::clamp(timer.elapsed - due, 0.0, timer.interval) : 0.0;
        ++timer.calls;
        if (timer.repeat != 0 && timer.calls >= timer.repeat) impl_->queue.kill(timer);
        timer.callback(passed);
    });
}

}  // namespace engine
