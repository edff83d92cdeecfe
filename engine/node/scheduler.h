// Scheduler: timers bound to nodes, advanced tick by tick.
//
// Each tick advances actions (action_manager.h) first, then timers, in the order they were
// registered. Work of a node that is not on the stage, or frozen, waits. Work of a destroyed node
// never runs again. Adding or cancelling work from inside a callback is safe (it takes effect from
// the next visit).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
  public:
    using Callback = std::function<void(float elapsed)>;
    Scheduler();
    ~Scheduler();
    // repeat: 0 = forever, 1 = once. interval 0 = every tick. delay: before the first call (when
    // 0, the first call comes after one interval, or on the next tick for interval 0). A timer
    // fires at most once per tick; `elapsed` is the time since its previous call (or since it
    // began). A null target runs always. A non-empty key replaces the target's timer of the same
    // key.
    void schedule(Callback callback, Node* target, const std::string& key, float interval,
                  unsigned repeat, float delay);
    void unschedule(const std::string& key, Node* target);
    void unscheduleAllFor(Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    // Fires the due timers whose node is running and not frozen, in registration order. Timers
    // added meanwhile wait for the next update; waiting timers do not gather time.
    void update(float dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
