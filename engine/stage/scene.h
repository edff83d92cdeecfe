// Scene: the root of a screen's tree; full window size, positioned by its bottom-left corner.
#pragma once

#include <memory>

#include "engine/node/node.h"
#include "engine/node/surround.h"

namespace engine {

class Scene : public Node {
  public:
    static std::unique_ptr<Scene> create();
    Scene();

    // What the scene shows around the design frame on a screen of another shape (none unless
    // set).
    Surround& surround() { return surround_; }
    const Surround& surround() const { return surround_; }

  private:
    Surround surround_;
};

}  // namespace engine
