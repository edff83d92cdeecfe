// Choosing makeup: slots, flights, layer changes, star bursts, take-off, the finish and the slots
// outliving the screen.
#include <string>

#include "makeup/make_up.h"
#include "screens/level_screen.h"
#include "shared/layout.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

// Each test starts with a newly opened makeup table in screen. Tests that open another one must
// reassign screen, because all the helpers act on the pointer they are given.
class MakeUpItemsTest : public WardrobeFixture {
  protected:
    void SetUp() override {
        WardrobeFixture::SetUp();
        screen = open<MakeUp>();
        ASSERT_NE(screen, nullptr);
    }

    // What one category is expected to touch. The layers are pointers to members, not sprites, so
    // the same table serves each screen a test opens: screen->*row.layer picks the sprite of the
    // current one.
    struct Row {
        int c;
        std::int32_t* slot;
        engine::Sprite* MakeUp::*layer;  // the layer the category changes (lenses: both eyes)
        // An optional layer is hidden when its item is taken off; the others go back to their
        // picture number 0.
        bool optional;
        int fixedStars;  // stars at points of the screen's own (they must fall on the item), or 0
        engine::Sprite* MakeUp::*starLayers[2];  // else the stars burst at these layers
        engine::Sprite* MakeUp::*target;
    };

    static const Row* rows();

    MakeUp* screen = nullptr;
};

const MakeUpItemsTest::Row* MakeUpItemsTest::rows() {
    using M = MakeUp;
    // Static because callers keep a pointer into it. Rows are in category order, so category c is
    // at index c - 1.
    static const Row table[] = {
        {1, &selected_hair, &M::hair, false, 1, {}, &M::hair},
        {2, &selected_eyeball, &M::lensLeft, false, 0, {&M::lensRight, &M::lensLeft}, &M::lensLeft},
        {3,
         &selected_eyeshadow,
         &M::eyeShadow,
         true,
         0,
         {&M::lensRight, &M::lensLeft},
         &M::eyeShadow},
        {4, &selected_eyelash, &M::eyeLash, false, 0, {&M::lensRight, &M::lensLeft}, &M::eyeLash},
        {5, &selected_blush, &M::blush, true, 2, {}, &M::blush},
        {6, &selected_lips, &M::lips, true, 0, {&M::lips}, &M::lips},
        {7, &selected_earing, &M::earrings, true, 2, {}, &M::earrings},
    };
    return table;
}

// The prefix must bring its own trailing underscore: "MakeUp_Hair_" and 3 give
// "MakeUp_Hair_Use_3.png".
std::string use(const std::string& prefix, int n) {
    return prefix + "Use_" + std::to_string(n) + ".png";
}

TEST_F(MakeUpItemsTest, EveryCategoryWritesItsSlotAtOnceAndChangesTheGirlOnLanding) {
    // One loop covers 7 categories on 3 layouts: k = 9 gives row 9 % 7 = 2, which is category 3,
    // on layout 9 / 7 = 1.
    for (int k = 0; k < 7 * 3; ++k) {
        const Row& row = rows()[k % 7];
        const DeviceLayout& layout = kDeviceLayouts[k / 7];
        SCOPED_TRACE(testing::Message() << layout.name << ", category " << row.c);
        // The slots are shared state that outlives a screen, so they are reset before opening;
        // otherwise item 3 from an earlier round would already be worn and the press would take it
        // off.
        resetSharedState();
        useLayout(layout);
        screen = open<MakeUp>();
        ASSERT_NE(screen, nullptr);
        engine::Sprite* layer = screen->*row.layer;
        const std::string before = layer->file();
        pressCategory(screen, row.c);
        // Cleared after the category press, so the sound counts below start from the item press.
        host().clearEvents();
        pressItem(screen, 3);

        // The slot changes on the press itself while the girl keeps her old picture until the item
        // lands.
        EXPECT_EQ(*row.slot, 3);
        EXPECT_EQ(layer->file(), before);
        host().frames(29);  // one frame short of the 0.5 s flight
        // The flight ends where the player sees the item on the girl.
        using headless::HeadlessHost;
        EXPECT_LT(distance(screen->flyingItem[row.c]->position(),
                           HeadlessHost::worldCentre(screen->*row.target)),
                  30);
        EXPECT_EQ(screen->flyingItem[row.c]->file(), use(screen->categoryPrefix[row.c], 3));
        // Lenses send out a second sprite, since both eyes change; it has to arrive at the right
        // lens.
        if (row.c == 2) {
            EXPECT_LT(distance(screen->flyingLensRight->position(),
                               HeadlessHost::worldCentre(screen->lensRight)),
                      30);
        }
        EXPECT_EQ(layer->file(), before);
        EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 0);

        // 29 + 2 = 31 frames, just past the 30 frames that the 0.5 s flight lasts, so the landing
        // has now run.
        host().frames(2);
        EXPECT_EQ(layer->file(), use(screen->categoryPrefix[row.c], 3));
        EXPECT_TRUE(layer->isVisible());
        if (row.c == 2) {
            EXPECT_EQ(screen->lensRight->file(), "MakeUp_Lence_Use_3.png");
        }
        EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 1);
        // After landing, the flying sprite is parked, shrunk to nothing and hidden. The right lens
        // sprite is checked only for category 2, the only one that uses it.
        for (engine::Sprite* flying : {screen->flyingItem[row.c], screen->flyingLensRight}) {
            if (flying == screen->flyingLensRight && row.c != 2) continue;
            EXPECT_EQ(flying->position(), kParkingSpot);
            EXPECT_FLOAT_EQ(flying->scale(), 0);
            EXPECT_FALSE(flying->isVisible());
        }

        // The stars burst on what was put on: at its layers, or at spots that fall on it.
        engine::ParticleSystem* stars[2] = {screen->itemStars1, screen->itemStars2};
        // Measured after the landing, so the box is that of the new picture and not of the one
        // worn before.
        const engine::Rect worn = headless::HeadlessHost::worldBox(layer);
        for (int i = 0; i < 2; ++i) {
            // Hair has one fixed star point, so the first system bursts and the second stays
            // parked; lips reach the same result through a single star layer, the second pointer
            // being null.
            const bool bursts = row.starLayers[i] || i < row.fixedStars;
            EXPECT_EQ(stars[i]->isEmitting(), bursts) << "stars " << i + 1;
            if (!bursts) {
                EXPECT_EQ(stars[i]->position(), kParkingSpot);
            } else if (row.starLayers[i]) {
                EXPECT_LT(distance(stars[i]->position(),
                                   HeadlessHost::worldCentre(screen->*row.starLayers[i])),
                          0.01f);
            } else {
                EXPECT_TRUE(worn.containsPoint(stars[i]->position()))
                    << "stars " << i + 1 << " burst off the item, at " << stars[i]->position().x
                    << ", " << stars[i]->position().y;
            }
        }
        EXPECT_TRUE(screen->categoryUsed[row.c]);
    }
}

TEST_F(MakeUpItemsTest, PressingTheWornItemTakesItOffAtOnceWithoutStars) {
    for (int k = 0; k < 7; ++k) {
        const Row& row = rows()[k];
        SCOPED_TRACE(row.c);
        resetSharedState();
        screen = open<MakeUp>();
        ASSERT_NE(screen, nullptr);
        chooseItem(screen, row.c, 2);
        // Lets the putting-on finish before the events are cleared and the stars stopped, so that
        // whatever is heard or seen afterwards comes from the second press.
        host().advance(0.5);
        host().clearEvents();
        screen->itemStars1->stopSystem();

        pressItem(screen, 2);
        EXPECT_EQ(*row.slot, 0);
        engine::Sprite* layer = screen->*row.layer;
        if (row.optional) {
            EXPECT_FALSE(layer->isVisible());
        } else {
            EXPECT_EQ(layer->file(), use(screen->categoryPrefix[row.c], 0));
            EXPECT_TRUE(layer->isVisible());
        }
        if (row.c == 2) {
            EXPECT_EQ(screen->lensRight->file(), "MakeUp_Lence_Use_0.png");
        }
        // Taking off starts no flight, and the 0.6 s wait that follows is longer than a flight, so
        // a landing sound or burst would have shown by then.
        EXPECT_EQ(screen->flyingItem[row.c]->numberOfRunningActions(), 0);
        host().advance(0.6);
        EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 0);
        EXPECT_FALSE(screen->itemStars1->isEmitting());
        EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    }
}

TEST_F(MakeUpItemsTest, HairFourIsDrawnAboveTheEarringsAndOtherStylesBelow) {
    chooseItem(screen, 1, 4);
    // The draw order depends on the style worn: 12 for hair 4, and 10 for the other style and the
    // default hair tried here. It has to drop back when hair 4 is replaced.
    EXPECT_EQ(screen->hair->localZOrder(), 12);
    pressItem(screen, 2);
    host().advance(0.6);
    EXPECT_EQ(screen->hair->localZOrder(), 10);
    pressItem(screen, 2);  // off again: the default hair, below the earrings too
    EXPECT_EQ(screen->hair->localZOrder(), 10);
}

TEST_F(MakeUpItemsTest, APressDuringAFlightOfTheSameCategoryIsIgnored) {
    pressCategory(screen, 1);
    pressItem(screen, 2);
    host().advance(0.1);
    // The ignored press must leave the slot alone too; otherwise the slot would say 5 while the
    // flight lands item 2.
    pressItem(screen, 5);
    EXPECT_EQ(selected_hair, 2);
    host().advance(0.6);
    EXPECT_EQ(screen->hair->file(), "MakeUp_Hair_Use_2.png");
    EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 1);

    pressItem(screen, 5);  // the flight is over: taken now
    EXPECT_EQ(selected_hair, 5);
}

TEST_F(MakeUpItemsTest, AFlightLandsOnItsOwnCategoryAfterASwitch) {
    pressCategory(screen, 7);
    pressItem(screen, 4);
    host().advance(0.1);
    host().tapNode(screen->categoryButton[6]);  // the panel is in: the lips list shows at once
    EXPECT_EQ(screen->currentCategory, 6);
    // 0.1 + 0.5 = 0.6 s since the press, so the earring has landed although the lips are now the
    // current category. The landing must neither touch the lips nor bring the earrings list back.
    host().advance(0.5);
    EXPECT_EQ(screen->earrings->file(), "MakeUp_Earing_Use_4.png");
    EXPECT_TRUE(screen->earrings->isVisible());
    EXPECT_FALSE(screen->lips->isVisible());
    EXPECT_EQ(selected_lips, 0);
    EXPECT_TRUE(screen->itemScroll[6]->isVisible());
    EXPECT_FALSE(screen->itemScroll[7]->isVisible());
}

TEST_F(MakeUpItemsTest, TheFinishBurstsOnce0point4SecondsAfterTheSeventhCategory) {
    // Six of the seven categories are used, so even a further 0.5 s must not trigger the finish.
    for (int c = 1; c <= 6; ++c) chooseItem(screen, c, 1);
    host().advance(0.5);
    EXPECT_FALSE(screen->levelComplete);
    EXPECT_FALSE(screen->finishStars->isEmitting());

    pressCategory(screen, 7);
    pressItem(screen, 1);
    // The two checks bracket the 0.4 s wait at 0.35 s and 0.45 s. Both fall before the 0.5 s
    // flight ends, so the finish is timed from the press and not from the landing.
    host().advance(0.35);
    EXPECT_FALSE(screen->levelComplete);
    host().advance(0.1);
    EXPECT_TRUE(screen->levelComplete);
    EXPECT_TRUE(screen->finishStars->isEmitting());
    EXPECT_GT(screen->flyingItem[7]->numberOfRunningActions(), 0);  // not landed yet
    EXPECT_EQ(screen->finishStars->position(), engine::Vec2(384, 512));

    // Never again on this visit.
    screen->finishStars->stopSystem();
    host().advance(0.2);
    // Earring 1 is already worn, so this press takes it off without a change sound.
    pressItem(screen, 1);
    host().advance(1.0);
    chooseItem(screen, 2, 6);
    host().advance(1.0);
    EXPECT_FALSE(screen->finishStars->isEmitting());
    EXPECT_TRUE(screen->levelComplete);
    // Seven first landings plus the new lens make 8; the take-off adds none.
    EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 8);
}

TEST_F(MakeUpItemsTest, ANewerPressRestartsTheFinishWait) {
    // Going down from 7 to 2 leaves category 1 for last, with its neighbour 2 within reach for the
    // tap that follows.
    for (int c = 7; c >= 2; --c) chooseItem(screen, c, 1);
    pressCategory(screen, 1);  // the bar is back at its left end: categories 1 and 2 in view
    pressItem(screen, 1);      // every category is used from here on
    host().advance(0.2);
    host().tapNode(screen->categoryButton[2]);
    ASSERT_EQ(screen->currentCategory, 2);
    // The lens list is rolling in; press its thumbnail as its tap would.
    screen->onItemPressed(screen->itemButton[2][10]);
    EXPECT_EQ(selected_eyeball, 10);
    // A wait still counted from the first press would have ended at 0.4 s. Counted from the second
    // press only 0.3 s have passed, and the next step brings that to 0.45 s.
    host().advance(0.3);  // 0.5 s after the first press
    EXPECT_FALSE(screen->levelComplete);
    host().advance(0.15);
    EXPECT_TRUE(screen->levelComplete);
}

// Every slot ends at 0 here, so the finish must depend on the categories having been used and not
// on what is worn.
TEST_F(MakeUpItemsTest, TakingAnItemOffStillCountsTheCategory) {
    for (int c = 1; c <= 7; ++c) {
        chooseItem(screen, c, 1);
        host().advance(0.5);
        pressItem(screen, 1);
    }
    // Longer than the 0.4 s wait even when it is counted from the last take-off.
    host().advance(0.45);
    EXPECT_TRUE(screen->levelComplete);
}

TEST_F(MakeUpItemsTest, ACheerFollowsAboutOneLandingInFour) {
    pressCategory(screen, 3);
    int landings = 0;
    for (int round = 0; round < 40; ++round) {
        pressItem(screen, 1 + round % 2);  // alternate, so every press puts something on
        // Longer than the 0.5 s flight, so the next press is not ignored and each round gives
        // exactly one landing.
        host().advance(0.6);
        ++landings;
    }
    int cheers = 0;
    for (const char* cheer : {"cool.mp3", "ohwow.mp3", "pretty.mp3", "wow.mp3"}) {
        cheers += host().countEffect(cheer);
    }
    EXPECT_EQ(host().countEffect("Change_Sound.mp3"), landings);
    // One in four of 40 landings is 10 on average. The wide range from 3 to 20 leaves room for
    // chance while still catching cheers that never come or come every time.
    EXPECT_GE(cheers, 3);
    EXPECT_LE(cheers, 20);
}

// Pick the point of frame 2 that frame 1 (checked first by the chooser) does not cover.
engine::Vec2 pointOnlyInFrame(const LevelScreen* chooser, int frame) {
    const engine::Rect box = chooser->selectionFrame[frame]->boundingBox();
    // Tries points from the frame's centre towards its larger x and y, in steps of a tenth of its
    // size, and takes the first that no lower-numbered frame covers.
    for (float fy = 0.5f; fy < 1.0f; fy += 0.1f) {
        for (float fx = 0.5f; fx < 1.0f; fx += 0.1f) {
            const engine::Vec2 p{box.minX() + box.size.width * fx,
                                 box.minY() + box.size.height * fy};
            bool earlier = false;
            for (int i = 1; i < frame; ++i)
                earlier = earlier || chooser->selectionFrame[i]->boundingBox().containsPoint(p);
            if (!earlier) return p;
        }
    }
    // With no free point found, the centre is returned; the caller's check for the makeup table
    // then tells whether the tap led there.
    return {box.midX(), box.midY()};
}

TEST_F(MakeUpItemsTest, SlotsSurviveARoundTripThroughTheChooser) {
    chooseItem(screen, 1, 4);
    chooseItem(screen, 6, 5);
    pressCategory(screen, 4);
    pressItem(screen, 3);  // left while this flight is still under way
    host().backKey();
    host().advance(1.0);
    auto* chooser = host().screenAs<LevelScreen>();
    ASSERT_NE(chooser, nullptr);

    const engine::Vec2 p = pointOnlyInFrame(chooser, 2);
    host().tap(p.x, p.y);
    host().advance(1.2);
    // The tap opened a new makeup table, so the pointer is fetched again; the one from SetUp
    // belongs to the screen that was left.
    screen = host().screenAs<MakeUp>();
    ASSERT_NE(screen, nullptr) << "the chooser's second frame did not lead to the makeup table";
    EXPECT_EQ(screen->hair->file(), "MakeUp_Hair_Use_4.png");
    // The new screen has to derive the draw order from the slot as well as the picture, since hair
    // 4 belongs above the earrings.
    EXPECT_EQ(screen->hair->localZOrder(), 12);
    EXPECT_EQ(screen->lips->file(), "MakeUp_Lips_Use_5.png");
    EXPECT_TRUE(screen->lips->isVisible());
    // This item never landed on the old screen. It is worn now because the press had already
    // written its slot, from which the new screen dresses the girl.
    EXPECT_EQ(screen->eyeLash->file(), "MakeUp_EyeLash_Use_3.png");
    // Everything but the slots starts over.
    EXPECT_FALSE(screen->panelShown);
    EXPECT_EQ(screen->currentCategory, 0);
    for (int c = 1; c <= 7; ++c) EXPECT_FALSE(screen->categoryUsed[c]);
}

}  // namespace
