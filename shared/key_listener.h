// A screen's key listener: the log line of every key release and the screen's back-key handler.
#pragma once

#include <functional>

#include "engine/node/node.h"

// Registers the screen's key listener (bound to the screen's life): every release logs
// "Key with keycode %d released" (during a slide too, when no screen hears it), then `onKey` runs
// with the code.
void registerKeyListener(engine::Node* screen, std::function<void(int keyCode)> onKey);
