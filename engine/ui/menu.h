// Menu: holds image buttons; positioned by its origin (the buttons' positions are relative to it).
#pragma once

#include <memory>
#include <vector>

#include "engine/node/node.h"
#include "engine/ui/image_button.h"

namespace engine {

class Menu : public Node {
  public:
    static std::unique_ptr<Menu> create();
    // The items in the given order, each at the menu's origin.
    static std::unique_ptr<Menu> create(std::vector<std::unique_ptr<ImageButton>> items);
    Menu();

    ImageButton* addItem(std::unique_ptr<ImageButton> item);
    // The items in drawing order.
    std::vector<ImageButton*> items() const;

    // A disabled menu lets none of its buttons take a touch (nor does a button take any outside a
    // menu).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lays the items out in a row, left to right, centred on the menu's origin: each item's
    // position is its centre column; `gap` is the space between neighbours' scaled boxes.
    void alignItemsHorizontallyWithPadding(float gap);
    // A column, first item on top, centred on the origin; y of each item is the middle of its
    // scaled height counted from the top of the column (whatever the item's anchor).
    void alignItemsVerticallyWithPadding(float gap);

  protected:
    void onChildDetached(Node* child) override;

  private:
    bool enabled_ = true;
    std::vector<ImageButton*> items_;  // added with addItem, in that order, while they are children
};

}  // namespace engine
