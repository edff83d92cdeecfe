// The face-layer tools counted move by move: build-up, wash, wipe and rub.
#include <string>

#include "tests/spa/spa_fixture.h"

namespace {

using engine::Vec2;

// Counts moves to pin down how fast each face tool works. A step takes 5 off or adds 5 to an
// opacity per move, so a full 255 takes 51 moves, and that progress survives letting the tool go.
// The rubbing tools keep a separate count, which starts again on every pick. Points off the face
// or off the mask are mixed in to show that such moves change nothing.
struct BuildUpCase {
    int step, shower;
    engine::Sprite* Spa::*mask;
    engine::Sprite* Spa::*dirt;
};

void PrintTo(const BuildUpCase& c, std::ostream* os) { *os << "step " << c.step; }

class SpaBuildUpTest : public SpaTest, public ::testing::WithParamInterface<BuildUpCase> {};

// Fifty-one moves over the face build a mask; a released half mask washes off in as many.
TEST_P(SpaBuildUpTest, FiftyOneMovesBuildTheMaskAndTheShowerWashesWhatWasBuilt) {
    const BuildUpCase c = GetParam();
    // The row holds a pointer to a member because the table is built before any screen exists; it
    // is resolved here on the current one.
    engine::Sprite* mask = spa->*c.mask;
    engine::Sprite* dirt = spa->*c.dirt;
    requireArt(mask, "the mask");
    pick(c.step);
    EXPECT_TRUE(mask->isVisible());
    rub({1, 1000}, 5);  // off the face: nothing happens
    EXPECT_EQ(mask->opacity(), 0);
    // 30 moves of 5 make the 150 expected after the release.
    rub(faceCentre(), 30);
    release();
    wait(0.3);
    EXPECT_EQ(mask->opacity(), 150) << "progress survives the release";
    EXPECT_FALSE(spa->stepDone[c.step]);
    EXPECT_EQ(dirt->opacity(), 255);

    pick(c.step);
    // Building goes on from 150, and 20 more moves reach 250, one move short of full.
    rub(faceCentre(), 20);
    EXPECT_EQ(mask->opacity(), 250);
    EXPECT_EQ(spa->selectedStep, c.step);
    rub(faceCentre(), 1);
    EXPECT_EQ(mask->opacity(), 255);
    // The dirt stayed at 255 while the mask was half built and disappears only with the completed
    // mask.
    EXPECT_EQ(dirt->opacity(), 0);
    EXPECT_TRUE(spa->stepDone[c.step]);
    EXPECT_EQ(spa->selectedStep, 0) << "the step ends within the move";
    wait(0.3);

    pick(c.shower);
    const Vec2 spray = showerFingerFor(centreOf(mask));
    rub({spray.x + 2000, spray.y}, 3);  // spray off the mask
    EXPECT_EQ(mask->opacity(), 255);
    // 255 - 50 x 5 = 5, so one more move is needed to finish the shower.
    rub(spray, 50);
    EXPECT_EQ(mask->opacity(), 5);
    EXPECT_FALSE(spa->stepDone[c.shower]);
    rub(spray, 1);
    EXPECT_EQ(mask->opacity(), 0);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_TRUE(spa->stepDone[c.shower]);
}

INSTANTIATE_TEST_SUITE_P(Masks, SpaBuildUpTest,
                         ::testing::Values(BuildUpCase{1, 2, &Spa::soapMask, &Spa::soapDirt},
                                           BuildUpCase{4, 5, &Spa::creamMask1, &Spa::creamDirt1},
                                           BuildUpCase{7, 8, &Spa::creamMask2, &Spa::creamDirt2}),
                         [](const auto& p) { return "step" + std::to_string(p.param.step); });

TEST_F(SpaTest, PartlyBuiltFoamWashesOffInAsManyMovesAndFinishesTheShower) {
    pick(1);
    rub(faceCentre(), 30);
    release();
    wait(0.3);
    ASSERT_EQ(spa->soapMask->opacity(), 150);
    pick(2);
    // The foam stands at 150, which is 30 moves of 5; after 29 of them 5 is left, and the shower
    // is not done.
    rub(showerFingerFor(centreOf(spa->soapMask)), 29);
    EXPECT_FALSE(spa->stepDone[2]);
    rub(showerFingerFor(centreOf(spa->soapMask)), 1);
    EXPECT_TRUE(spa->stepDone[2]);
    EXPECT_FALSE(spa->stepDone[1]) << "the soap itself was never finished";
}

TEST_F(SpaTest, ShowerBeforeAnySoapStillTakesFiftyOneMoves) {
    pick(2);
    // With no foam to fade, the shower still counts as if a full mask were there, so it cannot be
    // finished early by skipping the soap.
    rub(showerFingerFor(centreOf(spa->soapMask)), 50);
    EXPECT_FALSE(spa->stepDone[2]);
    EXPECT_FALSE(spa->soapMask->isVisible()) << "nothing shows on the face meanwhile";
    rub(showerFingerFor(centreOf(spa->soapMask)), 1);
    EXPECT_TRUE(spa->stepDone[2]);
}

TEST_F(SpaTest, TowelWipesOnlyTheDropsUnderItAndFinishesWhenAllAreGone) {
    finishStep(2);
    pick(3);
    ASSERT_EQ(spa->selectedStep, 3);
    requireArt(spa->useSprite[3], "the towel");
    requireArt(spa->waterDrop[1], "a water drop");

    // A spot over the face where the towel touches no drop (the drops bob 5 up and down).
    const engine::Size towel = spa->useSprite[3]->boundingBox().size;
    // The second cream mask as drawn serves as the outline of the face.
    const engine::Rect face = headless::HeadlessHost::worldBox(spa->creamMask2);
    auto clearOfDrops = [&](Vec2 at) {
        // The towel's area is made 6 taller at both ends, more than the 5 the drops bob, so a drop
        // cannot drift under it during the rub.
        const engine::Rect under(at.x - towel.width / 2, at.y - towel.height / 2 - 6, towel.width,
                                 towel.height + 12);
        // A spot away from the face would prove nothing, because moves there do nothing in any
        // case.
        if (!under.intersectsRect(face)) return false;
        for (int i = 1; i <= Spa::kDropCount; ++i)
            if (headless::HeadlessHost::worldBox(spa->waterDrop[i]).intersectsRect(under))
                return false;
        return true;
    };
    bool found = false;
    Vec2 spot;
    // Searches the face and a margin around it in steps of 4, and both loops end at the first spot
    // that fits.
    for (float x = face.minX() - towel.width / 2; x <= face.maxX() + towel.width / 2 && !found;
         x += 4)
        for (float y = face.minY() - towel.height / 2; y <= face.maxY() && !found; y += 4)
            if (clearOfDrops({x, y})) {
                found = true;
                spot = {x, y};
            }
    // If the drops leave no such gap, this part is skipped and the test goes on with the wiping
    // itself.
    if (found) {
        rub(spot, 10);
        for (int i = 1; i <= Spa::kDropCount; ++i)
            EXPECT_EQ(spa->waterDrop[i]->opacity(), 255) << "drop " << i;
        EXPECT_FALSE(spa->stepDone[3]);
    }

    // One move on a drop takes 5 off it (and off any other drop under the towel).
    moveTo(centreOf(spa->waterDrop[5]));
    // The drop was at 255 after the shower, and one move takes 5.
    EXPECT_EQ(spa->waterDrop[5]->opacity(), 250);
    release();
    wait(0.3);
    finishStep(3);
    for (int i = 1; i <= Spa::kDropCount; ++i) EXPECT_EQ(spa->waterDrop[i]->opacity(), 0);
}

TEST_F(SpaTest, TowelWithNoDropsLeftFinishesOnItsFirstMoveOverTheFace) {
    finishStep(2);
    pick(3);
    // Drops gone by other means (the towel has nothing left to wipe).
    for (int i = 1; i <= Spa::kDropCount; ++i) spa->waterDrop[i]->setOpacity(0);
    rub({1, 1000}, 3);
    EXPECT_FALSE(spa->stepDone[3]) << "off the face nothing finishes";
    // No drop is left to wipe, so completion has to come from finding them all gone on a move that
    // touches the face.
    moveTo(faceCentre());
    EXPECT_TRUE(spa->stepDone[3]);
}

struct RubCase {
    int step;
};

void PrintTo(const RubCase& c, std::ostream* os) { *os << "step " << c.step; }

class SpaRubTest : public SpaTest, public ::testing::WithParamInterface<RubCase> {};

// Counting starts at 1 on the pick: the 99th move over the face finishes, not the 100th.
TEST_P(SpaRubTest, NinetyNinthMoveOverTheFaceFinishesAndAReleaseLosesTheCount) {
    const int step = GetParam().step;
    pick(step);
    // These 60 moves are lost with the release; had they counted, the 50 below would already
    // finish the step.
    rub(faceCentre(), 60);
    release();
    wait(0.3);
    pick(step);
    EXPECT_EQ(spa->rubCount, 1) << "a new pick starts over";
    // From 1, 50 moves bring the count to 51, and the 20 moves off the face leave it there.
    rub(faceCentre(), 50);
    rub({1, 1000}, 20);  // taken off the face: the count waits
    EXPECT_EQ(spa->rubCount, 51);
    // 51 + 48 = 99 is not enough yet. The next move is the 99th since the pick and takes the count
    // to 100.
    rub(faceCentre(), 48);
    EXPECT_FALSE(spa->stepDone[step]);
    EXPECT_EQ(spa->selectedStep, step);
    rub(faceCentre(), 1);
    EXPECT_TRUE(spa->stepDone[step]);
    EXPECT_EQ(spa->selectedStep, 0);
}

// Both rubbing steps share the same count and limit, so one test body covers them.
INSTANTIATE_TEST_SUITE_P(Tools, SpaRubTest, ::testing::Values(RubCase{15}, RubCase{17}),
                         [](const auto& p) { return "step" + std::to_string(p.param.step); });

}  // namespace
