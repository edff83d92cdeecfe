// ActionManager: the actions bound to nodes, advanced tick by tick.
//
// Each tick advances actions first, then timers (scheduler.h), in the order they were asked for
// (work_queue.h). Work of a node that is not on the stage, or frozen, waits. Work of a destroyed
// node never runs again. Adding or cancelling work from inside a callback is safe (it takes effect
// from the next visit).
#pragma once

#include <memory>
#include <vector>

#include "engine/node/action_base.h"

namespace engine {

class Node;
class NodeStage;

class ActionManager {
  public:
    // The manager of `stage` (nullptr: the one a node off any stage keeps its actions in).
    explicit ActionManager(NodeStage* stage = nullptr);
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Takes the action for the node (non-null both, else nothing is added); returns it, valid
    // until it ends or is removed. It starts (reads its start values) on its first advancing tick.
    // A node not on any stage yet joins this manager's stage.
    Action* add(ActionPtr action, Node* target);
    // Stops one action; unknown or finished actions are ignored.
    void remove(Action* action);
    // Stops every action of the node (the node's destructor calls this).
    void removeAllFor(Node* target);
    // Actions of the node started and not finished, waiting ones included.
    int countFor(const Node* target) const;
    // Every node with such an action, each once, in no particular order (whole-stage checks).
    std::vector<const Node*> targets() const;
    // True while an action that will end advances on the stage (its node running, not frozen):
    // repeat-forever and ambient actions do not count.
    bool hasActionsThatEnd() const;
    // Takes over the actions kept by these managers (nodes joining the stage), each at its place
    // in the order actions were asked for.
    void adopt(const std::vector<ActionManager*>& others);
    // Advances, in the order they were asked for, the actions whose node is running and not
    // frozen. Actions added meanwhile wait for the next update.
    void update(float dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
