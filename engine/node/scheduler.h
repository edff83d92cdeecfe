// Scheduler: timers bound to nodes, advanced tick by tick.
//
// Each tick advances actions (action_manager.h) first, then timers, in the order they were
// asked for (work_queue.h). Work of a node that is not on the stage, or frozen, waits. Work of a
// destroyed node never runs again. Adding or cancelling work from inside a callback is safe (it
// takes effect from the next visit).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class NodeStage;

class Scheduler {
  public:
    using Callback = std::function<void(float elapsed)>;
    // The scheduler of `stage` (nullptr: the one a node off any stage keeps its timers in).
    explicit Scheduler(NodeStage* stage = nullptr);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // repeat: 0 = forever, 1 = once. interval 0 = every tick. delay: before the first call (when
    // 0, the first call comes after one interval, or on the next tick for interval 0). A timer
    // fires at most once per tick; `elapsed` is the time since its previous call (or since it
    // began). A null target runs always. A non-empty key replaces the target's timer of the same
    // key. A target not on any stage yet joins this scheduler's stage.
    void schedule(Callback callback, Node* target, const std::string& key, float interval,
                  unsigned repeat, float delay);
    void unschedule(const std::string& key, Node* target);
    void unscheduleAllFor(Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    // True while a timer with calls left (a once-call, a timer of so many repeats) waits on the
    // stage (its node running and not frozen, or no node): timers repeating forever do not count.
    bool hasTimersThatEnd() const;
    // Takes over the timers kept by these schedulers (nodes joining the stage), each at its place
    // in the order timers were asked for.
    void adopt(const std::vector<Scheduler*>& others);
    // Fires the due timers whose node is running and not frozen, in the order they were asked for.
    // Timers added meanwhile wait for the next update; waiting timers do not gather time.
    void update(float dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
