// Taking a tool from the tray, dragging it and letting go: what the player holds, hears and sees.
#include <cstdio>
#include <string>

#include "engine/stage/event_dispatcher.h"
#include "shared/layout.h"
#include "tests/spa/spa_fixture.h"

namespace {

using engine::Vec2;

// A typed null member pointer for tools that carry no emitter; the test turns it into a null
// emitter and skips the emitter checks.
engine::ParticleSystem* Spa::*const kNoEmitter = nullptr;

// The emitter is given as a pointer to a member because the table is built before any spa exists;
// each test applies it to its own spa. The offset runs from the finger to the emitter.
struct PickCase {
    int step;
    const char* usePicture;
    Vec2 anchor;
    engine::ParticleSystem* Spa::*emitter;
    Vec2 offset;
};

// With the offset of the shower rows, a finger at (600, 800) puts the spray at (580, 1000). Towels
// are dimmed until their shower is done and so need a setup first, and the cucumber slices follow
// other rules, tested further down.
const PickCase kPicks[] = {
    {1, "SpaV_Soap-Use.png", {0.5f, 0}, kNoEmitter, {}},
    {2, "SpaV_Shower_Use.png", {0.8f, 0.8f}, &Spa::showerSpray, {-20, 200}},
    {4, "SpaV_Applier_Use.png", {0.9f, 0}, kNoEmitter, {}},
    {5, "SpaV_Shower_Use.png", {0.8f, 0.8f}, &Spa::showerSpray, {-20, 200}},
    {7, "SpaV_Grn_Creame_Applier_Use.png", {0.9f, 0}, kNoEmitter, {}},
    {8, "SpaV_Shower_Use.png", {0.8f, 0.8f}, &Spa::showerSpray, {-20, 200}},
    {10, "SpaV_Pimple-Remover_Use.png", {0.7f, 0}, kNoEmitter, {}},
    {11, "SpaV_Tweezer_Open.png", {0.9f, 0}, kNoEmitter, {}},
    {13, "SpaV_Shower_Use.png", {0.8f, 0.8f}, &Spa::showerSpray, {-20, 200}},
    {15, "SpaV_Steamer_Use.png", {0.5f, 0}, &Spa::steam, {0, 150}},
    {17, "SpaV_Pow_Applier_Use.png", {0.1f, 0}, &Spa::shineStars, {140, 150}},
};

// Builds the log line expected when a touch ends. %f prints six decimals, so (700, 900) gives
// "700.000000*POSX 900.000000*POSY"; the match depends on this exact format.
std::string touchEndLine(Vec2 at) {
    char line[96];
    std::snprintf(line, sizeof line, "%f*POSX %f*POSY", static_cast<double>(at.x),
                  static_cast<double>(at.y));
    return line;
}

void PrintTo(const PickCase& c, std::ostream* os) { *os << "step " << c.step; }

class SpaPickTest : public SpaTest, public ::testing::WithParamInterface<PickCase> {};

// Follows one tool through its whole trip: in the hand at once, following one move, let go,
// halfway home and landed. Sound counts can be exact because every case starts on a fresh host.
TEST_P(SpaPickTest, PickDragAndReleaseCarryTheToolAndItsEmitter) {
    const PickCase c = GetParam();
    const bool shower = c.emitter == &Spa::showerSpray;
    pick(c.step);
    ASSERT_EQ(spa->selectedStep, c.step);
    engine::Sprite* tool = spa->useSprite[c.step];
    ASSERT_EQ(spa->draggedTool, tool);
    EXPECT_EQ(tool->file(), c.usePicture);
    EXPECT_EQ(tool->anchorPoint(), c.anchor);
    EXPECT_EQ(tool->parent(), spa);
    EXPECT_EQ(tool->localZOrder(), 100);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->position(), finger);
    EXPECT_EQ(spa->touchPoint, finger);
    EXPECT_FALSE(spa->trayItem[c.step][0]->isVisible());
    // The pick itself counts as the first rub.
    EXPECT_EQ(spa->rubCount, 1);
    EXPECT_EQ(played("tools_picked.mp3"), 1);
    EXPECT_EQ(played("shower.mp3"), shower ? 1 : 0);
    engine::ParticleSystem* emitter = c.emitter ? spa->*c.emitter : nullptr;
    if (emitter) {
        EXPECT_TRUE(emitter->isEmitting());
        EXPECT_TRUE(emitter->isVisible());
        EXPECT_EQ(emitter->position(), finger + c.offset);
    }

    // The emitter keeps its distance from the finger while dragged: for the steamer, (700, 900)
    // plus (0, 150) gives (700, 1050).
    moveTo({700, 900});  // over nothing but the background
    EXPECT_EQ(tool->position(), Vec2(700, 900));
    if (emitter) {
        EXPECT_EQ(emitter->position(), Vec2(700, 900) + c.offset);
    }

    release();
    EXPECT_TRUE(host->hasLog(touchEndLine({700, 900})));
    EXPECT_EQ(spa->selectedStep, 0);
    EXPECT_EQ(spa->draggedTool, nullptr);
    if (emitter) {
        // Letting go of an emitter tool makes exactly one stop call, even for the steamer and the
        // powder, which start no shower sound.
        ASSERT_EQ(stoppedEffects().size(), 1u);
        EXPECT_EQ(stoppedEffects()[0], shower ? "shower.mp3" : "") << "only a shower id is stopped";
    } else {
        EXPECT_TRUE(stoppedEffects().empty());
    }
    // At 0.1 s the tool is on its way, still visible and no longer under the finger. At 0.3 s it
    // has landed: hidden, parked, its tray picture shown again and its emitter put away with it.
    wait(0.1);
    EXPECT_TRUE(tool->isVisible()) << "the tool glides home before it hides";
    EXPECT_NE(tool->position(), Vec2(700, 900));
    wait(0.2);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(tool->position(), kParkingSpot);
    EXPECT_TRUE(spa->trayItem[c.step][0]->isVisible());
    if (emitter) {
        EXPECT_FALSE(emitter->isVisible());
        EXPECT_EQ(emitter->position(), kParkingSpot);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SpaPickTest, ::testing::ValuesIn(kPicks),
                         [](const auto& p) { return "step" + std::to_string(p.param.step); });

TEST_F(SpaTest, DimmedPicturesAndThePlatePickNothing) {
    touchDown(trayPoint(3));  // a towel before its shower
    EXPECT_EQ(spa->selectedStep, 0);
    release();
    finishStep(1);
    ASSERT_EQ(spa->trayItem[1][0]->opacity(), 150);
    touchDown(trayPoint(1));  // a used soap
    EXPECT_EQ(spa->selectedStep, 0);
    release();
    // The one pick sound comes from finishing step 1; the two touches on dimmed pictures added
    // none.
    EXPECT_EQ(played("tools_picked.mp3"), 1);

    goToPage(5);
    // The plate's middle, below both slices.
    const engine::Rect plate = headless::HeadlessHost::worldBox(spa->trayItem[12][0]);
    // Two units above the plate's lower edge, to stay clear of the slices, which can be picked on
    // their own.
    touchDown({plate.midX(), plate.minY() + 2});
    EXPECT_EQ(spa->selectedStep, 0);
    release();
}

// Slices skip what other picks do: no sound and no change to the rub count. The tray hides only
// the slice that was taken.
TEST_F(SpaTest, SlicesArePickedSilentlyEvenWhenHidden) {
    goToPage(5);
    pickSlice(2);
    ASSERT_EQ(spa->selectedStep, 12);
    EXPECT_EQ(spa->draggedTool, spa->useSprite[12]);
    // The shared tool sprite remembers which slice it stands for as the slice number plus one:
    // slice 2 gives 3, slice 1 gives 2.
    EXPECT_EQ(spa->draggedTool->tag(), 3);
    EXPECT_FALSE(spa->trayItem[12][2]->isVisible());
    EXPECT_TRUE(spa->trayItem[12][1]->isVisible());
    EXPECT_EQ(spa->rubCount, 0) << "a slice pick leaves the count alone";
    EXPECT_EQ(played("tools_picked.mp3"), 0);
    release();
    wait(0.3);
    EXPECT_TRUE(spa->trayItem[12][2]->isVisible());

    pickSlice(1);
    moveTo(centreOf(spa->eyeBallLeft));  // laid: the plate picture stays hidden
    wait(0.3);
    ASSERT_FALSE(spa->trayItem[12][1]->isVisible());
    // The plate picture of slice 1 is hidden because that slice lies on the eye, yet a touch on
    // its place still picks it. Visibility is therefore no condition for taking a slice.
    pickSlice(1);
    EXPECT_EQ(spa->selectedStep, 12);
    EXPECT_EQ(spa->draggedTool->tag(), 2);
}

// setupStep is finished first to brighten the towel and raise the drops, so that pickStep has
// something to undo. The mask is the layer the pick must show, or null where there is none.
struct ReadyCase {
    int pickStep, setupStep, towel;
    engine::Sprite* Spa::*mask;
};

void PrintTo(const ReadyCase& c, std::ostream* os) { *os << "step " << c.pickStep; }

class SpaPickReadiesTest : public SpaTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(SpaPickReadiesTest, PickDimsItsTowelAgainAndClearsTheDrops) {
    const ReadyCase c = GetParam();
    finishStep(c.setupStep);
    ASSERT_EQ(spa->trayItem[c.towel][0]->opacity(), 255);
    ASSERT_EQ(spa->waterDrop[7]->opacity(), 255);
    pick(c.pickStep);
    ASSERT_EQ(spa->selectedStep, c.pickStep);
    EXPECT_EQ(spa->trayItem[c.towel][0]->opacity(), 150);
    for (int i = 1; i <= Spa::kDropCount; ++i) EXPECT_EQ(spa->waterDrop[i]->opacity(), 0);
    if (c.mask) {
        EXPECT_TRUE((spa->*c.mask)->isVisible());
    }
}

// In the first row, shower 2 brings towel 3 to 255 and raises the drops; taking soap 1 again dims
// the towel to 150 and clears the drops. Step 15 is its own setup, since finishing it does both,
// and it has no mask to show.
INSTANTIATE_TEST_SUITE_P(Steps, SpaPickReadiesTest,
                         ::testing::Values(ReadyCase{1, 2, 3, &Spa::soapMask},
                                           ReadyCase{4, 5, 6, &Spa::creamMask1},
                                           ReadyCase{7, 8, 9, &Spa::creamMask2},
                                           ReadyCase{15, 15, 16, nullptr}),
                         [](const auto& p) { return "step" + std::to_string(p.param.pickStep); });

// Picking a shower sets its mask to full opacity only if that mask is hidden, and it leaves it
// hidden. The first half shows a hidden mask being readied, the second a visible one being left
// alone.
TEST_F(SpaTest, ShowerReadiesOnlyAHiddenMask) {
    pick(2);
    EXPECT_EQ(spa->soapMask->opacity(), 255);
    EXPECT_FALSE(spa->soapMask->isVisible()) << "a readied mask shows nothing";
    release();
    wait(0.3);
    pick(1);  // the readied foam shows at once and finishes on the first move
    moveTo(faceCentre());
    EXPECT_TRUE(spa->stepDone[1]);
    EXPECT_EQ(spa->soapDirt->opacity(), 0);
    wait(0.3);

    goToPage(2);
    pick(4);
    rub(faceCentre(), 10);
    release();
    wait(0.3);
    // Ten moves build the cream to 50, 5 for each move. That is far from full, so a shower that
    // readied this mask as well would be noticed.
    ASSERT_EQ(spa->creamMask1->opacity(), 50);
    pick(5);
    EXPECT_EQ(spa->creamMask1->opacity(), 50) << "a visible mask keeps what was built";
}

// One finger, one tool: the tool follows the touch that took it, and other fingers are ignored
// until it is let go.
TEST_F(SpaTest, ASecondFingerNeitherStealsNorDropsTheHeldTool) {
    pick(2);
    const Vec2 held = spa->useSprite[2]->position();
    // The last argument is the finger's id. Finger 1 touches a pickable tool, moves and lifts,
    // while the fixture's own finger keeps holding the shower.
    host->touchDown(trayPoint(1).x, trayPoint(1).y, 1);
    host->touchMove(600, 800, 1);
    host->frames(1);
    EXPECT_EQ(spa->selectedStep, 2) << "the second finger took another tool";
    EXPECT_EQ(played("tools_picked.mp3"), 1);
    EXPECT_EQ(spa->useSprite[2]->position(), held) << "the second finger dragged the tool";
    host->touchUp(600, 800, 1);
    host->frames(1);
    EXPECT_EQ(spa->selectedStep, 2) << "lifting the second finger dropped the tool";

    moveTo({500, 700});
    EXPECT_EQ(spa->useSprite[2]->position(), Vec2(500, 700));
    release();
    EXPECT_EQ(spa->selectedStep, 0);
    EXPECT_EQ(spa->draggedTool, nullptr);
}

TEST_F(SpaTest, AfterItsStepEndsAnotherFingerTakesTheNextToolForItself) {
    pick(2);
    // Rubs until the step ends by itself, which empties the hand while the finger is still down.
    // The bound of 400 keeps a step that does not finish from looping forever, and the one-unit
    // nudge makes successive moves differ.
    for (int n = 0; n < 400 && spa->selectedStep == 2; ++n) {
        moveTo(showerFingerFor(centreOf(spa->creamMask2)) + Vec2(static_cast<float>(n % 2), 0));
    }
    ASSERT_TRUE(spa->stepDone[2]);
    wait(0.3);  // the shower flies home; the first finger still rests on the face
    host->touchDown(trayPoint(1).x, trayPoint(1).y, 1);
    host->frames(1);
    ASSERT_EQ(spa->selectedStep, 1);
    const Vec2 held = spa->useSprite[1]->position();
    // The hand now belongs to finger 1, so neither a move nor a lift of the older finger may reach
    // the soap.
    moveTo({300, 300});  // the first finger
    EXPECT_EQ(spa->useSprite[1]->position(), held);
    release();
    EXPECT_EQ(spa->selectedStep, 1) << "the first finger's lift dropped the second's tool";
}

TEST_F(SpaTest, CancelledTouchLeavesTheToolHeld) {
    pick(1);
    // The cancel goes straight to the dispatcher, naming the finger that holds the tool. The tool
    // then stays out with no finger on it, which is why another finger may take it over below.
    const engine::Touches touch{engine::Touch{0, finger}};
    host->director().eventDispatcher().touchesCancelled(touch);
    wait(0.5);
    EXPECT_EQ(spa->selectedStep, 1);
    // A new finger: no new pick, but it drags the same tool and its lift returns it.
    host->touchDown(trayPoint(2).x, trayPoint(2).y, 1);
    EXPECT_EQ(spa->selectedStep, 1);
    host->touchMove(600, 800, 1);
    EXPECT_EQ(spa->useSprite[1]->position(), Vec2(600, 800));
    host->touchUp(600, 800, 1);
    EXPECT_EQ(spa->selectedStep, 0);
}

// A tool still gliding home cannot be taken: the glide would end by hiding it in the hand.
TEST_F(SpaTest, AToolFlyingHomeIsTakenOnlyOnceItHasLanded) {
    pick(2);
    moveTo({600, 800});
    release();
    // Only one frame after the release, so the shower is still in flight and the touch must pick
    // nothing.
    touchDown(trayPoint(2));
    EXPECT_EQ(spa->selectedStep, 0);
    release();
    wait(0.3);
    pick(2);
    ASSERT_EQ(spa->selectedStep, 2);
    // Longer than a whole glide: if anything of the old flight were still running, it would have
    // hidden or moved the shower by now.
    wait(0.5);
    EXPECT_TRUE(spa->useSprite[2]->isVisible());
    EXPECT_EQ(spa->useSprite[2]->position(), finger);
}

// Back home the tweezers may still be snapping (0.6 s from a pluck); that does not keep them in
// the tray.
TEST_F(SpaTest, TweezersThatHaveLandedAreTakenWhileTheyStillSnap) {
    pick(11);
    moveTo(tipFingerFor(11, centreOf(spa->rightBrowHair[1])));
    ASSERT_EQ(spa->rightBrowHair[1]->tag(), 1);
    release();
    wait(0.3);
    // Confirms the situation under test: the tweezers have landed after 0.3 s, but their 0.6 s
    // snap still runs. Counting running actions would therefore be the wrong way to tell whether a
    // tool is home.
    ASSERT_GT(spa->useSprite[11]->numberOfRunningActions(), 0) << "still snapping";
    touchDown(trayPoint(11));
    EXPECT_EQ(spa->selectedStep, 11);
    moveTo(tipFingerFor(11, centreOf(spa->leftBrowHair[1])));
    EXPECT_EQ(spa->leftBrowHair[1]->tag(), 1);
    EXPECT_TRUE(spa->useSprite[11]->isVisible());
}

// Effect ids are fresh: stopping the stored shower id can only ever stop a shower.
TEST_F(SpaTest, ReleasingTheSteamerOrPowderStopsOnlyTheShower) {
    goToPage(5);
    finishStep(13);  // its sound plays on to the end
    finishStep(15);
    pick(17);
    release();
    // Makes sure other effects were played after the shower; if ids were used again, a stop with
    // the old shower id could hit one of these.
    ASSERT_GE(played("Change_Sound.mp3"), 2);
    for (const std::string& stopped : stoppedEffects()) EXPECT_EQ(stopped, "shower.mp3");
    // The steamer's finish and the powder's release each stop the stored id, hence at least two
    // stops.
    EXPECT_GE(stoppedEffects().size(), 2u);
}

}  // namespace
