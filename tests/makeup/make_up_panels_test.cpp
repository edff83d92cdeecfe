// The makeup table's category bar and item panel: slide, roll-in, arrows and what can be touched.
#include <cstdio>
#include <string>

#include "makeup/make_up.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

// These cases press categories and arrows and compare where the panel, the lists and the bar have
// come to rest. The first category press slides the panel in and then rolls that category's list
// up; later presses swap lists with the panel already there. Arrows move a list or the bar in
// steps of 25 percent, and the helpers turn such a percentage into a container position and wait
// out the movement between presses. Category, percentages, arrow look and visible list change
// together, so most cases check several of them after one press.
class MakeUpPanelsTest : public WardrobeFixture {
  protected:
    void SetUp() override {
        WardrobeFixture::SetUp();
        screen = open<MakeUp>();
        ASSERT_NE(screen, nullptr);
    }

    // Where the list's inner container sits at a scroll percentage (0 top, 100 bottom).
    float listYAt(int c, float percent) const {
        engine::ScrollView* list = screen->itemScroll[c];
        // A list taller than its view gives a negative value here. With a view of 400 and a
        // container of 1230, the top position is -830, 25 percent is -622.5 and 100 percent is 0.
        const float top = list->viewSize().height - list->innerContainerSize().height;
        return top * (1 - percent / 100);
    }

    // The wait matters as much as the tap: an arrow ignores presses while its pulse runs, so a
    // quicker second tap would be lost. By 0.45 s the scroll has also come to rest.
    void tapAndSettle(engine::ImageButton* button) {
        host().tapNode(button);
        host().advance(0.45);
    }

    MakeUp* screen = nullptr;
};

TEST_F(MakeUpPanelsTest, FirstCategoryPressSlidesThePanelInThenRollsTheListUp) {
    // The design area is 768 wide, so at 968 the panel waits 200 units beyond its right edge.
    EXPECT_FLOAT_EQ(screen->itemPanel->position().x, 968);
    EXPECT_FLOAT_EQ(screen->upArrow->scale(), 0);
    EXPECT_FLOAT_EQ(screen->downArrow->scale(), 0);

    host().tapNode(screen->categoryButton[1]);
    EXPECT_EQ(screen->currentCategory, 1);
    EXPECT_TRUE(screen->panelShown);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 0);
    // Partway through the slide. The list and the arrows must wait for the panel, so nothing of
    // them shows yet.
    host().advance(0.25);
    EXPECT_LT(screen->itemPanel->position().x, 968);
    EXPECT_GT(screen->itemPanel->position().x, 768);
    EXPECT_FALSE(screen->itemScroll[1]->isVisible());
    EXPECT_FLOAT_EQ(screen->upArrow->scale(), 0);

    host().advance(0.3);  // the slide is over: the list shows at its bottom end and rolls up
    EXPECT_EQ(screen->itemPanel->position(), screen->panelHome);
    EXPECT_TRUE(screen->itemScroll[1]->isVisible());
    EXPECT_TRUE(screen->itemMenu[1]->isEnabled());
    EXPECT_FLOAT_EQ(screen->upArrow->scale(), 1);
    EXPECT_FLOAT_EQ(screen->downArrow->scale(), 1);
    // The top position is the lowest y the container takes, and the roll starts from the bottom
    // end at 0. A larger y therefore means the list is still on its way.
    EXPECT_GT(screen->itemScroll[1]->innerContainer()->position().y, listYAt(1, 0));

    host().advance(1.0);
    EXPECT_NEAR(screen->itemScroll[1]->innerContainer()->position().y, listYAt(1, 0), 0.01);
    for (int c = 2; c <= 7; ++c) EXPECT_FALSE(screen->itemScroll[c]->isVisible());
}

TEST_F(MakeUpPanelsTest, TheChosenCategoryPulsesAndIgnoresAnotherPress) {
    pressCategory(screen, 2);
    EXPECT_GT(screen->categoryButton[2]->numberOfRunningActions(), 0);
    host().advance(3.0);
    EXPECT_GT(screen->categoryButton[2]->numberOfRunningActions(), 0);  // without end

    // The list is at rest by now. A repeated press that restarted the roll-in would move the
    // container or leave an action running on it.
    const engine::Vec2 before = screen->itemScroll[2]->innerContainer()->position();
    host().tapNode(screen->categoryButton[2]);
    host().advance(0.1);
    EXPECT_EQ(screen->itemScroll[2]->innerContainer()->position(), before);  // no new roll-in
    EXPECT_EQ(screen->itemScroll[2]->innerContainer()->numberOfRunningActions(), 0);

    pressCategory(screen, 3);
    EXPECT_GT(screen->categoryButton[3]->numberOfRunningActions(), 0);
    // The old button must lose its pulse and also return to scale 1, since stopping an action
    // halfway would leave it at an in-between size.
    EXPECT_EQ(screen->categoryButton[2]->numberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(screen->categoryButton[2]->scale(), 1);
    EXPECT_FALSE(screen->itemScroll[2]->isVisible());
    // Hiding the old list is not enough; its menu is disabled too, because the lists lie on the
    // same spot.
    EXPECT_FALSE(screen->itemMenu[2]->isEnabled());
}

// A second category chosen while the panel still slides shows its list at once; when the slide
// ends, the roll-in the first press left waiting rolls the list of the category chosen by then.
TEST_F(MakeUpPanelsTest, ACategoryChosenDuringTheSlideShowsAtOnceAndRollsInAgainAfterIt) {
    host().tapNode(screen->categoryButton[1]);
    host().advance(0.2);
    host().tapNode(screen->categoryButton[2]);
    EXPECT_TRUE(screen->itemScroll[2]->isVisible());
    EXPECT_FALSE(screen->itemScroll[1]->isVisible());
    host().advance(0.2);  // 0.2 s into the lens list's roll, the slide still going
    EXPECT_NEAR(screen->itemScroll[2]->innerContainer()->position().y, listYAt(2, 80),
                0.05f * -listYAt(2, 0));
    host().advance(0.15);  // 0.05 s past the end of the slide: the list starts again at its bottom
    EXPECT_FALSE(screen->itemScroll[1]->isVisible());
    EXPECT_TRUE(screen->itemScroll[2]->isVisible());
    EXPECT_NEAR(screen->itemScroll[2]->innerContainer()->position().y, listYAt(2, 95),
                0.05f * -listYAt(2, 0));
    host().advance(1.0);
    EXPECT_NEAR(screen->itemScroll[2]->innerContainer()->position().y, listYAt(2, 0), 0.01);
}

TEST_F(MakeUpPanelsTest, ListArrowsWalkFivePositionsAndVanishAtTheEnds) {
    pressCategory(screen, 1);
    EXPECT_FALSE(screen->upArrow->isEnabled());
    // On a freshly shown list the up arrow is dimmed to 150, unlike the 0 it gets after the list
    // has been walked back to the top.
    EXPECT_EQ(screen->upArrow->opacity(), 150);
    EXPECT_TRUE(screen->downArrow->isEnabled());
    EXPECT_EQ(screen->downArrow->opacity(), 255);

    // The starting place plus four presses make the five positions: 0, 25, 50, 75 and 100.
    for (int percent : {25, 50, 75, 100}) {
        tapAndSettle(screen->downArrow);
        EXPECT_EQ(screen->itemScrollPercent[1], percent);
        EXPECT_NEAR(screen->itemScroll[1]->innerContainer()->position().y, listYAt(1, percent),
                    0.01);
        EXPECT_TRUE(screen->upArrow->isEnabled());
        EXPECT_EQ(screen->upArrow->opacity(), 255);
    }
    EXPECT_FALSE(screen->downArrow->isEnabled());
    EXPECT_EQ(screen->downArrow->opacity(), 0);  // invisible, not merely dimmed
    // At the end the arrow is disabled, so this tap must neither push the percentage past 100 nor
    // click.
    tapAndSettle(screen->downArrow);
    EXPECT_EQ(screen->itemScrollPercent[1], 100);

    for (int percent : {75, 50, 25, 0}) {
        tapAndSettle(screen->upArrow);
        EXPECT_EQ(screen->itemScrollPercent[1], percent);
        EXPECT_TRUE(screen->downArrow->isEnabled());
    }
    EXPECT_FALSE(screen->upArrow->isEnabled());
    EXPECT_EQ(screen->upArrow->opacity(), 0);
    // Four presses down and four up. The tap on the disabled arrow made no sound.
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 8);
}

TEST_F(MakeUpPanelsTest, ASecondArrowPressWithinItsPulseIsIgnored) {
    pressCategory(screen, 4);
    // The taps come at 0, 0.2 and 0.35 s, the last two while the first pulse runs. They are
    // dropped and not queued: the list stops at 25 with one click, and a tap after the pulse moves
    // it on to 50.
    host().tapNode(screen->downArrow);
    host().advance(0.2);
    host().tapNode(screen->downArrow);  // the first press's pulse still runs
    host().advance(0.15);
    host().tapNode(screen->downArrow);
    host().advance(0.45);
    EXPECT_EQ(screen->itemScrollPercent[4], 25);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
    tapAndSettle(screen->downArrow);
    EXPECT_EQ(screen->itemScrollPercent[4], 50);
}

TEST_F(MakeUpPanelsTest, SwitchingCategoriesResetsEveryListToTheTop) {
    pressCategory(screen, 1);
    tapAndSettle(screen->downArrow);
    tapAndSettle(screen->downArrow);
    ASSERT_EQ(screen->itemScrollPercent[1], 50);

    pressCategory(screen, 5);
    // The list that was left at 50 percent is reset along with the others, so going back to it
    // later starts at the top.
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(screen->itemScrollPercent[c], 0);
    EXPECT_FALSE(screen->upArrow->isEnabled());
    // The arrows return to their opening look: the up arrow is dimmed at 150, not hidden at 0,
    // although the list is at the top in both cases.
    EXPECT_EQ(screen->upArrow->opacity(), 150);
    EXPECT_TRUE(screen->downArrow->isEnabled());
    EXPECT_EQ(screen->downArrow->opacity(), 255);
    EXPECT_NEAR(screen->itemScroll[5]->innerContainer()->position().y, listYAt(5, 0), 0.01);
    tapAndSettle(screen->downArrow);
    EXPECT_EQ(screen->itemScrollPercent[5], 25);
}

TEST_F(MakeUpPanelsTest, BarArrowsStepTheCategoryBarTheSameWay) {
    EXPECT_FALSE(screen->leftArrow->isEnabled());
    EXPECT_EQ(screen->leftArrow->opacity(), 150);
    engine::ScrollView* bar = screen->categoryScroll;
    // The bar runs the other way from the lists: its container is at x 0 for 0 percent and moves
    // to this negative offset for 100, where its right end meets the edge of the view.
    const float rightEnd = bar->viewSize().width - bar->innerContainerSize().width;
    for (int percent : {25, 50, 75, 100}) {
        tapAndSettle(screen->rightArrow);
        EXPECT_EQ(screen->barScrollPercent, percent);
        EXPECT_NEAR(bar->innerContainer()->position().x, rightEnd * percent / 100, 0.01);
    }
    EXPECT_EQ(screen->rightArrow->opacity(), 0);
    EXPECT_FALSE(screen->rightArrow->isEnabled());
    EXPECT_TRUE(screen->leftArrow->isEnabled());
    for (int percent : {75, 50, 25, 0}) {
        tapAndSettle(screen->leftArrow);
        EXPECT_EQ(screen->barScrollPercent, percent);
    }
    // As with the lists, an arrow that has brought the bar back to its end vanishes, whereas it
    // began merely dimmed.
    EXPECT_EQ(screen->leftArrow->opacity(), 0);
}

TEST_F(MakeUpPanelsTest, NeitherTheBarNorTheListsFollowAFinger) {
    pressCategory(screen, 1);
    const engine::Vec2 list = screen->itemScroll[1]->innerContainer()->position();
    const engine::Vec2 bar = screen->categoryScroll->innerContainer()->position();
    // Start beside the thumbnails and above the category buttons, so no button takes the drag.
    const engine::Rect view = screen->itemScroll[1]->worldViewRect();
    // A long drag along each direction of scrolling: up through the list, then sideways across the
    // bar. Both containers must stay where they were, so the percentages the arrows keep still
    // match what is shown.
    host().drag(view.minX() + 10, view.midY() - 200, view.minX() + 10, view.midY() + 200, 10);
    host().drag(600, 250, 150, 250, 10);
    host().advance(0.5);
    EXPECT_EQ(screen->itemScroll[1]->innerContainer()->position(), list);
    EXPECT_EQ(screen->categoryScroll->innerContainer()->position(), bar);
}

// Scrolled-out thumbnails and category buttons are clipped: they take no touch.
TEST_F(MakeUpPanelsTest, ButtonsScrolledOutOfViewTakeNoTouch) {
    engine::Rect barView = screen->categoryScroll->worldViewRect();
    int hiddenCategory = 0;
    // The search begins at the far right, where buttons are most likely to lie outside the view,
    // and stops at the first one whose centre does.
    for (int c = 7; c >= 1 && !hiddenCategory; --c) {
        const engine::Vec2 centre = headless::HeadlessHost::worldCentre(screen->categoryButton[c]);
        if (!barView.containsPoint(centre)) hiddenCategory = c;
    }
    ASSERT_NE(hiddenCategory, 0) << "the bar shows every button; nothing to clip";
    EXPECT_FALSE(takesTouch(screen->categoryButton[hiddenCategory]));
    host().tapNode(screen->categoryButton[hiddenCategory]);
    host().advance(0.1);
    EXPECT_EQ(screen->currentCategory, 0);

    pressCategory(screen, 1);
    engine::ImageButton* last = screen->itemButton[1][10];
    // Makes sure the tenth thumbnail really is out of view; if it were visible, the checks that
    // follow would prove nothing about clipping.
    ASSERT_FALSE(screen->itemScroll[1]->worldViewRect().containsPoint(
        headless::HeadlessHost::worldCentre(last)));
    EXPECT_FALSE(takesTouch(last));
    host().tapNode(last);
    host().advance(0.6);
    // The tap came through neither as a choice nor as a click, even after time for a flight to
    // land.
    EXPECT_EQ(selected_hair, 0);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 0);

    // Lists of other categories lie on top of each other but are hidden and disabled.
    EXPECT_TRUE(takesTouch(screen->itemButton[1][1]));
    // The first thumbnail of the lens list shares the area of the hair list. Only the hair one may
    // respond while hair is the current category.
    EXPECT_FALSE(takesTouch(screen->itemButton[2][1]));
}

// Heights 120 and 90: a tall thumbnail takes h + 15, a short one a full 115-unit slot, and the
// menu's gap is the one worked out for the tenth thumbnail.
class MakeUpThumbnailHeightsTest : public WardrobeFixture {};

TEST_F(MakeUpThumbnailHeightsTest, ShortThumbnailsStillTakeAFullSlot) {
    // Entry 0 is a filler, so the index matches the thumbnail number. The mix covers heights
    // above, at and below 100.
    const int heights[11] = {0, 120, 90, 120, 90, 100, 100, 120, 90, 120, 80};
    for (int i = 1; i <= 10; ++i) {
        char name[64];
        // The sizes are forced before the screen opens, because the list is measured and laid out
        // while it is being built.
        std::snprintf(name, sizeof name, "MakeUp_Lips_Thumb_%d.png", i);
        forcePicture(name, 100, heights[i]);
    }
    MakeUp* screen = open<MakeUp>();
    ASSERT_NE(screen, nullptr);
    // 4 × 135 + 2 × 115 (h = 100) + 4 × 115 = 1230.
    EXPECT_FLOAT_EQ(screen->itemScroll[6]->innerContainerSize().height, 1230);
    // Half the container's height less 50, which is 565 here.
    EXPECT_FLOAT_EQ(screen->itemMenu[6]->position().y, 1230 / 2.0f - 50);
    EXPECT_FLOAT_EQ(screen->itemMenu[6]->position().x, 85);
    // The tenth thumbnail is 80 high, so every neighbour is (100 - 80) + 15 = 35 apart.
    for (int i = 1; i < 10; ++i) {
        // Distance between neighbouring centres, so half of each height counts along with the gap.
        // For the first pair, 120 and 90, that is 105 + 35 = 140; for the last, 120 and 80, it is
        // 100 + 35 = 135.
        const float between =
            screen->itemButton[6][i]->position().y - screen->itemButton[6][i + 1]->position().y;
        EXPECT_FLOAT_EQ(between, (heights[i] + heights[i + 1]) / 2.0f + 35) << i;
    }
}

}  // namespace
