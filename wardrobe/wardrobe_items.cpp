// WardrobeScreen: choosing an item — the slot, the flight onto the girl, the stars and the finish.
#include "engine/actions/action.h"
#include "shared/layout.h"
#include "shared/pulses.h"
#include "shared/sounds.h"
#include "wardrobe/wardrobe_screen.h"

namespace {

// Runs as the last step of a flight. The scale has to return to 0 because the next flight's
// scaleTo grows from whatever scale the sprite has then.
engine::ActionPtr parkAfterLanding(engine::Sprite* item) {
    return engine::callFunc([item] {
        item->setVisible(false);
        item->setPosition(kParkingSpot);
        item->setScale(0);
    });
}
}  // namespace

void WardrobeScreen::onItemPressed(engine::ImageButton* sender) {
    const int c = currentCategory;
    if (!sender || c < 1 || c > kOfferedCategories) return;
    // A press is dropped while this thumbnail still pulses or the category's flyer is in the air;
    // a second flight would otherwise move the same sprite in mid-course.
    if (sender->numberOfRunningActions() > 0 || flyingItem[c]->numberOfRunningActions() > 0) return;

    const ScaleFactors f = ScaleFactors::current();
    const int n = sender->tag();
    buttonClickAction(sender);

    engine::ScrollView* list = itemScroll[c];
    // The button's y counts from its menu, which sits near half the content height, so that half
    // and the container's scroll offset are added to get a point on the screen.
    const engine::Vec2 start{list->position().x,
                             list->innerContainer()->position().y + sender->position().y +
                                 list->innerContainerSize().height / 2 + layout_.flightLift * f.sy};

    Category& row = categories_[c];
    engine::Vec2 p1, p2;
    // Pressing the chosen item again clears the slot. p1 then stays unset, so there is no flight
    // and the change is applied at once below.
    if (*row.slot == n) {
        *row.slot = 0;
    } else {
        *row.slot = n;
        if (row.targets[0]) p1 = girlToScreen(row.targets[0]->position());
        if (row.targets[1]) p2 = girlToScreen(row.targets[1]->position());
    }

    if (isPresent(p1)) {
        engine::Sprite* flights[2] = {flyingItem[c], secondFlyingItem(c)};
        const engine::Vec2 targets[2] = {p1, p2};
        for (int k = 0; k < 2; ++k) {
            engine::Sprite* item = flights[k];
            // Skips the second flight when the screen has no second flyer or the category has no
            // second target.
            if (!item || !isPresent(targets[k])) continue;
            item->setTexture(usePicture(c, n));
            item->setPosition(start);
            std::vector<engine::ActionPtr> steps;
            steps.push_back(engine::show());
            steps.push_back(engine::spawn(engine::moveTo(kFlightSeconds, targets[k]),
                                          engine::scaleTo(kFlightSeconds, f.sx)));
            // Only the first picture applies the change; the landing applies the category of
            // its own press, whatever list is shown by then.
            if (k == 0) steps.push_back(engine::callFunc([this, c] { changeTollObjects(c); }));
            // Parking comes after the change, so the flyer goes only once the girl's own layer
            // shows the item.
            steps.push_back(parkAfterLanding(item));
            item->runAction(engine::sequence(std::move(steps)));
        }
    } else {
        changeTollObjects(c);
    }

    // Taking an item off counts as using the category too.
    categoryUsed[c] = true;
    // scheduleOnce replaces a pending check, so a newer press restarts the wait.
    scheduleOnce([this](float elapsed) { checkLevelComplete(elapsed); }, kFinishCheckDelay,
                 kFinishCheckKey);
}

// Accepts one category more than the panel offers, provided it has a slot.
void WardrobeScreen::changeTollObjects(int c) {
    if (c < 1 || c > kOfferedCategories + 1 || !categories_[c].slot) return;
    const Category& row = categories_[c];
    const int value = *row.slot;
    for (engine::Sprite* layer : row.layers) {
        if (!layer) continue;
        if (row.optional && value == 0) {
            layer->setVisible(false);
            continue;
        }
        // Only optional categories treat 0 as nothing worn; for the others it is a picture number,
        // ending in "Use_0.png".
        layer->setTexture(usePicture(c, value));
        if (row.optional) layer->setVisible(true);
    }
    // Hair 4 is drawn at depth 12 and the rest at 10. buildCharacter applies the same rule, so
    // change both together.
    if (row.hairOrder && row.layers[0]) row.layers[0]->setLocalZOrder(value == 4 ? 12 : 10);
    if (value == 0) return;

    const ScaleFactors f = ScaleFactors::current();
    engine::Vec2 spots[2];
    for (int k = 0; k < 2; ++k) {
        const StarSpot& spot = row.stars[k];
        spots[k] = spot.layer ? spot.layer->position() : f.at(spot.design.x, spot.design.y);
        // An unset spot must stay unset: moved through the girl's transform it could turn into a
        // real point and set off stars there.
        if (isPresent(spots[k])) spots[k] = girlToScreen(spots[k]);
    }
    startTollCompletePart(spots[0], spots[1]);
}

// Flyers and stars are children of the screen, not of characterLayer, so points on the girl must
// go through that layer's transform.
engine::Vec2 WardrobeScreen::girlToScreen(engine::Vec2 girlPoint) const {
    return characterLayer->nodeToParentTransform().apply(girlPoint);
}

void WardrobeScreen::startTollCompletePart(engine::Vec2 p1, engine::Vec2 p2) {
    playEffect(kChangeSound);
    itemStars1->setPosition(p1);
    itemStars1->resetSystem();
    if (isPresent(p2)) {
        itemStars2->setPosition(p2);
        itemStars2->resetSystem();
    }
    playCheerSometimes();
}

// The leading :: picks the shared free function; without it this method would call itself.
void WardrobeScreen::buttonClickAction(engine::Node* button) { ::buttonClickAction(button); }

// levelComplete makes the finish play once, and each offered category must have had at least one
// accepted press.
void WardrobeScreen::checkLevelComplete(float /*elapsed*/) {
    if (levelComplete) return;
    for (int c = 1; c <= kOfferedCategories; ++c) {
        if (!categoryUsed[c]) return;
    }
    finishStars->resetSystem();
    levelComplete = true;
}
