// Event dispatch: touches (buttons first, then the screens' all-at-once handlers) and key releases.
//
// A touch that begins on no button but inside a touch-enabled scroll view drags that view's
// content instead of reaching the layers; one on neither, close to a small button, goes to the
// button its touch reach gives it to (engine/node/touch_reach.h). A touch keeps the receivers it
// began with until it ends.
// Who takes a touch is asked through the nodes' touch hooks (engine/node/touch_target.h).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/stage/layer.h"

namespace engine {

class Node;
class NodeStage;

constexpr int kKeyBack = 6;  // the device back key

class EventDispatcher {
  public:
    using KeyCallback = std::function<void(int keyCode)>;

    // The dispatcher of `stage` (nullptr: none, tests): owners of listeners join it.
    explicit EventDispatcher(NodeStage* stage = nullptr);
    ~EventDispatcher();

    // A key-released listener bound to its owner: it hears keys while the owner is on the stage
    // and not frozen, and dies with it (an owner not on a stage yet joins this one's). While a
    // slide holds for its pictures (nothing has moved yet), the listeners of the scene still
    // showing hear them.
    void addKeyReleasedListener(Node* owner, KeyCallback onReleased);
    void removeListenersFor(Node* owner);
    // Hears every key release the host delivers, during a transition too (when no listener does).
    // One observer; a new one replaces it.
    void setKeyReleaseObserver(KeyCallback observer);

    // Host input (design units). No input reaches anything during a scene transition, but for the
    // keys of a slide that holds for its pictures.
    void touchesBegan(const Touches& touches);
    void touchesMoved(const Touches& touches);
    void touchesEnded(const Touches& touches);
    void touchesCancelled(const Touches& touches);
    void keyReleased(int keyCode);

    // The button (the press target, touch_target.h) a touch at this world point would take, or
    // nullptr (exposed for tests and tools).
    Node* buttonAt(Vec2 worldPoint) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
