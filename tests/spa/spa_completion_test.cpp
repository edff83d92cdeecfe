// Finishing steps: what each completion does to the tray and the face, the reward, and the finish
// burst after the whole treatment.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "shared/layout.h"
#include "tests/spa/spa_fixture.h"

namespace {

using engine::Vec2;

// One row holds a step and what must be true after it. ownOpacity is the step's own tray picture
// afterwards (255 can be picked, 150 is dimmed), madeAvailable lists other pictures that must then
// stand at 255, and raisesDrops means that all the water drops show.
struct CompletionCase {
    int step;
    std::vector<int> setup;  // steps finished first, so the step can be taken and its effect shows
    int ownOpacity;
    std::vector<int> madeAvailable;
    bool stopsShower;
    bool raisesDrops;
};

// Reading the row of step 2: soap 1 is finished first, then the shower keeps its own picture at
// 255, brings soap 1 and towel 3 to 255, stops one sound and raises the drops. Step 12 has no row,
// because its flag is set by the rinse of step 13. Step 13 stops no sound when it completes.
const CompletionCase kCompletions[] = {
    {1, {}, 150, {2}, false, false},   {2, {1}, 255, {1, 3}, true, true},
    {3, {2}, 150, {}, false, false},   {4, {}, 150, {5}, false, false},
    {5, {4}, 255, {4, 6}, true, true}, {6, {5}, 150, {}, false, false},
    {7, {}, 150, {8}, false, false},   {8, {7}, 255, {7, 9}, true, true},
    {9, {8}, 150, {}, false, false},   {10, {}, 255, {}, false, false},
    {11, {}, 255, {}, false, false},   {13, {}, 255, {14}, false, true},
    {14, {13}, 150, {}, false, false}, {15, {}, 255, {16}, true, true},
    {16, {15}, 150, {}, false, false}, {17, {}, 255, {}, false, false},
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// the type it prints.
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << "step " << c.step; }

class SpaCompletionTest : public SpaTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(SpaCompletionTest, CompletionSetsTheTrayTheDropsAndTheReward) {
    const CompletionCase& c = GetParam();
    for (int s : c.setup) finishStep(s);
    for (int other : c.madeAvailable) {
        if (spa::step(other).effect == spa::Effect::Wipe) {
            ASSERT_EQ(spa->trayItem[other][0]->opacity(), 150)
                << "towel " << other << " starts dim";
        }
    }
    // Baselines are taken after the setup steps, which chime and may stop sounds themselves. For
    // step 3, the shower played as setup has already done both, so only the differences count.
    const std::size_t stopsBefore = stoppedEffects().size();
    const int chimesBefore = played("Change_Sound.mp3");
    const std::array<int, 2> drops{spa->waterDrop[1]->opacity(), spa->waterDrop[14]->opacity()};

    finishStep(c.step);
    ASSERT_TRUE(spa->stepDone[c.step]);
    EXPECT_EQ(spa->selectedStep, 0);
    EXPECT_EQ(spa->draggedTool, nullptr);
    EXPECT_TRUE(spa->isScheduled("finishCheck"));
    EXPECT_EQ(spa->trayItem[c.step][0]->opacity(), c.ownOpacity);
    EXPECT_TRUE(spa->trayItem[c.step][0]->isVisible());
    for (int other : c.madeAvailable) EXPECT_EQ(spa->trayItem[other][0]->opacity(), 255) << other;

    const std::vector<std::string> stops = stoppedEffects();
    EXPECT_EQ(stops.size() - stopsBefore, c.stopsShower ? 1u : 0u);
    // Rows that raise the drops check all of them. Other rows compare two samples, drops 1 and 14,
    // with their earlier opacity; wiping steps are left out of that comparison.
    if (c.raisesDrops) {
        for (int i = 1; i <= Spa::kDropCount; ++i) EXPECT_EQ(spa->waterDrop[i]->opacity(), 255);
    } else if (spa::step(c.step).effect != spa::Effect::Wipe) {
        EXPECT_EQ(spa->waterDrop[1]->opacity(), drops[0]);
        EXPECT_EQ(spa->waterDrop[14]->opacity(), drops[1]);
    }

    // The reward: one chime, stars at the middle of the face, the tool back home.
    EXPECT_EQ(played("Change_Sound.mp3"), chimesBefore + 1);
    EXPECT_EQ(spa->stepStars->position(), centreOf(spa->soapMask));
    EXPECT_TRUE(spa->stepStars->isEmitting());
    EXPECT_FALSE(spa->useSprite[c.step]->isVisible());
    EXPECT_EQ(spa->useSprite[c.step]->position(), kParkingSpot);
}

INSTANTIATE_TEST_SUITE_P(Steps, SpaCompletionTest, ::testing::ValuesIn(kCompletions),
                         [](const auto& p) { return "step" + std::to_string(p.param.step); });

// A cheer comes with chance 1/4 and is one of four, so 2000 rewards should give about 500 cheers
// and 125 of each. The margins of 80 and 45 are roughly four standard deviations.
TEST_F(SpaTest, RewardCheersOneTimeInFourWithEveryCheerAlike) {
    constexpr int kRewards = 2000;
    for (int i = 0; i < kRewards; ++i) spa->startTollCompletePart({100, 200});
    EXPECT_EQ(played("Change_Sound.mp3"), kRewards);
    EXPECT_EQ(spa->stepStars->position(), Vec2(100, 200));
    int cheers = 0;
    for (const char* cheer : {"cool.mp3", "ohwow.mp3", "pretty.mp3", "wow.mp3"}) {
        const int n = played(cheer);
        EXPECT_NEAR(n, kRewards / 16, 45) << cheer;
        cheers += n;
    }
    EXPECT_NEAR(cheers, kRewards / 4, 80);
}

TEST_F(SpaTest, WholeTreatmentEndsWithTheFinishBurstOnceAndNeverAgain) {
    for (int step = 1; step <= Spa::kStepCount; ++step) {
        finishStep(step);
        // A fatal failure inside finishStep returns only from that helper, so the test has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());
        // Long enough for the pending finish check to run, so the flags below show its verdict on
        // this step.
        wait(0.5);
        EXPECT_EQ(spa->levelComplete, step == Spa::kStepCount) << "after step " << step;
        EXPECT_EQ(spa->finishStars->isEmitting(), step == Spa::kStepCount) << "after step " << step;
    }
    for (int i = 1; i <= Spa::kStepCount; ++i) EXPECT_TRUE(spa->stepDone[i]) << "step " << i;
    // The one scene change is the spa's own start.
    EXPECT_EQ(host->sceneChanges().size(), 1u) << "the finish keeps the player here";
    EXPECT_EQ(spa->finishStars->position(), Vec2(384, 512));

    // The powder again: it finishes again, but the finish burst does not come back.
    spa->finishStars->stopSystem();
    finishStep(17);
    wait(0.5);
    EXPECT_TRUE(spa->levelComplete);
    EXPECT_FALSE(spa->finishStars->isEmitting());
}

// Times from the first finish: the second comes at 0.25 s, the level is still open at about 0.55 s
// and complete at about 0.70 s. A check takes at most 0.45 s, so the first one, left in place,
// would have closed the level before 0.55 s.
TEST_F(SpaTest, EachCompletionPushesThePendingFinishCheckBack) {
    for (int step = 1; step < Spa::kStepCount; ++step) {
        finishStep(step);
        ASSERT_FALSE(HasFatalFailure());
    }
    pick(17);
    rub(faceCentre(), 99);
    ASSERT_TRUE(spa->stepDone[17]);
    wait(0.25);
    pick(17);  // and finished again at once, 0.25 s after the first
    // Sent straight to the host, with no frame in between. Through moveTo, 99 moves would take 99
    // frames, about 1.65 s, and the first check would run long before the second finish.
    for (int i = 0; i < 99; ++i) host->touchMove(faceCentre().x, faceCentre().y);
    ASSERT_EQ(spa->selectedStep, 0);
    wait(0.3);
    EXPECT_FALSE(spa->levelComplete) << "the first check was pushed back";
    wait(0.15);
    EXPECT_TRUE(spa->levelComplete);
    EXPECT_TRUE(spa->finishStars->isEmitting());
}

}  // namespace
