// ActionManager: the actions bound to nodes, advanced tick by tick.
//
// Each tick advances actions first, then timers (scheduler.h), in the order they were registered.
// Work of a node that is not on the stage, or frozen, waits. Work of a destroyed node never runs
// again. Adding or cancelling work from inside a callback is safe (it takes effect from the next
// visit).
#pragma once

#include <memory>
#include <vector>

#include "engine/node/action_base.h"

namespace engine {

class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    // Takes the action for the node (non-null both, else nothing is added); returns it, valid
    // until it ends or is removed. It starts (reads its start values) on its first advancing tick.
    Action* add(ActionPtr action, Node* target);
    // Stops one action; unknown or finished actions are ignored.
    void remove(Action* action);
    // Stops every action of the node (the node's destructor calls this).
    void removeAllFor(Node* target);
    // Actions of the node started and not finished, waiting ones included.
    int countFor(const Node* target) const;
    // Every node with such an action, each once, in no particular order (whole-stage checks).
    std::vector<const Node*> targets() const;
    // Advances, in the order they were added, the actions whose node is running and not frozen.
    // Actions added meanwhile wait for the next update.
    void update(float dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
