// Screen scenes and the half-second slide between them.
#include "shared/screen_scene.h"

#include <utility>

#include "engine/base/log.h"

namespace {
// Wraps a screen in a scene that carries its id, then hands that scene to the director to replace
// the running one. A null screen passes through as a null scene and ends in a logged warning, so
// creation and change can be chained without checks between them. Lookups of the running screen
// use a dynamic cast, so another kind of scene counts as no screen.
constexpr float kSlideSeconds = 0.5f;

// The stem of a screen's surround pictures (drawn by assets/art/belvia_art/surround.py).
const char* surroundPictures(ScreenId id) {
    switch (id) {
        case ScreenId::Title:
            return "Surround_Title";
        case ScreenId::Chooser:
            return "Surround_Chooser";
        case ScreenId::Spa:
            return "Surround_Spa";
        case ScreenId::MakeUp:
            return "Surround_MakeUp";
        case ScreenId::DressUp:
            return "Surround_DressUp";
    }
    return "";
}
}  // namespace

ScreenScene* ScreenScene::running() {
    engine::Director* d = engine::Director::current();
    return d ? dynamic_cast<ScreenScene*>(d->runningScene()) : nullptr;
}

std::optional<ScreenId> runningScreen() {
    if (const ScreenScene* scene = ScreenScene::running()) return scene->id;
    return std::nullopt;
}

std::unique_ptr<engine::Scene> sceneWith(std::unique_ptr<engine::Node> screen, ScreenId id) {
    if (!screen) return nullptr;
    auto scene = std::make_unique<ScreenScene>(id);
    scene->surround().setPictures(surroundPictures(id));
    scene->addChild(std::move(screen));
    return scene;
}

void changeScene(std::unique_ptr<engine::Scene> scene, engine::Transition transition) {
    if (!scene) {
        engine::logWarning("Scene change skipped: the new screen could not be created.");
        return;
    }
    engine::Director* d = engine::Director::current();
    // Without a director the scene is not kept: the unique_ptr frees it on return, and the screen
    // inside goes with it.
    if (!d) return;
    float seconds = transition == engine::Transition::None ? 0.0f : kSlideSeconds;
    d->replaceScene(std::move(scene), transition, seconds);
}
