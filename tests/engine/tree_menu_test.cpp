// Menu layouts: rows and columns centred on the origin, whatever the items' anchors.
#include <gtest/gtest.h>

#include "engine/ui/menu.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

std::unique_ptr<ImageButton> button(const std::string& picture, Vec2 anchor = {0.5f, 0.5f},
                                    float scale = 1) {
    auto b = ImageButton::create(picture, picture, nullptr);
    b->setAnchorPoint(anchor);
    b->setScale(scale);
    return b;
}

}  // namespace

TEST(MenuLayout, RowCentresScaledBoxesWithTheGapBetween) {
    tree_test::addPicture("tree_arrow.png", 60, 40);
    tree_test::addPicture("tree_wide.png", 100, 20);
    auto menu = Menu::create();
    menu->addItem(button("tree_arrow.png"));
    menu->addItem(button("tree_wide.png", {0.5f, 0}, 2));  // 200 wide once scaled
    menu->addItem(button("tree_arrow.png", {0, 0}));
    menu->alignItemsHorizontallyWithPadding(30);
    // Total 60 + 30 + 200 + 30 + 60 = 380, from -190 to 190.
    const auto items = menu->items();
    EXPECT_EQ(items[0]->position(), Vec2(-160, 0));
    EXPECT_EQ(items[1]->position(), Vec2(0, 0));
    EXPECT_EQ(items[2]->position(), Vec2(160, 0));

    // Two page arrows 600 apart, as the trays use them.
    auto arrows = Menu::create();
    arrows->addItem(button("tree_arrow.png"));
    arrows->addItem(button("tree_arrow.png"));
    arrows->alignItemsHorizontallyWithPadding(600);
    EXPECT_EQ(arrows->items()[0]->position(), Vec2(-330, 0));
    EXPECT_EQ(arrows->items()[1]->position(), Vec2(330, 0));
}

TEST(MenuLayout, ColumnOfBottomAnchoredThumbnailsFitsTheListItWasSizedFor) {
    // The item lists: ten thumbnails anchored at their bottom middle, each slot 115 high
    // (100 picture + 15), gap 10, the menu raised to (sum / 2 - 50) inside the content.
    tree_test::addPicture("tree_thumb.png", 90, 100);
    std::vector<std::unique_ptr<ImageButton>> thumbs;
    for (int i = 0; i < 10; ++i) thumbs.push_back(button("tree_thumb.png", {0.5f, 0}));
    auto menu = Menu::create(std::move(thumbs));
    menu->alignItemsVerticallyWithPadding(10);
    const float heightSum = 10 * 115;
    menu->setPosition(85, heightSum / 2 - 50);

    // Column height 10 * 100 + 9 * 10 = 1090: item 1's y is 545 - 50 = 495, then 110 apart.
    const auto items = menu->items();
    ASSERT_EQ(items.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(items[i]->position().y, 495.0f - 110.0f * i);
        EXPECT_FLOAT_EQ(items[i]->position().x, 0);
    }
    // In content space every thumbnail lies inside the 1150-high content.
    const float top = menu->position().y + items[0]->boundingBox().maxY();
    const float bottom = menu->position().y + items[9]->boundingBox().minY();
    EXPECT_FLOAT_EQ(top, 1120);
    EXPECT_FLOAT_EQ(bottom, 30);
}

TEST(MenuLayout, ColumnWithMixedHeightsAndScales) {
    tree_test::addPicture("tree_short.png", 50, 40);
    tree_test::addPicture("tree_tall.png", 50, 80);
    auto menu = Menu::create();
    menu->addItem(button("tree_tall.png"));
    menu->addItem(button("tree_short.png", {0.5f, 0.5f}, 0.5f));  // 20 high once scaled
    menu->addItem(button("tree_short.png"));
    menu->alignItemsVerticallyWithPadding(5);
    // 80 + 5 + 20 + 5 + 40 = 150, top at 75.
    const auto items = menu->items();
    EXPECT_FLOAT_EQ(items[0]->position().y, 35);
    EXPECT_FLOAT_EQ(items[1]->position().y, -20);
    EXPECT_FLOAT_EQ(items[2]->position().y, -55);
    // Centred anchors: the boxes then stack exactly, 5 apart.
    EXPECT_FLOAT_EQ(items[0]->boundingBox().minY() - items[1]->boundingBox().maxY(), 5);
}

TEST(MenuLayout, CreateKeepsOrderAndStacksItemsAtTheOrigin) {
    tree_test::addPicture("tree_arrow.png", 60, 40);
    std::vector<std::unique_ptr<ImageButton>> list;
    for (int tag : {4, 3, 2, 1}) {
        auto b = button("tree_arrow.png");
        b->setTag(tag);
        b->setPosition(99, 99);
        list.push_back(std::move(b));
    }
    list.push_back(nullptr);  // ignored
    auto menu = Menu::create(std::move(list));
    const auto items = menu->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.back()->tag(), 1);  // the last one is drawn on top
    for (auto* item : items) EXPECT_EQ(item->position(), Vec2(0, 0));
    EXPECT_TRUE(menu->ignoresAnchorPointForPosition());
    menu->alignItemsVerticallyWithPadding(0);  // an empty or full menu never crashes
    Menu::create()->alignItemsHorizontallyWithPadding(10);
}
