// The single-blemish tools: pimple remover, tweezers and cucumber slices, on the standard and the
// phone layouts.
#include <string>

#include "shared/layout.h"
#include "tests/spa/spa_fixture.h"

namespace {

using engine::Vec2;

// The finger is placed so that the remover's tip, not the finger itself, lands on the pimple's
// centre. A lifted pimple carries tag 1 and runs a single hop action, and both are checked before
// the hop has had time to end.
TEST_F(SpaTest, RemoverLiftsOnePimplePerMoveAndNeverTwice) {
    pick(10);
    ASSERT_EQ(spa->selectedStep, 10);
    requireArt(spa->useSprite[10], "the pimple remover");
    requireArt(spa->pimple[1], "a pimple");
    engine::Sprite* first = spa->pimple[1];
    // Kept before the first move, because the hop ends 100 units lower; the later move must aim at
    // the place the pimple left.
    const Vec2 home = first->position();
    moveTo(tipFingerFor(10, centreOf(first)));
    EXPECT_EQ(first->tag(), 1);
    EXPECT_EQ(first->numberOfRunningActions(), 1);
    moveTo(finger);  // hopping: not hit again
    // Still one action after a second move on the same spot: the tag keeps a hopping pimple from
    // starting a second hop on top of the first.
    EXPECT_EQ(first->numberOfRunningActions(), 1);
    wait(0.35);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_NEAR(first->position().y, home.y - 100, 1e-3);
    EXPECT_NEAR(first->position().x, home.x, 1e-3);
    moveTo(tipFingerFor(10, {home.x, home.y}));
    EXPECT_EQ(first->numberOfRunningActions(), 0) << "a lifted pimple is gone for good";

    // Pimple 1 is already gone, so the loop lifts 2 to 5. The flag is read before each move, which
    // shows that four lifted pimples do not finish the step.
    for (int i = 2; i <= Spa::kPimpleCount; ++i) {
        EXPECT_FALSE(spa->stepDone[10]);
        moveTo(tipFingerFor(10, centreOf(spa->pimple[i])));
        EXPECT_EQ(spa->pimple[i]->tag(), 1) << "pimple " << i;
    }
    EXPECT_TRUE(spa->stepDone[10]) << "finished in the move that lifted the fifth";
    EXPECT_EQ(played("Change_Sound.mp3"), 1);
    // The finished tool has to land before it can be picked again.
    wait(0.5);
    pick(10);
    // The second round passes over every pimple and then rubs the face. The tool staying in the
    // hand and the chime count staying at 1 show that completion does not run twice.
    for (int i = 1; i <= Spa::kPimpleCount; ++i) moveTo(tipFingerFor(10, centreOf(spa->pimple[i])));
    rub(faceCentre(), 5);
    EXPECT_EQ(spa->selectedStep, 10) << "once finished the remover only follows the finger";
    EXPECT_EQ(played("Change_Sound.mp3"), 1);
}

// With both pimples under the tip, the first move takes 2 and leaves 4 alone; a second move at the
// same finger position then takes 4.
TEST_F(SpaTest, TwoPimplesUnderTheTipGoInIndexOrderOnePerMove) {
    spa->pimple[4]->setPosition(spa->pimple[2]->position());  // lay two on one spot
    pick(10);
    moveTo(tipFingerFor(10, centreOf(spa->pimple[2])));
    EXPECT_EQ(spa->pimple[2]->tag(), 1);
    EXPECT_NE(spa->pimple[4]->tag(), 1);
    moveTo(finger);
    EXPECT_EQ(spa->pimple[4]->tag(), 1);
}

TEST_F(SpaTest, OffTheFaceTheTipStaysWhereItWas) {
    pick(11);
    moveTo(tipFingerFor(11, centreOf(spa->rightBrowHair[1])));
    const Vec2 tip = spa->removerTip->position();
    // Makes sure the first move really brought the tip out of its parking spot; otherwise the
    // comparison below would hold even for a tip that had never moved.
    ASSERT_NE(tip, kParkingSpot);
    moveTo({700, 950});
    EXPECT_EQ(spa->removerTip->position(), tip);
}

// Each pluck tags its hair 1 and starts the hair's own spinning flight, while the tweezers run one
// snapping action of about 0.6 s. The two animations are checked separately because the snap
// outlasts the hair.
TEST_F(SpaTest, TweezersPluckOneHairPerMoveAndSnapThreeTimes) {
    pick(11);
    requireArt(spa->useSprite[11], "the tweezers");
    engine::Sprite* tweezers = spa->useSprite[11];
    engine::Sprite* hair = spa->rightBrowHair[2];
    moveTo(tipFingerFor(11, centreOf(hair)));
    EXPECT_EQ(hair->tag(), 1);
    EXPECT_EQ(tweezers->numberOfRunningActions(), 1);
    EXPECT_EQ(tweezers->file(), "SpaV_Tweezer_Close.png");
    wait(0.3);
    EXPECT_FALSE(hair->isVisible());
    EXPECT_FLOAT_EQ(hair->rotation(), 1720);
    moveTo(tipFingerFor(11, centreOf(spa->leftBrowHair[1])));  // within 0.6 s: no restart
    EXPECT_EQ(spa->leftBrowHair[1]->tag(), 1);
    EXPECT_EQ(tweezers->numberOfRunningActions(), 1);
    // About 0.7 s have passed since the first pluck and 0.4 s since the second. A snap restarted
    // by the second pluck would still be running here, so zero actions proves the first one simply
    // ran out.
    wait(0.4);
    EXPECT_EQ(tweezers->numberOfRunningActions(), 0);
    EXPECT_EQ(tweezers->file(), "SpaV_Tweezer_Open.png") << "they end open";

    // Right hair 2 and left hair 1 are already out, so the count starts at 2 and the loop skips
    // those two by their tag.
    int plucked = 2;
    for (int i = 1; i <= Spa::kHairCount; ++i) {
        for (engine::Sprite* h : {spa->rightBrowHair[i], spa->leftBrowHair[i]}) {
            if (h->tag() == 1) continue;
            EXPECT_FALSE(spa->stepDone[11]);
            moveTo(tipFingerFor(11, centreOf(h)));
            EXPECT_EQ(h->tag(), 1);
            ++plucked;
            // The sixth pluck ends the step and takes the tweezers out of the hand, so the held
            // step is checked only up to the fifth.
            if (plucked < 6) {
                EXPECT_EQ(spa->selectedStep, 11);
            }
        }
    }
    EXPECT_TRUE(spa->stepDone[11]);
    EXPECT_EQ(played("Change_Sound.mp3"), 1);
}

// The phone layouts scale the girl; both brows (and the face) are met where they are drawn.
TEST_F(SpaTest, OnTheTallPhoneBothBrowsArePluckedWhereTheyAreDrawn) {
    // The fixture has already opened the standard layout. Opening again replaces host and spa, so
    // it must come before any sprite pointer is read.
    open({.iPhone5 = true});
    pick(11);
    for (int i = 1; i <= Spa::kHairCount; ++i) {
        for (engine::Sprite* h : {spa->leftBrowHair[i], spa->rightBrowHair[i]}) {
            moveTo(tipFingerFor(11, centreOf(h)));
            EXPECT_EQ(h->tag(), 1) << (h == spa->leftBrowHair[i] ? "left " : "right ") << i;
        }
    }
    EXPECT_TRUE(spa->stepDone[11]);
    wait(0.5);
    pick(10);
    for (int i = 1; i <= Spa::kPimpleCount; ++i) moveTo(tipFingerFor(10, centreOf(spa->pimple[i])));
    EXPECT_TRUE(spa->stepDone[10]);
}

// Two probe points tell the drawn box from the unscaled one: the first lies only in the drawn box,
// the second only in the unscaled box. A hit test that forgot the girl's scale would get both
// wrong.
TEST_F(SpaTest, OnTheTallPhoneTheSprayMeetsTheMaskWhereItIsDrawn) {
    open({.iPhone5 = true});
    requireArt(spa->soapMask, "the foam mask");
    const engine::Rect drawn = headless::HeadlessHost::worldBox(spa->soapMask);
    // This box is in the character layer's own units and leaves out the layer's scale, while the
    // one above is where the mask appears on the screen.
    const engine::Rect unscaled = spa->soapMask->boundingBox();
    ASSERT_LT(drawn.minX(), unscaled.minX()) << "the girl is drawn wider on this layout";
    ASSERT_GT(unscaled.maxY(), drawn.maxY()) << "and shorter";
    pick(2);
    // Beyond the unscaled box but on the drawn foam: this washes.
    rub(showerFingerFor({drawn.minX() + 0.5f * (unscaled.minX() - drawn.minX()), drawn.midY()}), 1);
    // Picking the shower readied the hidden mask at 255, and one washing move takes off 5, leaving
    // 250. The second probe must leave that number as it is.
    EXPECT_EQ(spa->soapMask->opacity(), 250);
    // Inside the unscaled box but above the drawn foam: this does not.
    rub(showerFingerFor({unscaled.midX(), drawn.maxY() + 0.5f * (unscaled.maxY() - drawn.maxY())}),
        1);
    EXPECT_EQ(spa->soapMask->opacity(), 250);
}

// Laying a slice clears the circle at once, but the slice on the eye appears only after a short
// flight. The checks before and after the 0.25 s wait keep these two moments apart.
TEST_F(SpaTest, SliceOnAFreeEyeClearsItsDarkCircle) {
    goToPage(5);
    pickSlice(1);
    moveTo(centreOf(spa->eyeBallLeft));
    EXPECT_EQ(spa->selectedStep, 0) << "a laid slice ends the hold";
    EXPECT_EQ(spa->darkCircleLeft->opacity(), 0);
    EXPECT_EQ(spa->darkCircleRight->opacity(), 255);
    EXPECT_FALSE(spa->cucumberLeft->isVisible());
    EXPECT_FALSE(spa->isScheduled("finishCheck")) << "only the right eye schedules the check";
    wait(0.25);
    EXPECT_TRUE(spa->cucumberLeft->isVisible());
    EXPECT_FALSE(spa->useSprite[12]->isVisible());
    EXPECT_FALSE(spa->trayItem[12][1]->isVisible()) << "the plate slice waits for the rinse";
    EXPECT_EQ(played("Change_Sound.mp3"), 0);
    EXPECT_FALSE(spa->stepDone[12]);

    // The other slice on the taken eye is not laid; let go, it flies back to the plate.
    pickSlice(2);
    moveTo(centreOf(spa->eyeBallLeft));
    EXPECT_EQ(spa->selectedStep, 12);
    release();
    wait(0.25);
    EXPECT_TRUE(spa->trayItem[12][2]->isVisible());

    // Slice 2 has flown back to the plate, so it can be taken again. On the free right eye it is
    // laid, and this time the finish check is scheduled.
    pickSlice(2);
    moveTo(centreOf(spa->eyeBallRight));
    EXPECT_EQ(spa->darkCircleRight->opacity(), 0);
    EXPECT_TRUE(spa->isScheduled("finishCheck"));
}

// When one slice covers two free eyes, the left one wins. The second slice, moved to the same
// point, finds the left eye taken and goes to the right.
TEST_F(SpaTest, SliceOverBothEyesGoesLeftFirst) {
    spa->eyeBallRight->setPosition(spa->eyeBallLeft->position());  // both eyes under one slice
    goToPage(5);
    pickSlice(1);
    moveTo(centreOf(spa->eyeBallLeft));
    EXPECT_EQ(spa->darkCircleLeft->opacity(), 0);
    EXPECT_EQ(spa->darkCircleRight->opacity(), 255);
    wait(0.3);
    pickSlice(2);
    moveTo(centreOf(spa->eyeBallLeft));
    EXPECT_EQ(spa->darkCircleRight->opacity(), 0);
}

// Laying slices does not set the flag of step 12. The rinse, step 13, sets it, and only when both
// eyes are covered; the first rinse here, with one slice laid, must leave it false.
TEST_F(SpaTest, CucumberFlagComesOnlyThroughTheRinseAfterBothSlices) {
    goToPage(5);
    pickSlice(1);
    moveTo(centreOf(spa->eyeBallLeft));
    wait(0.3);
    finishStep(13);
    EXPECT_FALSE(spa->stepDone[12]) << "one slice is not enough";
    EXPECT_EQ(spa->trayItem[13][0]->opacity(), 255) << "the rinse stays available";

    finishStep(12);
    // Kept before the rinse, because the slice falls from the eye and must be back at this very
    // place afterwards, hidden and ready for the next laying.
    const Vec2 leftEye = spa->eyeBallLeft->position();
    finishStep(13);
    EXPECT_TRUE(spa->stepDone[12]);
    // The rinse takes the slices off the eyes and returns them to the plate.
    wait(0.2);
    EXPECT_FALSE(spa->cucumberLeft->isVisible());
    EXPECT_EQ(spa->cucumberLeft->position(), leftEye);
    wait(0.3);
    for (int part = 1; part <= 2; ++part) {
        EXPECT_TRUE(spa->trayItem[12][part]->isVisible());
        EXPECT_EQ(spa->trayItem[12][part]->opacity(), 255);
    }
    EXPECT_EQ(spa->darkCircleLeft->opacity(), 0) << "cleared circles stay cleared";
}

// The rinse is played by hand instead of through finishStep, which would wait out the flights and
// miss the fall.
TEST_F(SpaTest, RinseDropsTheCucumbersOffTheBottomOfTheScreen) {
    finishStep(12);
    pick(13);
    rub(showerFingerFor(centreOf(spa->soapMask)), 51);
    ASSERT_TRUE(spa->stepDone[13]);
    wait(0.2);
    EXPECT_TRUE(spa->cucumberRight->isVisible());
    // Y grows upwards, so a smaller y is further down. At 0.2 s the slice is still falling in
    // sight; by 0.45 s it is hidden and back on its eye.
    EXPECT_LT(spa->cucumberRight->position().y, spa->eyeBallRight->position().y - 100);
    wait(0.25);
    EXPECT_FALSE(spa->cucumberRight->isVisible());
    EXPECT_EQ(spa->cucumberRight->position(), spa->eyeBallRight->position());
}

}  // namespace
