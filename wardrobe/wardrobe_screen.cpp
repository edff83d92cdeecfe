// WardrobeScreen: building the screen (girl, item panel, lists, arrows) and moving the lists.
#include "wardrobe/wardrobe_screen.h"

#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/stage/event_dispatcher.h"
#include "screens/setting_panel.h"
#include "shared/finger_reach.h"
#include "shared/girl.h"
#include "shared/key_listener.h"
#include "shared/layout.h"
#include "shared/navigation.h"
#include "shared/numbered_name.h"
#include "shared/pulses.h"
#include "shared/shared_state.h"
#include "shared/sounds.h"
#include "shared/touch_log.h"

namespace {
constexpr int kSettingPanelZ = 100;
constexpr int kFlyingItemZ = 100;
// Higher than kFlyingItemZ, so the stars are drawn over an item in flight.
constexpr int kItemStarsZ = 500;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseGrowth = 1.1f;

}  // namespace

// Reads layout_, so it is valid only once buildItemPanel has stored the layout.
engine::Vec2 WardrobeScreen::panelRestPoint() const {
    return ScaleFactors::current().at(layout_.restDesign.x, layout_.restDesign.y);
}

// A prefix "P_" and item 3 give "P_Use_3.png". The flyer and the worn layer share this picture, so
// the item looks the same before and after landing.
std::string WardrobeScreen::usePicture(int c, int n) const {
    return categoryPrefix[c] + numberedName("Use_%d.png", n);
}

// Run this before the other build steps: the background has no depth of its own and must be added
// before the girl and the panel to lie behind them.
bool WardrobeScreen::initScreen(bool leftSide, const char* backgroundFile) {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    levelComplete = false;
    isLeftSide = leftSide;
    addChild(SettingPanel::create(), kSettingPanelZ);

    const ScaleFactors f = ScaleFactors::current();
    background = addChild(engine::Sprite::create(backgroundFile));
    background->setPosition(f.at(384, 512));
    // Each axis has its own factor, so the background is stretched to the design's shape rather
    // than kept in proportion.
    background->setScale(f.sx, f.sy);
    return true;
}

void WardrobeScreen::finishInit() {
    const ScaleFactors f = ScaleFactors::current();
    finishStars = addChild(engine::ParticleSystem::create("star.plist"));
    finishStars->setPosition(f.at(384, 512));
    finishStars->setScale(f.sm);
    // Kept quiet until checkLevelComplete restarts it with resetSystem.
    finishStars->stopSystem();

    // Pointers to the members let one loop create both systems. They wait, stopped and parked,
    // until startTollCompletePart moves and restarts them.
    for (engine::ParticleSystem** stars : {&itemStars1, &itemStars2}) {
        *stars = addChild(engine::ParticleSystem::create("color_star_particle.plist"), kItemStarsZ);
        (*stars)->setPosition(kParkingSpot);
        (*stars)->setScale(f.sm);
        (*stars)->stopSystem();
    }

    preloadRewardSounds();
    preloadEffect(kClickSound);
    registerKeyListener(this, [this](int keyCode) { onKeyReleased(keyCode); });
}

// Plans are built in array order, and each sprite is stored through plan.field, which must not be
// null. The layer owns the sprites; the fields only point at them.
void WardrobeScreen::buildCharacter(const LayerPlan* plans, int count) {
    const ScaleFactors f = ScaleFactors::current();
    characterLayer = addChild(engine::Layer::create());

    for (int k = 0; k < count; ++k) {
        const LayerPlan& plan = plans[k];
        std::string file = plan.file;
        // With a slot, plan.file is a pattern for a number. An optional layer starts from picture
        // 1, because its slot may be 0, which stands for nothing worn.
        if (plan.slot) file = numberedName(plan.file, plan.optional ? 1 : *plan.slot);
        engine::Sprite* sprite = characterLayer->addChild(engine::Sprite::create(file), plan.z);
        sprite->setScale(plan.scale * f.sx, plan.scale * f.sy);
        // The design point then marks the middle of the picture's bottom edge instead of its
        // centre.
        if (plan.anchorBottom) sprite->setAnchorPoint({0.5f, 0.0f});
        sprite->setPosition(f.at(plan.design.x, plan.design.y));
        if (plan.hidden) sprite->setVisible(false);
        // An optional plan must have a slot, as it is read here without a check. A stored choice
        // other than 0 shows the layer even when plan.hidden is set.
        if (plan.optional) {
            sprite->setVisible(false);
            if (*plan.slot != 0) {
                sprite->setTexture(numberedName(plan.file, *plan.slot));
                sprite->setVisible(true);
            }
        }
        *plan.field = sprite;
    }
    if (hair) hair->setLocalZOrder(selected_hair == 4 ? 12 : 10);

    fitGirlToDevice(characterLayer);
}

// categoryPrefix must be filled in first, since thumbnail and flyer names are made from it. One
// list per category is built at the same spot, all hidden, and onCategoryPressed later picks the
// one to show.
void WardrobeScreen::buildItemPanel(const PanelLayout& layout, engine::Sprite** secondFlight,
                                    int secondFlightCategory) {
    // Stored before panelRestPoint is called, which reads it.
    layout_ = layout;
    const ScaleFactors f = ScaleFactors::current();
    const engine::Vec2 rest = panelRestPoint();

    itemPanel = addChild(engine::Sprite::create(layout.panelPicture));
    // The horizontal factor serves both axes, here and for the lists, so panel and thumbnails keep
    // their proportions.
    itemPanel->setScale(f.sx, f.sx);
    itemPanel->setAnchorPoint({1.0f, 0.5f});
    // The right edge waits 200 units beyond the 768-wide design until the first category press
    // slides the panel to its rest point.
    itemPanel->setPosition(968 * f.sx, rest.y);

    const engine::Size listSize{150 * f.sx, layout.listHeight * f.sx};
    for (int c = 1; c <= kOfferedCategories; ++c) {
        engine::ScrollView* list = addChild(engine::ScrollView::create(listSize));
        list->setBackgroundColor({0, 0, 0, 0});
        list->setScrollBarEnabled(false);
        list->setAnchorPoint({1.0f, 0.5f});
        list->setPosition(rest);
        list->setDirection(engine::ScrollView::Direction::Vertical);
        itemScroll[c] = list;
        itemScrollPercent[c] = 0;

        float heightSum = 0;
        // One gap serves the whole list, and the last thumbnail's height decides it.
        float gap = 0;
        std::vector<std::unique_ptr<engine::ImageButton>> thumbnails;
        for (int i = 1; i <= kItemsPerCategory; ++i) {
            const std::string file = categoryPrefix[c] + numberedName(layout.thumbnailSuffix, i);
            auto button = engine::ImageButton::create(
                file, file, [this](engine::ImageButton* sender) { onItemPressed(sender); });
            button->setScale(f.sx);
            button->setAnchorPoint({0.5f, 0.0f});
            button->setTag(i);
            const float h = button->contentSize().height;
            if (!layout.padShortThumbnails) {
                // Ten thumbnails 110 high would add up to 10 * 115 = 1150, which puts the menu at
                // 1150 / 2 - 50 = 525 before scaling.
                heightSum += h + 5;
            } else if (h >= 100) {
                heightSum += h + 15;
                gap = 10;
            } else {
                heightSum += 115;
                // A thumbnail 80 high gets a gap of 20 + 15 = 35, so picture and gap together fill
                // the 115 counted for it.
                gap = (100 - h) + 15;
            }
            // The plain pointer is taken before the button moves into the menu, which owns it from
            // then on.
            itemButton[c][i] = button.get();
            thumbnails.push_back(std::move(button));
        }
        itemMenu[c] = list->addToContent(engine::Menu::create(std::move(thumbnails)));
        itemMenu[c]->setPosition(85 * f.sx, (heightSum / 2 - 50) * f.sx);
        itemMenu[c]->alignItemsVerticallyWithPadding(gap * f.sx);
        list->setInnerContainerSize({150 * f.sx, heightSum * f.sx});

        list->setTouchEnabled(false);
        list->setVisible(false);
        // The lists lie on top of one another, so a hidden one must not take presses meant for the
        // one shown.
        itemMenu[c]->setEnabled(false);

        const std::string flying = usePicture(c, 1);
        flyingItem[c] = addChild(engine::Sprite::create(flying), kFlyingItemZ);
        flyingItem[c]->setPosition(kParkingSpot);
        flyingItem[c]->setScale(0);
        if (secondFlight && c == secondFlightCategory) {
            *secondFlight = addChild(engine::Sprite::create(flying), kFlyingItemZ);
            (*secondFlight)->setPosition(kParkingSpot);
            (*secondFlight)->setScale(0);
        }
    }

    // Both arrows share this handler; stepScroll tells them apart by tag, where 2 means forward.
    auto arrowHandler = [this](engine::ImageButton* sender) { onListArrowPressed(sender); };
    auto up = engine::ImageButton::create("Spa_Up_Arrow.png", "Spa_Up_Arrow.png", arrowHandler);
    // Scale 0 keeps the arrows out of sight until entryEffectOfSubPanel shows the first list.
    up->setScale(0);
    up->setEnabled(false);
    up->setOpacity(kDimmedOpacity);
    up->setTag(1);
    auto down =
        engine::ImageButton::create("Spa_Down_Arrow.png", "Spa_Down_Arrow.png", arrowHandler);
    down->setScale(0);
    down->setTag(2);
    upArrow = up.get();
    downArrow = down.get();
    reachForFinger(upArrow);
    reachForFinger(downArrow);
    std::vector<std::unique_ptr<engine::ImageButton>> arrows;
    arrows.push_back(std::move(up));
    arrows.push_back(std::move(down));
    listArrowMenu = addChild(engine::Menu::create(std::move(arrows)));
    listArrowMenu->setPosition(700 * f.sx, rest.y);
    listArrowMenu->alignItemsVerticallyWithPadding(layout.arrowGap * f.sx);
}

void WardrobeScreen::onCategoryPressed(engine::ImageButton* sender) {
    // The chosen button pulses without end, so a second press on it lands here and stops.
    if (!sender || sender->numberOfRunningActions() > 0) return;
    const ScaleFactors f = ScaleFactors::current();

    float delay = 0;
    // The panel slides in once; later presses find it in place and show their list without delay.
    if (!panelShown) {
        itemPanel->runAction(engine::moveTo(kPanelSlideSeconds, panelRestPoint()));
        panelShown = true;
        delay = kPanelSlideSeconds;
    }
    // Set before the roll-in, which reads currentCategory when it runs rather than when it is
    // scheduled.
    currentCategory = sender->tag();

    for (int c = 1; c <= kOfferedCategories; ++c) {
        itemScroll[c]->setTouchEnabled(false);
        itemScroll[c]->setVisible(false);
        itemMenu[c]->setEnabled(false);
        if (categoryButton[c]) {
            categoryButton[c]->stopAllActions();
            // Stopping the pulse can leave the button at any size up to 1.1 times its own, so the
            // scale is put back by hand.
            categoryButton[c]->setScale(f.sx);
        }
        // Matches the list's return to the top in the roll-in; a kept value would make the next
        // arrow step start from the wrong place.
        itemScrollPercent[c] = 0;
    }

    sender->stopAllActions();
    sender->runAction(
        engine::repeatForever(engine::sequence(engine::scaleTo(kPulseSeconds, f.sx * kPulseGrowth),
                                               engine::scaleTo(kPulseSeconds, f.sx))));

    // A category chosen while the panel still slides shows its list at once; the roll-in the
    // first press left waiting still runs when the slide ends, with the category current then.
    if (delay != 0) {
        scheduleOnce([this](float elapsed) { entryEffectOfSubPanel(elapsed); }, delay,
                     kEntryEffectKey);
    } else {
        entryEffectOfSubPanel(0);
    }

    upArrow->setEnabled(false);
    upArrow->setOpacity(kDimmedOpacity);
    downArrow->setEnabled(true);
    // Full opacity matters here because stepScroll sets it to 0 when a list reaches its end.
    downArrow->setOpacity(255);
}

void WardrobeScreen::entryEffectOfSubPanel(float /*delay*/) {
    const int c = currentCategory;
    if (c < 1 || c > kOfferedCategories) return;
    const ScaleFactors f = ScaleFactors::current();
    // Dragging stays off even for the shown list. Only the arrows move it, so itemScrollPercent
    // keeps matching what is on screen.
    itemScroll[c]->setTouchEnabled(false);
    itemScroll[c]->setVisible(true);
    itemMenu[c]->setEnabled(true);
    // Jumping to the bottom first gives the scroll to 0 percent a full list to roll through.
    itemScroll[c]->jumpToBottom();
    itemScroll[c]->scrollToPercentVertical(0, kListRollSeconds, false);
    upArrow->setScale(f.sx);
    downArrow->setScale(f.sx);
}

void WardrobeScreen::onListArrowPressed(engine::ImageButton* sender) {
    const int c = currentCategory;
    if (!sender || c < 1 || c > kOfferedCategories) return;
    stepScroll(sender, itemScroll[c], itemScrollPercent[c], upArrow, downArrow, true);
}

// `percent` refers to the caller's stored position and is updated here, so the next press goes on
// from it. The arrows must carry tag 2 for forward; any other tag steps back.
void WardrobeScreen::stepScroll(engine::ImageButton* sender, engine::ScrollView* scroll,
                                std::int32_t& percent, engine::ImageButton* backArrow,
                                engine::ImageButton* forwardArrow, bool vertical) {
    // Waiting for the list and both arrows to rest lets each accepted press finish its scroll
    // before the next one starts.
    if (scroll->innerContainer()->numberOfRunningActions() > 0 ||
        backArrow->numberOfRunningActions() > 0 || forwardArrow->numberOfRunningActions() > 0) {
        return;
    }
    const bool forward = sender->tag() == 2;
    // A disabled end arrow cannot be pressed, but a press arriving some other way must not
    // carry the list past its ends.
    if ((forward && percent >= 100) || (!forward && percent <= 0)) return;
    buttonClickAction(sender);

    percent += forward ? kScrollStep : -kScrollStep;
    if (vertical) {
        scroll->scrollToPercentVertical(static_cast<float>(percent), kArrowScrollSeconds, false);
    } else {
        scroll->scrollToPercentHorizontal(static_cast<float>(percent), kArrowScrollSeconds, false);
    }
    engine::ImageButton* reached = forward ? forwardArrow : backArrow;
    engine::ImageButton* other = forward ? backArrow : forwardArrow;
    // The end is found by an exact match, so kScrollStep must divide 100: steps of 25 would go 25,
    // 50, 75, 100 and then switch the forward arrow off.
    if (percent == (forward ? 100 : 0)) {
        reached->setEnabled(false);
        reached->setOpacity(0);
    }
    // Any step moves off the opposite end, so that arrow comes back even if it was dimmed or
    // hidden.
    other->setEnabled(true);
    other->setOpacity(255);
}

void WardrobeScreen::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    leaveBy(Exit::ActivityBack);
}

void WardrobeScreen::onTouchesEnded(const engine::Touches& touches) { logTouchEnd(touches); }

// With null here, onItemPressed flies a single picture even when a category has two targets.
engine::Sprite* WardrobeScreen::secondFlyingItem(int /*c*/) const { return nullptr; }
