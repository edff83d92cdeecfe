// MakeUp: the makeup table.
#include "makeup/make_up.h"

#include "app/conventions.h"

std::unique_ptr<MakeUp> MakeUp::create() { return engine::createInitialized<MakeUp>(); }

std::unique_ptr<engine::Scene> MakeUp::createScene() { return sceneWith(create()); }

bool MakeUp::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}
