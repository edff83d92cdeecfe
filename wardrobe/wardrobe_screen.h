// WardrobeScreen: what the makeup table and the dress-up room have in common.
//
// Both screens dress the girl from the chosen-item slots: a panel on the right shows one vertical
// list of ten thumbnails per category, a pressed thumbnail writes its slot at once and flies a copy
// of the item onto the girl, the layer changes on landing with star bursts and a chime, and a big
// burst plays once every offered category was used. The screens differ only in their pictures,
// positions and tables, which they hand to this class as data.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/geometry.h"
#include "engine/node/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/stage/layer.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "shared/pulses.h"

class WardrobeScreen : public engine::Layer {
  public:
    static constexpr int kOfferedCategories = 7;
    static constexpr int kItemsPerCategory = 10;
    static constexpr float kFinishCheckDelay = 0.4f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kPanelSlideSeconds = 0.5f;
    static constexpr float kListRollSeconds = 1.0f;
    static constexpr float kArrowScrollSeconds = 0.3f;
    static constexpr int kScrollStep = 25;
    static constexpr int kDimmedOpacity = 150;
    static constexpr const char* kFinishCheckKey = "finishCheck";
    static constexpr const char* kEntryEffectKey = "entryEffect";

    // A star spot on the girl: a layer's position when `layer` is set, else a design point.
    struct StarSpot {
        engine::Sprite* layer = nullptr;
        engine::Vec2 design;
    };

    // How one category shows on the girl.
    struct Category {
        std::int32_t* slot = nullptr;
        bool optional = false;            // slot 0 hides the layer (else it shows item 0)
        engine::Sprite* layers[2] = {};   // the layers the category changes, in this order
        bool hairOrder = false;           // style 4 sits above the earrings
        StarSpot stars[2];                // the second one only where the row has two
        engine::Sprite* targets[2] = {};  // where the flights land (the second: lenses)
    };

    // One picture of the girl, built in table order.
    struct LayerPlan {
        engine::Sprite** field = nullptr;
        const char* file = nullptr;    // a fixed file, or a "%d" use pattern with `slot`
        std::int32_t* slot = nullptr;  // nullptr: `file` is used as it is
        bool optional = false;         // built from item 1, hidden; shown if the slot is set
        engine::Vec2 design;
        int z = 0;
        float scale = 1;            // times (sx, sy)
        bool anchorBottom = false;  // anchor (0.5, 0) instead of the centre
        bool hidden = false;
    };

    // The geometry of the item panel that differs between the two screens.
    struct PanelLayout {
        const char* panelPicture = nullptr;
        const char* thumbnailSuffix = nullptr;  // "Thumb_%d.png" or "Th_%d.png"
        engine::Vec2 restDesign;                // where the panel and the lists rest
        float listHeight = 0;                   // times sx
        float arrowGap = 0;                     // times sx
        float flightLift = 0;                   // added to the flight's start y, times sy
        bool padShortThumbnails = false;        // short thumbnails take a 115-unit slot
    };

    // The rest point of the panel and the lists in window units.
    engine::Vec2 panelRestPoint() const;
    // The "%sUse_%d.png" picture of category c, item n.
    std::string usePicture(int c, int n) const;
    // A point of the girl's layer where the player sees it on the screen. The phone layouts
    // squeeze her layer, so flights and stars (children of the screen) aim through it.
    engine::Vec2 girlToScreen(engine::Vec2 girlPoint) const;
    // True when both coordinates are non-zero (a point with a zero coordinate means "none").
    static bool isPresent(engine::Vec2 p) { return p.x != 0 && p.y != 0; }

    // Shows the list of `currentCategory` rolling in from the bottom; the argument is unused.
    void entryEffectOfSubPanel(float delay);
    // Applies category c's slot to the girl and starts its star bursts when something is worn.
    void changeTollObjects(int c);
    // The chime and star bursts at p1 and (if present) p2; a cheer one time in four.
    void startTollCompletePart(engine::Vec2 p1, engine::Vec2 p2);
    // Click sound and tap pulse.
    void buttonClickAction(engine::Node* button);
    // Bursts the finish stars once, when every offered category was used.
    void checkLevelComplete(float elapsed);

    // Button callbacks (public so tests and tools can press them as a finger would).
    void onCategoryPressed(engine::ImageButton* sender);
    void onListArrowPressed(engine::ImageButton* sender);
    void onItemPressed(engine::ImageButton* sender);

    void onTouchesEnded(const engine::Touches& touches) override;

    engine::Sprite* background = nullptr;
    engine::Layer* characterLayer = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* lensLeft = nullptr;
    engine::Sprite* lensRight = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* eyeWhite = nullptr;
    engine::Sprite* eyeLash = nullptr;
    engine::Sprite* eyeShadow = nullptr;
    engine::Sprite* blush = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* earrings = nullptr;
    engine::Sprite* hat = nullptr;
    engine::ImageButton* categoryButton[kOfferedCategories + 1] = {};
    engine::Menu* categoryMenu = nullptr;
    engine::ScrollView* itemScroll[kOfferedCategories + 1] = {};
    engine::Sprite* itemPanel = nullptr;
    engine::ImageButton* itemButton[kOfferedCategories + 1][kItemsPerCategory + 1] = {};
    engine::Menu* itemMenu[kOfferedCategories + 1] = {};
    engine::ImageButton* upArrow = nullptr;
    engine::ImageButton* downArrow = nullptr;
    engine::Menu* listArrowMenu = nullptr;
    std::int32_t itemScrollPercent[kOfferedCategories + 1] = {};
    std::string categoryPrefix[kOfferedCategories + 2];
    std::int32_t currentCategory = 0;
    engine::Sprite* flyingItem[kOfferedCategories + 1] = {};
    bool panelShown = false;
    engine::ParticleSystem* finishStars = nullptr;
    engine::ParticleSystem* itemStars1 = nullptr;
    engine::ParticleSystem* itemStars2 = nullptr;
    bool categoryUsed[kOfferedCategories + 2] = {};
    bool levelComplete = false;

  protected:
    // Base layer, touch on, levelComplete, panel side, settings panel, background.
    bool initScreen(bool leftSide, const char* backgroundFile);
    // Finish and item stars, the preloaded effects and the back key.
    void finishInit();
    // characterLayer, then the pictures in table order, then the device adjustment.
    void buildCharacter(const LayerPlan* plans, int count);
    // The item panel, the lists with their thumbnails, the flying pictures and the list arrows.
    // `secondFlight` (may be null) receives an extra flying picture made right after category
    // `secondFlightCategory`'s own.
    void buildItemPanel(const PanelLayout& layout, engine::Sprite** secondFlight = nullptr,
                        int secondFlightCategory = 0);
    // One arrow step of `scroll` (tag 1 back, tag 2 forward), shared by the list and bar arrows.
    void stepScroll(engine::ImageButton* sender, engine::ScrollView* scroll, std::int32_t& percent,
                    engine::ImageButton* backArrow, engine::ImageButton* forwardArrow,
                    bool vertical);
    void onKeyReleased(int keyCode);
    // The second flying picture of category c, if it has one.
    virtual engine::Sprite* secondFlyingItem(int c) const;

    // categories_[1..8]: filled by the screen once its layers exist.
    Category categories_[kOfferedCategories + 2];
    PanelLayout layout_;
};
