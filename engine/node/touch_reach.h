// Touch reach: a control smaller than a finger also takes the touches that land close around it.
//
// A node given a reach (Node::setTouchReach, the side of a square in world design units) is a
// control of its screen. Besides its own area, where it takes touches as it always did, a touch
// within that square around the centre of its box reaches it too, with two rules:
//   - the square never takes a touch from another control's own area (a touch target that takes
//     the point, or the box of a picture with a reach);
//   - where the squares of several controls hold the point, the one whose centre is nearest wins.
// Own areas, and what wins where they overlap, stay exactly as they were; only the space around
// small controls changes hands.
//
// The event dispatcher gives a touch that no target takes on its own area to a button reached this
// way (touch_target.h). A screen that hit-tests pictures itself gives them a reach and asks
// reachedControlAt when its own test finds nothing, so one rule serves buttons and pictures. A
// picture with a reach counts as a control wherever its parents let the touch through, shown or
// not (a screen may take a hidden picture's place, as the spa takes a cucumber slice from an eye
// back); a button counts while it would take a touch at its own centre (enabled, shown, in view).
#pragma once

#include "engine/math/geometry.h"

namespace engine {

class Node;

// The node's content rectangle through its world transform (the box it shows, in world space).
Rect worldBoxOf(const Node& node);
// Whether the world point is on the node's box or inside its reach square.
bool withinTouchReach(const Node& node, Vec2 worldPoint);
// The control of `root`'s tree that a touch at this world point reaches by its reach alone, or
// nullptr: when the point is on some control's own area, or inside no control's square.
Node* reachedControlAt(Node& root, Vec2 worldPoint);

}  // namespace engine
