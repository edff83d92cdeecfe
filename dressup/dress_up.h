// DressUp: the dress-up room — the full-figure girl wearing the makeup chosen before, a fixed
// column of seven category buttons on the left and the item panel on the right (hair, earrings,
// necklace, bracelet, dress, socks, shoes). Hair and earrings share their slots with MakeUp.
#pragma once

#include <memory>

#include "engine/stage/scene.h"
#include "wardrobe/wardrobe_screen.h"

class DressUp : public WardrobeScreen {
  public:
    // A new dress-up room built from all thirteen slots, or nothing when initialisation fails.
    static std::unique_ptr<DressUp> create();
    // A new scene holding a new dress-up room, or nothing.
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // The full figure from the slots (no blink on this screen).
    void CreateCharacter();
    // The item panel, the seven lists, the flying pictures and the list arrows.
    void CreateRightPanel();
    // The fixed column of seven category buttons, 5 units apart at every window size.
    void CreateLeftPanels();

    engine::Sprite* dress = nullptr;
    engine::Sprite* necklace = nullptr;
    engine::Sprite* bracelet = nullptr;
    engine::Sprite* socks = nullptr;
    engine::Sprite* shoes = nullptr;

  private:
    void describeCategories();
};
