// LevelScreen: the activity chooser (three selection frames and a home button).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/node/sprite.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"

// Where the chooser's pending scene change leads: the target recorded when a frame or the home
// button is chosen (a frame's number plus one, the home button 1, nothing chosen 0).
enum class ChooserChoice : std::int32_t { None = 0, Title = 1, Spa = 2, MakeUp = 3, DressUp = 4 };

class LevelScreen : public engine::Layer {
  public:
    // A new chooser (it asks the host for an interstitial), or nothing when initialisation fails.
    static std::unique_ptr<LevelScreen> create();
    // A new scene holding a new chooser, or nothing.
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    engine::Sprite* background = nullptr;
    engine::ImageButton* homeButton = nullptr;
    engine::Menu* homeMenu = nullptr;
    engine::Sprite* selectionFrame[4] = {};
    ChooserChoice nextScreen = ChooserChoice::None;

  private:
    void onHomePressed(engine::ImageButton* sender);
    void changeToNextScreen(float elapsed);
    void onKeyReleased(int keyCode);
};
