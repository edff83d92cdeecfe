// Menu: a group of image buttons placed relative to its origin, with row and column layouts.
#include "engine/ui/menu.h"

#include <algorithm>

namespace engine {

Menu::Menu() {
    // Placed by its origin; with no size of its own it also turns and scales about the origin.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

std::unique_ptr<Menu> Menu::create() { return std::make_unique<Menu>(); }

std::unique_ptr<Menu> Menu::create(std::vector<std::unique_ptr<ImageButton>> items) {
    auto menu = std::make_unique<Menu>();
    for (auto& item : items) {
        if (item) item->setPosition(0, 0);
        menu->addItem(std::move(item));
    }
    return menu;
}

ImageButton* Menu::addItem(std::unique_ptr<ImageButton> item) {
    ImageButton* added = addChild(std::move(item));
    if (added) {
        added->menu_ = this;
        items_.push_back(added);
    }
    return added;
}

void Menu::onChildDetached(Node* child) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it == items_.end()) return;
    (*it)->menu_ = nullptr;
    items_.erase(it);
}

std::vector<ImageButton*> Menu::items() const {
    std::vector<ImageButton*> result;
    result.reserve(items_.size());
    for (Node* child : children()) {
        auto it = std::find(items_.begin(), items_.end(), child);
        if (it != items_.end()) result.push_back(*it);
    }
    return result;
}

void Menu::alignItemsHorizontallyWithPadding(float gap) {
    const std::vector<ImageButton*> list = items();
    if (list.empty()) return;
    float width = -gap;
    for (const ImageButton* item : list) width += item->contentSize().width * item->scaleX() + gap;
    // The centre of each scaled box, whatever the item's anchor.
    float x = -width / 2;
    for (ImageButton* item : list) {
        const float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2, 0);
        x += w + gap;
    }
}

void Menu::alignItemsVerticallyWithPadding(float gap) {
    const std::vector<ImageButton*> list = items();
    if (list.empty()) return;
    float height = -gap;
    for (const ImageButton* item : list) {
        height += item->contentSize().height * item->scaleY() + gap;
    }
    float y = height / 2;
    for (ImageButton* item : list) {
        const float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2);
        y -= h + gap;
    }
}

}  // namespace engine
