// Deferred destruction of nodes removed during engine callbacks.
#include "engine/node/callback_scope.h"

#include <vector>

#include "engine/node/node.h"

namespace engine {
namespace {

int& depth() {
    static int value = 0;
    return value;
}

std::vector<std::unique_ptr<Node>>& retired() {
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}

}  // namespace

CallbackScope::CallbackScope() { ++depth(); }

CallbackScope::~CallbackScope() {
    if (--depth() == 0) destroyRetiredNodes();
}

bool CallbackScope::active() { return depth() > 0; }

void retireNode(std::unique_ptr<Node> node) {
    if (!node) return;
    if (CallbackScope::active()) {
        retired().push_back(std::move(node));
    } else {
        node.reset();
    }
}

void destroyRetiredNodes() {
    // Destructors may retire more nodes; keep going until none is left.
    while (!retired().empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        batch.swap(retired());
        batch.clear();
    }
}

}  // namespace engine
