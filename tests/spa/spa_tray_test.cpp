// The tray: where every step's pictures lie, the page arrows and what a page change resets.
#include <string>

#include "tests/spa/spa_fixture.h"

namespace {

using engine::Vec2;

// Checks the tray of tools against a table of expected pictures, then drives its page arrows and
// looks at what a page change leaves behind. Each row of the table names one picture of a step,
// the page it belongs to and its place within that page. The later tests bring the spa into a
// certain state with the fixture's helpers, change the page and compare opacities, visibility and
// the log. Many of them depend on timing: a wait of 0.6 s lets a slide finish, while shorter waits
// act in the middle of one.
struct TrayPictureCase {
    int step, part;
    const char* file;
    int page;
    float x, y;
    int z, opacity;
};

// Written out from the layout sheet, not from the game's own table.
const TrayPictureCase kTray[] = {
    {1, 0, "SpaV_Soap-part2.png", 1, 170, 38, 2, 255},
    {1, 1, "SpaV_Soap-part1.png", 1, 170, 28, 1, 255},
    {1, 2, "SpaV_Soap-part3.png", 1, 170, 28, 3, 255},
    {2, 0, "SpaV_Shower_Penal.png", 1, 384, 0, 2, 255},
    {3, 0, "SpaV_Towel_Penal.png", 1, 598, 28, 2, 150},
    {4, 0, "SpaV_Cream_penal2.png", 2, 240, 28, 2, 255},
    {4, 1, "SpaV_Cream_penal1.png", 2, 170, 28, 1, 255},
    {5, 0, "SpaV_Shower_Penal.png", 2, 384, 0, 2, 255},
    {6, 0, "SpaV_Towel_Penal.png", 2, 598, 28, 2, 150},
    {7, 0, "SpaV_Grn_Cream_Penal2.png", 3, 250, 28, 2, 255},
    {7, 1, "SpaV_Grn_Cream_Penal1.png", 3, 170, 28, 1, 255},
    {8, 0, "SpaV_Shower_Penal.png", 3, 384, 0, 2, 255},
    {9, 0, "SpaV_Towel_Penal.png", 3, 598, 28, 2, 150},
    {10, 0, "SpaV_Pimple-Remover_Penal.png", 4, 250, 28, 2, 255},
    {11, 0, "SpaV_Tweezer_Penal.png", 4, 550, 28, 2, 255},
    {12, 0, "SpaV_Cuke-1_Plate1.png", 5, 170, 28, 1, 255},
    {12, 1, "SpaV_Cuke-1_Plate3.png", 5, 130, 68, 2, 255},
    {12, 2, "SpaV_Cuke-1_Plate2.png", 5, 210, 68, 2, 255},
    {13, 0, "SpaV_Shower_Penal.png", 5, 384, 0, 2, 255},
    {14, 0, "SpaV_Towel_Penal.png", 5, 598, 28, 2, 150},
    {15, 0, "SpaV_Steamer_Penal.png", 6, 250, 28, 2, 255},
    {16, 0, "SpaV_Towel_Penal.png", 6, 558, 28, 2, 150},
    {17, 0, "SpaV_Pow_Applier_penal2.png", 7, 284, 28, 2, 255},
    {17, 1, "SpaV_Pow_Applier_penal1.png", 7, 384, 28, 1, 255},
};

// Walks the table row by row; the trace names step and part, so a failure inside the loop can be
// told from the others.
TEST_F(SpaTest, TrayHoldsEveryStepOnItsPage) {
    engine::Node* content = spa->toolScroll->innerContainer();
    for (const TrayPictureCase& c : kTray) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " part " + std::to_string(c.part));
        engine::Sprite* item = spa->trayItem[c.step][c.part];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), content);
        EXPECT_EQ(item->file(), c.file);
        // The table gives x within a page, and pages lie side by side, 768 points apart. Step 7
        // part 0 is on page 3 at 250, so it is expected at 2 * 768 + 250 = 1786.
        EXPECT_FLOAT_EQ(item->position().x, (c.page - 1) * 768.0f + c.x);
        EXPECT_FLOAT_EQ(item->position().y, c.y);
        EXPECT_EQ(item->anchorPoint(), Vec2(0.5f, 0.0f));
        EXPECT_EQ(item->localZOrder(), c.z);
        EXPECT_EQ(item->opacity(), c.opacity);
        EXPECT_TRUE(item->isVisible());
    }
    // Step 2 has a single picture, so its next part must stay null.
    EXPECT_EQ(spa->trayItem[2][1], nullptr);
    EXPECT_EQ(spa->toolScroll->innerContainerSize(), engine::Size(7 * 768.0f, 370.0f));
    EXPECT_EQ(spa->toolScroll->viewSize(), engine::Size(768.0f, 370.0f));
    EXPECT_FALSE(spa->toolScroll->isTouchEnabled());
    EXPECT_EQ(spa->toolScroll->direction(), engine::ScrollView::Direction::Horizontal);
    EXPECT_EQ(spa->trayBackground->file(), "SpaV_Bottom_Penal.png");
    EXPECT_EQ(spa->trayBackground->anchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(spa->page, 1);
    EXPECT_EQ(spa->pageCount, 7);
}

TEST_F(SpaTest, ArrowsPageTheTrayAndDisableAtTheEnds) {
    EXPECT_FALSE(spa->leftArrow->isEnabled());
    // Before any paging the left arrow is dimmed to 150; once the player has come back to page 1
    // it is expected at 0 instead, so the two cases are checked separately.
    EXPECT_EQ(spa->leftArrow->opacity(), 150);
    EXPECT_TRUE(spa->rightArrow->isEnabled());
    EXPECT_EQ(spa->leftArrow->tag(), 1);
    EXPECT_EQ(spa->rightArrow->tag(), 2);
    engine::Node* content = spa->toolScroll->innerContainer();
    EXPECT_EQ(content->position(), Vec2(0, 0));

    // A tap on the disabled arrow must change neither the page nor the number of click sounds.
    host->tapNode(spa->leftArrow);
    wait(0.6);
    EXPECT_EQ(spa->page, 1);
    EXPECT_EQ(played("Button_Click.mp3"), 0);

    host->tapNode(spa->rightArrow);
    // The line joins the new page number with the old x, which is why page 2 is logged with 0 and
    // the way back to page 1 with -768.
    EXPECT_TRUE(host->hasLog("PAge 2 => 0.000000")) << "the x before the slide is logged";
    EXPECT_EQ(played("Button_Click.mp3"), 1);
    wait(0.6);
    EXPECT_EQ(content->position(), Vec2(-768, 1)) << "the content rests one point up";
    EXPECT_TRUE(spa->leftArrow->isEnabled());
    EXPECT_EQ(spa->leftArrow->opacity(), 255);

    host->tapNode(spa->leftArrow);
    wait(0.6);
    EXPECT_EQ(spa->page, 1);
    EXPECT_TRUE(host->hasLog("PAge 1 => -768.000000"));
    EXPECT_FALSE(spa->leftArrow->isEnabled());
    EXPECT_EQ(spa->leftArrow->opacity(), 0) << "back on page 1 the arrow is gone, not dimmed";

    goToPage(7);
    // Page 7 lies six page widths to the left, at -4608.
    EXPECT_EQ(content->position(), Vec2(-6 * 768, 1));
    EXPECT_FALSE(spa->rightArrow->isEnabled());
    EXPECT_EQ(spa->rightArrow->opacity(), 0);
    // Earlier presses have already clicked, so the last tap is measured against the count at this
    // point.
    const int clicks = played("Button_Click.mp3");
    host->tapNode(spa->rightArrow);
    wait(0.6);
    EXPECT_EQ(spa->page, 7);
    EXPECT_EQ(played("Button_Click.mp3"), clicks);
}

TEST_F(SpaTest, ArrowPressIsIgnoredDuringASlideOrWhileHolding) {
    host->tapNode(spa->rightArrow);
    // The slide is still running after 0.2 s, so the next tap must be dropped and not queued: page
    // 2 and one click are all that remain after the longer wait.
    wait(0.2);
    host->tapNode(spa->rightArrow);  // mid-slide
    wait(0.6);
    EXPECT_EQ(spa->page, 2);
    EXPECT_EQ(played("Button_Click.mp3"), 1);
    EXPECT_EQ(host->countLog("PAge 3 => -768.000000"), 0);

    pick(5);
    ASSERT_EQ(spa->selectedStep, 5);
    // The arrow is activated directly because the tool is still held by the first touch; only the
    // arrow's own handler can refuse the press here.
    spa->rightArrow->activate();  // a second finger on the arrow
    wait(0.6);
    EXPECT_EQ(spa->page, 2);
    EXPECT_EQ(played("Button_Click.mp3"), 1);
    // A page change takes this mask to 0, as the next test shows, so 255 means that the reset did
    // not run.
    EXPECT_EQ(spa->creamMask1->opacity(), 255) << "no reset while a tool is held";
}

TEST_F(SpaTest, PageChangeUndoesHalfDoneWorkButNotFinishedSteps) {
    // Steps 12, 13 and 14 all lie on page 5, so what is set up here stands until the move to page
    // 4.
    finishStep(13);  // towel 14 available, drops on the face
    ASSERT_EQ(spa->trayItem[14][0]->opacity(), 255);
    finishStep(12);  // both cucumbers on the eyes
    ASSERT_TRUE(spa->cucumberLeft->isVisible());
    pick(13);
    rub(showerFingerFor(centreOf(spa->soapMask)), 20);  // a half-done rinse
    release();
    wait(0.3);
    // 155 lies between the full 255 and 0, which proves that the rinse is only partly done and the
    // reset has something to undo.
    ASSERT_EQ(spa->soapMask->opacity(), 155);
    // The value is noted and not assumed, since the reset has to leave the dirt just as the steps
    // left it.
    const std::uint8_t soapDirt = spa->soapDirt->opacity();

    goToPage(4);
    for (int i = 1; i <= Spa::kStepCount; ++i) {
        // These are the towels, the steps whose pictures start at 150 in the table. Towel 14 was
        // at 255 above, so this also proves that it is dimmed again.
        const bool towel = i == 3 || i == 6 || i == 9 || i == 14 || i == 16;
        EXPECT_EQ(spa->trayItem[i][0]->opacity(), towel ? 150 : 255) << "step " << i;
    }
    for (engine::Sprite* mask : {spa->soapMask, spa->creamMask1, spa->creamMask2}) {
        EXPECT_EQ(mask->opacity(), 0);
        EXPECT_FALSE(mask->isVisible());
    }
    EXPECT_FALSE(spa->cucumberLeft->isVisible());
    EXPECT_FALSE(spa->cucumberRight->isVisible());
    for (int i = 1; i <= Spa::kDropCount; ++i) EXPECT_EQ(spa->waterDrop[i]->opacity(), 0);
    // From here on the checks concern finished work, which has to survive the reset.
    EXPECT_TRUE(spa->stepDone[13]);
    EXPECT_EQ(spa->darkCircleLeft->opacity(), 0) << "a cleared dark circle stays cleared";
    EXPECT_EQ(spa->soapDirt->opacity(), soapDirt);
}

// A page change a moment after a step ends: the reset wins over what the step still had on its
// way, whatever the timing.
TEST_F(SpaTest, QuickPageChangeAfterAShowerLeavesTheTowelDimmed) {
    pick(2);
    // Rubs until the step ends and the tool is no longer selected. The limit of 400 keeps a shower
    // that never finishes from hanging the test, and the one-point shift makes each move differ
    // from the one before.
    for (int n = 0; n < 400 && spa->selectedStep == 2; ++n) {
        moveTo(showerFingerFor(centreOf(spa->creamMask2)) + Vec2(static_cast<float>(n % 2), 0));
    }
    ASSERT_TRUE(spa->stepDone[2]);
    release();
    wait(0.1);  // the towel's fade to available is still on its way
    host->tapNode(spa->rightArrow);
    wait(0.6);
    ASSERT_EQ(spa->page, 2);
    // If the fade begun by the finished shower outlived the reset, the towel would end at 255
    // here.
    EXPECT_EQ(spa->trayItem[3][0]->opacity(), 150) << "the towel turned available after the reset";
    EXPECT_EQ(spa->trayItem[2][0]->opacity(), 255);
    EXPECT_TRUE(spa->trayItem[2][0]->isVisible()) << "the shower never came back to the tray";
}

TEST_F(SpaTest, SliceLaidJustBeforeAPageChangeIsClearedAndTheEyeTakesAnother) {
    goToPage(5);
    pickSlice(1);
    moveTo(centreOf(spa->eyeBallLeft));
    // A null dragged tool is the sign that the eye has taken the slice out of the finger's hold.
    ASSERT_EQ(spa->draggedTool, nullptr) << "the slice was not laid";
    release();
    host->tapNode(spa->rightArrow);  // before the slice has landed on the eye
    wait(0.6);
    EXPECT_FALSE(spa->cucumberLeft->isVisible()) << "the laid slice showed after the reset";

    // The arrow led on to page 6, so the test has to come back for another slice. The eye must
    // count as free again, not merely look empty.
    goToPage(5);
    pickSlice(1);
    moveTo(centreOf(spa->eyeBallLeft));
    EXPECT_EQ(spa->draggedTool, nullptr) << "the eye refused a second slice";
    wait(0.3);
    EXPECT_TRUE(spa->cucumberLeft->isVisible());
    EXPECT_EQ(spa->cucumberLeft->position(), spa->eyeBallLeft->position());
}

}  // namespace
