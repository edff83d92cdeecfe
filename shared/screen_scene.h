// The scene of a game screen and the scene changes between screens. Every screen is entered
// through a new scene that holds it as its only child, knows which screen it is and keeps the ids
// of the effects started while it runs, so that they stop when the screen goes and no sound
// outlives it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/node/node.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"
#include "shared/screen_id.h"

class ScreenScene : public engine::Scene {
  public:
    explicit ScreenScene(ScreenId id) : id(id) {}
    // The running scene when it is a screen's, else nullptr (also without a director).
    static ScreenScene* running();

    const ScreenId id;
    std::vector<unsigned> effects;  // ids of the effects started while this screen ran
};

// The screen the running scene shows, if it is a screen's scene.
std::optional<ScreenId> runningScreen();

// Scene factory: a new scene holding the screen as its only child; the scene knows it as `id`,
// keeps the screen's effects (see stopScreenEffects) and shows the screen's surround pictures
// ("Surround_<Screen>_Top.png" ...) around the frame on screens of another shape. A screen that
// failed to initialise yields no scene (nullptr), and changeScene ignores a null scene.
std::unique_ptr<engine::Scene> sceneWith(std::unique_ptr<engine::Node> screen, ScreenId id);
// Replaces the running scene, sliding over 0.5 s (or at once with Transition::None).
void changeScene(std::unique_ptr<engine::Scene> scene, engine::Transition transition);
