// MainScreen: the title screen (background, the hopping title, the play button).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/node/sprite.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"

class MainScreen : public engine::Layer {
  public:
    // A new title screen, or nothing when its initialisation fails.
    static std::unique_ptr<MainScreen> create();
    // A new scene holding a new title screen, or nothing.
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // Wiggles and hops the title for 2 s; the argument is not used.
    void playTitle(float elapsed);

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::ImageButton* playButton = nullptr;
    engine::Menu* playMenu = nullptr;
    std::int32_t nextScreen = 0;

  private:
    void onPlayPressed(engine::ImageButton* sender);
    void changeToNextScreen(float elapsed);
    void onKeyReleased(int keyCode);
};
