// Action: what a node runs (Node::runAction): a timed change advanced tick by tick while the node
// is on the stage. The actions themselves (moves, fades, sequences...) are in engine/actions/;
// the action manager (action_manager.h) runs them.
#pragma once

#include <memory>

namespace engine {

class Node;

class Action {
  public:
    virtual ~Action() = default;
    // Binds to the node and reads start values (engine-called when the action first advances).
    virtual void start(Node* target) { target_ = target; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Seconds; infinity for repeat-forever.
    virtual float duration() const = 0;
    // A fresh copy with the same parameters (repeat-forever restarts it).
    virtual std::unique_ptr<Action> clone() const = 0;
    Node* target() const { return target_; }
    // Idle life (a blink that comes now and then): it never keeps the stage from settling.
    bool isAmbient() const { return ambient_; }
    void setAmbient(bool ambient) { ambient_ = ambient; }

  protected:
    // True once, during the current step, a callback stopped the action being advanced, destroyed
    // its node, froze it or took it off the stage: composite actions then return at once (and, if
    // the node comes back, go on from where they stopped).
    static bool halted();

    Node* target_ = nullptr;

  private:
    bool ambient_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
