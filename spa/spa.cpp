// Spa: the face-care activity. Scene setup lives here; the rest of the class is split by concern.
#include "spa/spa.h"

#include "app/conventions.h"

std::unique_ptr<Spa> Spa::create() { return engine::createInitialized<Spa>(); }

std::unique_ptr<engine::Scene> Spa::createScene() { return sceneWith(create()); }

bool Spa::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}
