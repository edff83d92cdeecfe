// MakeUp: the makeup table — the half-figure girl, the scrolling category bar along the bottom and
// the item panel on the right (hair, lenses, eyeshadow, eyelashes, blush, lips, earrings).
//
// The hat category (8) is prepared — prefix, layer, table row — but has no button or list.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/stage/scene.h"
#include "wardrobe/wardrobe_screen.h"

class MakeUp : public WardrobeScreen {
  public:
    static constexpr int kHatCategory = 8;

    // A new makeup table built from the chosen-item slots, or nothing when initialisation fails.
    static std::unique_ptr<MakeUp> create();
    // A new scene holding a new makeup table, or nothing.
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // The girl from the slots; schedules her blink.
    void CreateCharacter();
    // The category bar: strip, scroll view, seven buttons, left and right arrows.
    void CreateBottomPanels();
    // The item panel, the seven lists, the flying pictures and the list arrows.
    void CreateRightPanel();
    // Left (tag 1) or right (tag 2) arrow of the category bar: one step of 25 %.
    void onBarArrowPressed(engine::ImageButton* sender);
    // One frame's chance (1 in 20) of a half-second blink, never while one is under way.
    void blinkCheck(float elapsed);

    engine::Sprite* closedEye = nullptr;
    engine::ScrollView* categoryScroll = nullptr;
    engine::Sprite* categoryBar = nullptr;
    engine::Vec2 panelHome;
    engine::ImageButton* leftArrow = nullptr;
    engine::ImageButton* rightArrow = nullptr;
    engine::Menu* barArrowMenu = nullptr;
    std::int32_t barScrollPercent = 0;
    engine::Sprite* flyingLensRight = nullptr;

  protected:
    engine::Sprite* secondFlyingItem(int c) const override;

  private:
    void describeCategories();
};
