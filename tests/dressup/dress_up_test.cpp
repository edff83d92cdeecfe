// The dress-up room: the full figure, the category column, the item lists and the finish.
#include "dressup/dress_up.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "screens/setting_panel.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

// The prefix has to end in an underscore already: "DressUp_Hair_" with 7 gives
// "DressUp_Hair_Use_7.png".
std::string use(const std::string& prefix, int n) {
    return prefix + "Use_" + std::to_string(n) + ".png";
}

class DressUpTest : public WardrobeFixture {
  protected:
    // One category and what is expected of it. The slot points at a global choice that outlives
    // the screens, while the layer is a pointer to member, so one table serves each newly opened
    // DressUp.
    struct Row {
        int c;
        std::int32_t* slot;
        engine::Sprite* DressUp::*layer;
        // Tells the two ways of taking off apart: true hides the layer, false puts picture 0 back.
        bool optional;
        int fixedStars;  // stars at points of the screen's own (they must fall on the item); 0:
                         // one burst at the layer's own position
    };
    static const Row* rows() {
        using D = DressUp;
        // The rows follow the category numbers 1 to 7. The loops below use the literal 7, so a row
        // added here is not reached until they change too.
        static const Row table[] = {
            {1, &selected_hair, &D::hair, false, 1},
            {2, &selected_earing, &D::earrings, true, 2},
            {3, &selected_neckless, &D::necklace, true, 1},
            {4, &selected_bracelet, &D::bracelet, true, 1},
            {5, &selected_dress, &D::dress, false, 1},
            {6, &selected_socks, &D::socks, true, 0},
            {7, &selected_shose, &D::shoes, true, 0},
        };
        return table;
    }
};

TEST_F(DressUpTest, FirstVisitWearsTheDefaultsAndDocksThePanelRight) {
    DressUp* screen = open<DressUp>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(isLeftSide);
    EXPECT_EQ(host().findAll<SettingPanel>().size(), 1u);
    EXPECT_EQ(screen->hair->file(), "DressUp_Hair_Use_0.png");
    EXPECT_EQ(screen->lensLeft->file(), "DressUp_Lence_Use_0.png");
    EXPECT_EQ(screen->lensRight->file(), "DressUp_Lence_Use_0.png");
    EXPECT_EQ(screen->eyeLash->file(), "DressUp_EyeLash_Use_0.png");
    EXPECT_EQ(screen->dress->file(), "DressUp_Dress_Use_0.png");
    EXPECT_TRUE(screen->dress->isVisible());
    for (engine::Sprite* layer :
         {screen->eyeShadow, screen->blush, screen->lips, screen->earrings, screen->hat,
          screen->necklace, screen->bracelet, screen->socks, screen->shoes}) {
        EXPECT_FALSE(layer->isVisible()) << layer->file();
    }
    EXPECT_FLOAT_EQ(screen->eyeWhite->scaleX(), 1.05f);
    // 200 units to the right of 768, where the panel comes to rest after the first category press.
    EXPECT_FLOAT_EQ(screen->itemPanel->position().x, 968);
}

TEST_F(DressUpTest, EveryCategoryChangesItsLayerAndBurstsAtItsSpots) {
    // Runs the seven categories under three layouts: k = 9 gives row 2, which is category 3, and
    // layout 1.
    for (int k = 0; k < 7 * 3; ++k) {
        const Row& row = rows()[k % 7];
        const DeviceLayout& layout = kDeviceLayouts[k / 7];
        SCOPED_TRACE(testing::Message() << layout.name << ", category " << row.c);
        // The choices are globals, so they are cleared before the next screen opens. Otherwise
        // round 7 would find hair 7 still worn from round 0, and pressing it again would take it
        // off.
        resetSharedState();
        useLayout(layout);
        DressUp* screen = open<DressUp>();
        ASSERT_NE(screen, nullptr);
        engine::Sprite* layer = screen->*row.layer;
        pressCategory(screen, row.c);
        // Drops what was recorded so far, so that the sound count below starts with the item
        // press.
        host().clearEvents();
        pressItem(screen, 7);
        EXPECT_EQ(*row.slot, 7);
        // The slot changes with the press, but the picture waits for the flying item: the old one
        // still shows after 29 frames, the new one after 31. This pins the landing to a window of
        // two frames.
        host().frames(29);
        // The flight ends where the player sees the item on the girl.
        const engine::Vec2 seen = headless::HeadlessHost::worldCentre(layer);
        // The item has not quite landed yet, hence the loose 30 units.
        EXPECT_LT(distance(screen->flyingItem[row.c]->position(), seen), 30);
        EXPECT_NE(layer->file(), use(screen->categoryPrefix[row.c], 7));
        host().frames(2);

        EXPECT_EQ(layer->file(), use(screen->categoryPrefix[row.c], 7));
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 1);
        // The stars burst on what was put on: at its layer, or at spots that fall on it.
        engine::ParticleSystem* stars[2] = {screen->itemStars1, screen->itemStars2};
        // Measured after the swap, so the box is that of the new picture.
        const engine::Rect worn = headless::HeadlessHost::worldBox(layer);
        for (int i = 0; i < 2; ++i) {
            // Both 0 and 1 mean that the first system bursts alone; the 2 of the earrings expects
            // both.
            const bool bursts = i < std::max(row.fixedStars, 1);
            EXPECT_EQ(stars[i]->isEmitting(), bursts) << "stars " << i + 1;
            if (!bursts) continue;
            if (row.fixedStars == 0) {
                EXPECT_LT(distance(stars[i]->position(), seen), 0.01f);
            } else {
                EXPECT_TRUE(worn.containsPoint(stars[i]->position()))
                    << "stars " << i + 1 << " burst off the item, at " << stars[i]->position().x
                    << ", " << stars[i]->position().y;
            }
        }
    }
}

TEST_F(DressUpTest, TakingOffShowsTheDefaultDressOrHidesTheLayerAtOnce) {
    for (int k = 0; k < 7; ++k) {
        const Row& row = rows()[k];
        SCOPED_TRACE(row.c);
        resetSharedState();
        DressUp* screen = open<DressUp>();
        ASSERT_NE(screen, nullptr);
        chooseItem(screen, row.c, 3);
        host().clearEvents();
        // Pressing the item already worn takes it off. The test lets no time pass before its
        // checks, since no flight may delay the change.
        pressItem(screen, 3);
        EXPECT_EQ(*row.slot, 0);
        engine::Sprite* layer = screen->*row.layer;
        if (row.optional) {
            EXPECT_FALSE(layer->isVisible());
        } else {
            EXPECT_EQ(layer->file(), use(screen->categoryPrefix[row.c], 0));
        }
        // Gives a late change sound time to turn up; taking off has to stay silent.
        host().advance(0.6);
        EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 0);
    }
}

TEST_F(DressUpTest, TheFirstCategoryPressSlidesThePanelFromBeyondTheRightEdge) {
    DressUp* screen = open<DressUp>();
    ASSERT_NE(screen, nullptr);
    host().tapNode(screen->categoryButton[5]);
    // The list must still be hidden part-way through the slide, and shown by 0.55 s, when the
    // panel has arrived.
    host().advance(0.25);
    EXPECT_FALSE(screen->itemScroll[5]->isVisible());
    host().advance(0.3);
    EXPECT_EQ(screen->itemPanel->position(), engine::Vec2(768, 412));
    EXPECT_TRUE(screen->itemScroll[5]->isVisible());
    EXPECT_FLOAT_EQ(screen->downArrow->scale(), 1);
    EXPECT_EQ(screen->itemScroll[5]->position(), engine::Vec2(768, 412));
    EXPECT_EQ(screen->listArrowMenu->position(), engine::Vec2(700, 412));
}

TEST_F(DressUpTest, CategoryButtonsStayFiveUnitsApartAtEveryWindowSize) {
    for (float factor : {1.0f, 2.0f}) {
        SCOPED_TRACE(factor);
        useDesignSize({768 * factor, 1024 * factor});
        DressUp* screen = open<DressUp>();
        ASSERT_NE(screen, nullptr);
        for (int i = 1; i < 7; ++i) {
            // Here y counts up, so the foot of button i lies above the top of button i + 1.
            const engine::Rect upper = screen->categoryButton[i]->boundingBox();
            const engine::Rect lower = screen->categoryButton[i + 1]->boundingBox();
            EXPECT_NEAR(upper.minY() - lower.maxY(), 5, 1e-3) << i;
        }
        // At factor 2 the buttons double and the menu moves to (140, 904), yet the gap checked
        // above stays 5 rather than growing to 10.
        EXPECT_FLOAT_EQ(screen->categoryButton[1]->scale(), factor);
        EXPECT_EQ(screen->categoryMenu->position(), engine::Vec2(70 * factor, 452 * factor));
    }
}

TEST_F(DressUpTest, ThumbnailsOfDifferentHeightsStackWithoutGaps) {
    // Entry 0 is a filler, as items count from 1. Uneven heights expose a layout that assumes one
    // height for all.
    const int heights[11] = {0, 150, 90, 120, 60, 200, 100, 130, 95, 110, 140};
    int sum = 0;
    for (int i = 1; i <= 10; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "DressUp_Dress_Th_%d.png", i);
        forcePicture(name, 120, heights[i]);
        // The pictures add up to 1195 and the spacing to 50, so the container is 1245 high and the
        // menu sits at 622.5 - 50 = 572.5.
        sum += heights[i] + 5;
    }
    DressUp* screen = open<DressUp>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->itemScroll[5]->innerContainerSize().height, static_cast<float>(sum));
    EXPECT_FLOAT_EQ(screen->itemMenu[5]->position().y, sum / 2.0f - 50);
    for (int i = 1; i < 10; ++i) {
        // Neighbouring centres are half of both heights apart, (150 + 90) / 2 = 120 for the first
        // pair, so the extra 5 per item lengthens the container without parting the pictures.
        const float between =
            screen->itemButton[5][i]->position().y - screen->itemButton[5][i + 1]->position().y;
        EXPECT_FLOAT_EQ(between, (heights[i] + heights[i + 1]) / 2.0f) << i;
    }
}

TEST_F(DressUpTest, TheFinishBurstsOnceAfterTheSeventhCategory) {
    DressUp* screen = open<DressUp>();
    ASSERT_NE(screen, nullptr);
    for (int c = 1; c <= 6; ++c) chooseItem(screen, c, 2);
    host().advance(0.5);
    EXPECT_FALSE(screen->levelComplete);
    pressCategory(screen, 7);
    pressItem(screen, 2);
    // The burst is delayed: it has to start between 0.35 and 0.45 s after the last press.
    host().advance(0.35);
    EXPECT_FALSE(screen->finishStars->isEmitting());
    host().advance(0.1);
    EXPECT_TRUE(screen->levelComplete);
    EXPECT_TRUE(screen->finishStars->isEmitting());

    // Stopped by hand, so that a second burst would show up as emitting again.
    screen->finishStars->stopSystem();
    host().advance(0.2);
    chooseItem(screen, 1, 8);
    host().advance(1.0);
    EXPECT_FALSE(screen->finishStars->isEmitting());
}

TEST_F(DressUpTest, BackKeyLeavesForTheChooser) {
    ASSERT_NE(open<DressUp>(), nullptr);
    // Forgets what opening the screen recorded, so the single scene change expected below belongs
    // to the back key.
    host().clearEvents();
    host().backKey();
    ASSERT_EQ(host().sceneChanges().size(), 1u);
    EXPECT_EQ(host().sceneChanges().front().screen, "LevelScreen");
    EXPECT_EQ(host().sceneChanges().front().transition, engine::Transition::SlideInFromTop);
}

}  // namespace

namespace {

// Every picture the room can name exists in the built art, for every item number of every slot.
TEST_F(DressUpTest, EveryItemOfTheBuiltArtLoadsWithoutAWarning) {
    if (!artExists("DressUp_Hair_Th_1.png")) GTEST_SKIP() << "the dress-up art is not built";
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // Giving all 13 slots the same number names each picture within 11 openings, with no need
        // to try combinations.
        for (std::int32_t* slot :
             {&selected_hair, &selected_eyeball, &selected_eyeshadow, &selected_eyelash,
              &selected_blush, &selected_lips, &selected_earing, &selected_hat, &selected_neckless,
              &selected_bracelet, &selected_dress, &selected_socks, &selected_shose}) {
            *slot = n;
        }
        ASSERT_NE(open<DressUp>(), nullptr);
    }
    host().advance(10);
    EXPECT_TRUE(host().warnings().empty()) << testing::PrintToString(host().warnings());
}

}  // namespace
