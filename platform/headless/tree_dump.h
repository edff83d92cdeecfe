// The node tree as JSON, for `dump` in scripted runs and for tests that want to see a screen.
#pragma once

#include <string>

#include "engine/node/node.h"

namespace headless {

// The picture or particle file a node shows: a sprite's picture, a button's normal picture, a
// particle system's description; empty for other nodes.
std::string nodeFile(const engine::Node& node);

// The subtree as one JSON object: type, file (when the node has one), x, y, anchorX, anchorY,
// scaleX, scaleY, rotation, opacity, visible, z, tag, actions (running count), enabled (buttons and
// menus), emitting (particle systems), children (in drawing order). Indented two spaces a level.
std::string dumpTree(const engine::Node& root);

}  // namespace headless
