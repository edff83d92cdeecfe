// NodeStage: what a node on a stage asks of it. The stage runs the node's actions and timers and,
// when the node dies, lets go of everything it holds for it (its actions, timers and listeners).
//
// A node is handed its stage: a scene when the director runs it, any other node when it is added
// to a parent on a stage (or when a stage takes work for it directly). Until then the node keeps
// its work with it, and hands it over, in the order it was asked for, as it joins.
#pragma once

namespace engine {

class ActionManager;
class Node;
class Scheduler;

class NodeStage {
  public:
    virtual ActionManager& actionManager() = 0;
    virtual Scheduler& scheduler() = 0;
    // A node on this stage is being destroyed: nothing of it may stay.
    virtual void forgetNode(Node* node) = 0;

  protected:
    ~NodeStage() = default;
};

}  // namespace engine
