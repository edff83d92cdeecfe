// Spa tray: the seven-page strip of tools along the bottom, its arrows and its reset.
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "shared/finger_reach.h"
#include "shared/layout.h"
#include "shared/pulses.h"
#include "spa/spa.h"
#include "spa/spa_flight.h"
#include "spa/spa_step_table.h"

namespace {
constexpr int kUseZ = 100;
constexpr float kTrayHeight = 370.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kArrowGap = 600.0f;
constexpr int kLeftTag = 1;
constexpr int kRightTag = 2;
constexpr int kDimmedArrow = 150;
}  // namespace

void Spa::CreateBottomPanels() {
    const ScaleFactors f = ScaleFactors::current();

    trayBackground = addChild(engine::Sprite::create("SpaV_Bottom_Penal.png"));
    trayBackground->setScale(f.sx, f.sy);
    trayBackground->setAnchorPoint({0.5f, 0.0f});
    trayBackground->setPosition(f.at(384, 0));

    auto scroll = engine::ScrollView::create({spa::kPageWidth * f.sx, kTrayHeight * f.sy});
    scroll->setBackgroundColor({0, 0, 0, 0});
    scroll->setScrollBarEnabled(false);
    scroll->setPosition(0, 0);
    scroll->setDirection(engine::ScrollView::Direction::Horizontal);
    scroll->setInnerContainerSize({10 * spa::kPageWidth * f.sx, kTrayHeight * f.sy});
    toolScroll = addChild(std::move(scroll));
    toolScroll->setTouchEnabled(false);  // only the arrows page the tray

    for (int i = 1; i <= kStepCount; ++i) {
        const spa::Step& s = spa::step(i);
        page = s.page;
        for (int part = 0; part < static_cast<int>(s.tray.size()); ++part) {
            const spa::TrayPicture& picture = s.tray[static_cast<std::size_t>(part)];
            if (!picture.file) continue;
            auto sprite = engine::Sprite::create(picture.file);
            sprite->setScale(f.sm);
            sprite->setPosition(f.at((page - 1) * spa::kPageWidth + picture.x, picture.y));
            sprite->setAnchorPoint({0.5f, 0.0f});
            if (s.startOpacity != spa::kAvailable) sprite->setOpacity(s.startOpacity);
            // The pictures a finger takes a tool by: each step's main one, the plate's slices.
            const bool taken = i == spa::kCucumberStep ? part != 0 : part == 0;
            if (taken) reachForFinger(sprite.get());
            trayItem[i][part] = toolScroll->addToContent(std::move(sprite), picture.z);
        }
        // Left visible: parked off screen it stays unseen until a pick brings it in.
        auto use = engine::Sprite::create(s.usePicture);
        use->setScale(f.sm);
        use->setPosition(kParkingSpot);
        use->setAnchorPoint({s.useAnchorX, s.useAnchorY});
        useSprite[i] = addChild(std::move(use), kUseZ);
    }

    // The width is not scaled by sx: at the design resolution it is exactly seven pages.
    toolScroll->setInnerContainerSize({page * spa::kPageWidth, kTrayHeight * f.sy});
    page = 1;
    pageCount = spa::kPages;

    auto onArrow = [this](engine::ImageButton* sender) { onPageArrow(sender); };
    auto left = engine::ImageButton::create("Spa_Left_Arrow.png", "Spa_Left_Arrow.png", onArrow);
    left->setScale(f.sx);
    left->setEnabled(false);
    left->setOpacity(kDimmedArrow);
    left->setTag(kLeftTag);
    auto right = engine::ImageButton::create("Spa_Right_Arrow.png", "Spa_Right_Arrow.png", onArrow);
    right->setScale(f.sx);
    right->setTag(kRightTag);
    leftArrow = left.get();
    rightArrow = right.get();
    reachForFinger(leftArrow);
    reachForFinger(rightArrow);

    std::vector<std::unique_ptr<engine::ImageButton>> items;
    items.push_back(std::move(left));
    items.push_back(std::move(right));
    arrowMenu = addChild(engine::Menu::create(std::move(items)));
    arrowMenu->setPosition(f.at(384, 80));
    arrowMenu->alignItemsHorizontallyWithPadding(kArrowGap * f.sx);
}

void Spa::onPageArrow(engine::ImageButton* arrow) {
    const int tag = arrow->tag();
    engine::Node* content = toolScroll->innerContainer();
    if (content->numberOfRunningActions() > 0 || draggedTool) return;

    buttonClickAction(arrow);
    const float sx = ScaleFactors::current().sx;
    if (tag == kLeftTag) {
        --page;
        content->runAction(engine::moveTo(kSlideSeconds, {(1 - page) * spa::kPageWidth * sx, 1}));
        rightArrow->setEnabled(true);
        rightArrow->setOpacity(255);
        if (page == 1) {
            leftArrow->setEnabled(false);
            leftArrow->setOpacity(0);
        }
    } else if (tag == kRightTag) {
        ++page;
        content->runAction(engine::moveTo(kSlideSeconds, {(1 - page) * spa::kPageWidth * sx, 1}));
        leftArrow->setEnabled(true);
        leftArrow->setOpacity(255);
        if (page == pageCount) {
            rightArrow->setEnabled(false);
            rightArrow->setOpacity(0);
        }
    }
    resetToolPanel();
    engine::log("PAge %d => %f", page, static_cast<double>(content->position().x));
}

void Spa::resetToolPanel() {
    for (int i = 1; i <= kStepCount; ++i) {
        engine::Sprite* item = trayItem[i][0];
        if (!item) continue;
        // A step finished just before the arrow still has its availability fades on the way; the
        // reset wins over them. A picture waiting for its tool to land still comes back.
        if (item->numberOfRunningActions() > 0) {
            item->stopAllActions();
            if (!item->isVisible()) {
                item->runAction(
                    engine::sequence(engine::delay(spa::kFlightSeconds), engine::show()));
            }
        }
        item->setOpacity(spa::step(i).startOpacity);
    }
    for (engine::Sprite* mask : {soapMask, creamMask1, creamMask2}) {
        mask->setOpacity(0);
        mask->setVisible(false);
    }
    // A slice laid a moment ago would otherwise show itself after the reset (and then refuse the
    // next slice); one being lifted off by a rinse is put back where the lift would leave it.
    for (auto [cucumber, eye] :
         {std::pair{cucumberLeft, eyeBallLeft}, std::pair{cucumberRight, eyeBallRight}}) {
        cucumber->stopAllActions();
        cucumber->setVisible(false);
        cucumber->setPosition(eye->position());
    }
    for (loopIndex = 1; loopIndex <= kDropCount; ++loopIndex) waterDrop[loopIndex]->setOpacity(0);
}

void Spa::buttonClickAction(engine::Node* button) { ::buttonClickAction(button); }
