// Key listeners through the director's event dispatcher; nothing without a director.
#include "shared/key_listener.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"

void registerKeyListener(engine::Node* screen, std::function<void(int keyCode)> onKey) {
    if (!screen || !engine::Director::current()) return;
    engine::EventDispatcher& dispatcher = engine::director().eventDispatcher();
    // The line is written for every release, also those a slide keeps from the screens.
    dispatcher.setKeyReleaseObserver(
        [](int keyCode) { engine::log("Key with keycode %d released", keyCode); });
    if (onKey) dispatcher.addKeyReleasedListener(screen, std::move(onKey));
}
