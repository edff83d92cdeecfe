// Scheduler and action manager: timers and actions bound to nodes, advanced tick by tick.
//
// Each tick advances actions first, then timers, in the order they were registered. Work of a node
// that is not on the stage, or frozen, waits. Work of a destroyed node never runs again. Adding or
// cancelling work from inside a callback is safe (it takes effect from the next visit).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    Action* add(ActionPtr action, Node* target);
    void remove(Action* action);
    void removeAllFor(Node* target);
    int countFor(const Node* target) const;
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Scheduler {
public:
    using Callback = std::function<void(float elapsed)>;
    Scheduler();
    ~Scheduler();
    // repeat: 0 = forever, 1 = once. interval 0 = every tick. delay: before the first call.
    void schedule(Callback callback, Node* target, const std::string& key, float interval,
                  unsigned repeat, float delay);
    void unschedule(const std::string& key, Node* target);
    void unscheduleAllFor(Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
