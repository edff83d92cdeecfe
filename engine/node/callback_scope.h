// Engine-internal: deferred destruction of nodes removed while engine callbacks run.
//
// Game code removes nodes from inside action ends, timers and touch handlers, often the very node
// whose callback is running. Such nodes leave the tree at once but are destroyed only when the
// outermost callback scope closes, so no caller is left holding a dangling `this`.
#pragma once

#include <memory>

namespace engine {

class Node;

// Marks a stretch in which engine callbacks run (a tick, an input event, a capture callback).
class CallbackScope {
  public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    // True while any scope is open.
    static bool active();
};

// Destroys a detached node now, or when the outermost callback scope closes.
void retireNode(std::unique_ptr<Node> node);
// Destroys every retired node now (the director's destructor calls it).
void destroyRetiredNodes();

}  // namespace engine
