// Scene: the root of a screen's tree; full window size, positioned by its bottom-left corner.
#pragma once

#include <memory>

#include "engine/node/node.h"

namespace engine {

class Scene : public Node {
  public:
    static std::unique_ptr<Scene> create();
    Scene();
};

}  // namespace engine
