// The spa as it opens: its state, the girl and her layers, the emitters, the sounds it readies,
// the pimples' random laying, the blink, the phone layouts and the back key.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "screens/level_screen.h"
#include "screens/setting_panel.h"
#include "shared/layout.h"
#include "shared/shared_state.h"
#include "tests/spa/spa_fixture.h"

namespace {

using engine::Vec2;

// Emitters out of use wait at the same parking spot as the tools.
bool parked(const engine::Node* node) { return node->position() == kParkingSpot; }

TEST_F(SpaTest, OpensIdleWithNothingDone) {
    for (int i = 1; i <= Spa::kStepCount; ++i) EXPECT_FALSE(spa->stepDone[i]) << "step " << i;
    EXPECT_FALSE(spa->levelComplete);
    EXPECT_EQ(spa->selectedStep, 0);
    EXPECT_EQ(spa->draggedTool, nullptr);
    EXPECT_EQ(spa->rubCount, 0);
    EXPECT_TRUE(isLeftSide);
    EXPECT_TRUE(spa->isTouchEnabled());

    // Counts direct children by their real type, so a second settings panel, or one buried in
    // another node, would fail the test.
    int panels = 0;
    for (engine::Node* child : spa->children()) {
        if (dynamic_cast<SettingPanel*>(child)) {
            ++panels;
            EXPECT_EQ(child->localZOrder(), 100);
        }
    }
    EXPECT_EQ(panels, 1);
}

TEST_F(SpaTest, ReadiesItsSoundsInOrder) {
    std::vector<std::string> preloaded;
    // Picks the preload requests out of everything the host recorded, in the order they were made.
    for (const headless::HostEvent& e : host->events()) {
        if (e.kind == headless::HostEvent::Kind::Sound &&
            e.audio.kind == engine::AudioEvent::Kind::EffectPreload) {
            preloaded.push_back(e.audio.file);
        }
    }
    const std::vector<std::string> spaSounds = {"tools_picked.mp3", "Change_Sound.mp3", "cool.mp3",
                                                "ohwow.mp3",        "pretty.mp3",       "wow.mp3",
                                                "shower.mp3",       "Button_Click.mp3"};
    // The settings panel may ready its own sounds first; the spa's come last, in this order.
    ASSERT_GE(preloaded.size(), spaSounds.size());
    // Compares only the last eight preloads. The size check above must come first, or the start of
    // this range would lie before the beginning of the list.
    EXPECT_EQ(std::vector<std::string>(preloaded.end() - spaSounds.size(), preloaded.end()),
              spaSounds);
    // Preloading must not be heard: no effect has been played yet.
    EXPECT_TRUE(host->effectsPlayed().empty());
}

TEST_F(SpaTest, EmittersWaitSilentlyUntilAToolStartsThem) {
    struct Case {
        engine::ParticleSystem* emitter;
        const char* file;
        float scale;
        int z;
    };
    const Case cases[] = {{spa->showerSpray, "shower_particle.plist", 1.0f, 0},
                          {spa->steam, "steam.plist", 0.8f, 0},
                          {spa->finishStars, "star.plist", 1.0f, 0},
                          {spa->stepStars, "color_star_particle.plist", 1.0f, 500},
                          {spa->shineStars, "multicolor_shine_star.plist", 1.0f, 0}};
    // Two seconds of running time, so that an emitter starting by itself, even late, would have
    // left particles to count.
    wait(2.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_NE(c.emitter, nullptr);
        EXPECT_EQ(c.emitter->file(), c.file);
        EXPECT_FALSE(c.emitter->isEmitting());
        EXPECT_EQ(c.emitter->particleCount(), 0);
        EXPECT_FLOAT_EQ(c.emitter->scale(), c.scale);
        EXPECT_EQ(c.emitter->localZOrder(), c.z);
        EXPECT_EQ(c.emitter->parent(), spa);
        // The finish burst is the one emitter with a fixed place, the middle of the 768 by 1024
        // design screen. The others are parked until something moves them.
        if (c.emitter == spa->finishStars) {
            EXPECT_EQ(c.emitter->position(), Vec2(384, 512));
        } else {
            EXPECT_TRUE(parked(c.emitter));
        }
    }
}

TEST_F(SpaTest, GirlAndHerLayersLieOnTheCharacterLayerInDrawingOrder) {
    ASSERT_EQ(spa->characterLayer->parent(), spa);
    struct Expect {
        engine::Sprite* sprite;
        const char* file;
        int z;
        bool visible;
        int opacity;
    };
    // Masks start both hidden and at opacity 0, since rubbing builds them up. The slices and the
    // closed eye are only hidden and keep full opacity, so showing them is enough.
    const Expect layers[] = {
        {spa->body, "Half_Char_Body.png", 2, true, 255},
        {spa->eyeBallLeft, "Half_Char_Eye_Ball.png", 0, true, 255},
        {spa->eyeBallRight, "Half_Char_Eye_Ball.png", 0, true, 255},
        {spa->closedEye, "Half_Char_Closed_Eye.png", 4, false, 255},
        {spa->headTowel, "Half_Char_Towel.png", 3, true, 255},
        {spa->darkCircleRight, "Spa_Eye_Dark_Right.png", 2, true, 255},
        {spa->creamDirt2, "Spa_Dirts_Cream_2.png", 2, true, 255},
        {spa->leftBrowHair[3], "SpaV_LeftEyeBrowHair-3.png", 2, true, 255},
        {spa->rightBrowHair[1], "SpaV_RightEyeBrowHair-1.png", 2, true, 255},
        {spa->soapMask, "Spa_Mask_Shop.png", 2, false, 0},
        {spa->creamMask2, "Spa_Mask_Cream_2.png", 2, false, 0},
        {spa->cucumberLeft, "SpaV_Cuke-1_Use.png", 5, false, 255},
        {spa->cucumberRight, "SpaV_Cuke-1_Use.png", 5, false, 255},
    };
    for (const Expect& e : layers) {
        SCOPED_TRACE(e.file);
        EXPECT_EQ(e.sprite->parent(), spa->characterLayer);
        EXPECT_EQ(e.sprite->file(), e.file);
        EXPECT_EQ(e.sprite->localZOrder(), e.z);
        EXPECT_EQ(e.sprite->isVisible(), e.visible);
        EXPECT_EQ(e.sprite->opacity(), e.opacity);
    }

    // The layers are in register on her face: she stands at the bottom middle, her eyes level and
    // either side of her middle, the closed eyes where the lashes are, the slices on the eyes, the
    // dark circles just under them, the brow hairs above them on their own side, the towel over
    // her brow, the masks on the middle of her face like the dirt they wash off.
    EXPECT_EQ(spa->body->position(), Vec2(384, 0));
    // Left and right are meant as seen on the screen: the left eye has the smaller x. These two
    // points and the body's middle are the measure for all the layers below.
    const Vec2 left = spa->eyeBallLeft->position(), right = spa->eyeBallRight->position();
    const float middle = spa->body->position().x;
    EXPECT_NEAR(left.y, right.y, 2);
    EXPECT_NEAR((left.x + right.x) / 2, middle, 10);
    EXPECT_LT(left.x, middle);
    EXPECT_EQ(spa->closedEye->position(), spa->eyeLash->position());
    EXPECT_EQ(spa->cucumberLeft->position(), left);
    EXPECT_EQ(spa->cucumberRight->position(), right);
    for (auto [circle, eye] :
         {std::pair{spa->darkCircleLeft, left}, {spa->darkCircleRight, right}}) {
        EXPECT_NEAR(circle->position().x, eye.x, 20) << circle->file();
        // Y grows upwards, so a positive difference puts the circle below its eye, and less than
        // 40 units keeps it close to it.
        EXPECT_GT(eye.y - circle->position().y, 0) << circle->file();
        EXPECT_LT(eye.y - circle->position().y, 40) << circle->file();
    }
    for (int i = 1; i <= Spa::kHairCount; ++i) {
        EXPECT_GT(spa->leftBrowHair[i]->position().y, left.y);
        EXPECT_GT(spa->rightBrowHair[i]->position().y, right.y);
        EXPECT_LT(spa->leftBrowHair[i]->position().x, middle);
        EXPECT_GT(spa->rightBrowHair[i]->position().x, middle);
    }
    EXPECT_GT(spa->headTowel->position().y, spa->leftBrowHair[1]->position().y);
    for (engine::Sprite* layer : {spa->soapMask, spa->creamMask1, spa->creamMask2, spa->soapDirt,
                                  spa->creamDirt1, spa->creamDirt2})
        EXPECT_NEAR(layer->position().x, (left.x + right.x) / 2, 10) << layer->file();
    // Anchored at the middle of the bottom edge, so the position (384, 0) stands her on the lower
    // edge of the screen.
    EXPECT_EQ(spa->body->anchorPoint(), Vec2(0.5f, 0.0f));

    // Same z as the body, added after it: the blemishes lie on the face, the lashes over them.
    const std::vector<engine::Node*>& order = spa->characterLayer->children();
    // Gives a node's index among the layer's children, or -1 if it is not there. Among children of
    // equal z, the later one is drawn on top.
    auto place = [&](const engine::Node* n) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == n) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(place(spa->body), place(spa->soapDirt));
    EXPECT_LT(place(spa->pimple[5]), place(spa->eyeLash));
    EXPECT_LT(place(spa->creamMask2), place(spa->waterDrop[1]));

    // The tip marker is the screen's own and is never drawn.
    EXPECT_EQ(spa->removerTip->parent(), spa);
    EXPECT_EQ(spa->removerTip->localZOrder(), -100);
    EXPECT_FALSE(spa->removerTip->isVisible());
}

// The drops bob from the start at opacity 0, so raising them later is only a change of opacity.
TEST_F(SpaTest, WaterDropsBobUnseenFromTheStart) {
    for (int i = 1; i <= Spa::kDropCount; ++i) {
        EXPECT_EQ(spa->waterDrop[i]->opacity(), 0);
        EXPECT_EQ(spa->waterDrop[i]->numberOfRunningActions(), 1);
    }
    const float y0 = spa->waterDrop[1]->position().y;
    float lowest = y0, highest = y0;
    // Samples 150 frames, 2.5 s. The drop swings 5 units either way, between about 663.74 and
    // 673.74; the half unit of tolerance allows for a turning point that falls between two frames.
    for (int f = 0; f < 150; ++f) {
        wait(1.0 / 60);
        lowest = std::min(lowest, spa->waterDrop[1]->position().y);
        highest = std::max(highest, spa->waterDrop[1]->position().y);
    }
    EXPECT_NEAR(lowest, 668.742554f - 5, 0.5);
    EXPECT_NEAR(highest, 668.742554f + 5, 0.5);
}

// Six draws a visit: a picture for each pimple, then one layout for all five.
TEST_F(SpaTest, PimplesTakeSixDrawsAndBothEndsOfTheRangesOccur) {
    // Where pimple 1 lies in each of the three layouts. Row 0 is an empty filler, so that the
    // drawn number can be used directly as the index.
    const float layouts[4][2] = {
        {}, {305.12912f, 485.04425f}, {406.961884f, 613.832703f}, {418.94223f, 458.088562f}};
    std::set<int> pictures, layoutsSeen;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        open({.seed = seed});
        // A second generator with the same seed repeats the spa's draws. This works only while the
        // spa draws in this same order and draws nothing before the pimples; an extra draw would
        // shift every value after it.
        engine::Random replay(seed);
        for (int i = 1; i <= Spa::kPimpleCount; ++i) {
            const int picture = replay.nextInt(1, 3);
            pictures.insert(picture);
            EXPECT_EQ(spa->pimple[i]->file(), "Spa_Pimple-" + std::to_string(picture) + ".png");
        }
        // The sixth draw must come after the five pictures, just as the spa makes it.
        const int layout = replay.nextInt(1, 3);
        layoutsSeen.insert(layout);
        EXPECT_NEAR(spa->pimple[1]->position().x, layouts[layout][0], 1e-3) << "seed " << seed;
        EXPECT_NEAR(spa->pimple[1]->position().y, layouts[layout][1], 1e-3) << "seed " << seed;
    }
    // Over the 24 seeds, 1 and 3 must both turn up, which shows that the range includes its two
    // ends.
    EXPECT_EQ(pictures, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(layoutsSeen, (std::set<int>{1, 2, 3}));
}

// Watches 1800 frames, 30 s at 60 frames a second, and notes each frame in which the eyes go from
// open to closed.
TEST_F(SpaTest, BlinkClosesTheEyesHalfASecondAndRestsBetweenBlinks) {
    std::vector<int> starts;
    bool wasOpen = true;
    int closedFrames = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        host->frames(1);
        const bool open = spa->eyeLash->isVisible();
        // In every frame exactly one of the two pictures shows: the lashes of the open eye or the
        // closed eye.
        EXPECT_NE(open, spa->closedEye->isVisible()) << "frame " << frame;
        if (!open) ++closedFrames;
        if (wasOpen && !open) starts.push_back(frame);
        wasOpen = open;
    }
    // A cycle is at least 210 frames plus an average wait of about 20, so 1800 frames hold seven
    // or eight blinks; three is a cautious minimum.
    ASSERT_GE(starts.size(), 3u) << "a blink starts with one chance in twenty per frame";
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // 210 frames are 3.5 s: half a second closed and at least three seconds of rest.
        EXPECT_GE(starts[i] - starts[i - 1], 210) << "a blink began before the previous rested";
    }
    // Thirty frames closed per blink (the last one may be cut off by the end of the watch).
    const int blinks = static_cast<int>(starts.size());
    // With seven blinks, the closed frames must lie between 180 and 217. The upper limit allows
    // one extra frame for each blink, the lower one a last blink that has barely begun.
    EXPECT_LE(closedFrames, 30 * blinks + blinks);
    EXPECT_GE(closedFrames, 30 * (blinks - 1));
}

struct LayoutCase {
    const char* name;
    bool iPhone, iPhone5;
    float scaleX, scaleY;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class SpaLayoutTest : public SpaTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SpaLayoutTest, OnlyTheGirlIsRescaled) {
    const LayoutCase c = GetParam();
    open({.iPhone = c.iPhone, .iPhone5 = c.iPhone5});
    EXPECT_FLOAT_EQ(spa->characterLayer->scaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(spa->characterLayer->scaleY(), c.scaleY);
    // The casts give both pointers one common type, which a braced list in a range loop needs.
    for (const engine::Node* unscaled : {static_cast<const engine::Node*>(spa->toolScroll),
                                         static_cast<const engine::Node*>(spa->background)}) {
        EXPECT_FLOAT_EQ(unscaled->scaleX(), 1.0f);
        EXPECT_FLOAT_EQ(unscaled->scaleY(), 1.0f);
    }
    // The face layers stay in register with the girl: drawn through the same layer.
    const engine::Rect eye = headless::HeadlessHost::worldBox(spa->eyeBallLeft);
    const engine::Rect cucumber = headless::HeadlessHost::worldBox(spa->cucumberLeft);
    EXPECT_NEAR(eye.midX(), cucumber.midX(), 1e-3);
    EXPECT_NEAR(eye.midY(), cucumber.midY(), 1e-3);
}

// On the tall phone the girl is drawn 5 percent wider and 20 percent shorter. The names become
// part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, SpaLayoutTest,
                         ::testing::Values(LayoutCase{"tablet", false, false, 1, 1},
                                           // sm is 1 at the design resolution
                                           LayoutCase{"iPhone", true, false, 1, 1},
                                           LayoutCase{"iPhone5", false, true, 1.05f, 0.8f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpaTest, BackKeyLeavesAtOnceEvenWhileHoldingATool) {
    pick(2);
    ASSERT_EQ(spa->selectedStep, 2);
    const std::size_t before = host->sceneChanges().size();  // the spa's own start
    // Another key is logged but must not leave the screen.
    host->keyRelease(5);
    EXPECT_TRUE(host->hasLog("Key with keycode 5 released"));
    EXPECT_EQ(host->sceneChanges().size(), before);

    host->backKey();
    EXPECT_TRUE(host->hasLog("Key with keycode 6 released"));
    const std::vector<engine::SceneChange> changes = host->sceneChanges();
    ASSERT_EQ(changes.size(), before + 1);
    EXPECT_EQ(changes.back().screen, "LevelScreen");
    EXPECT_EQ(changes.back().transition, engine::Transition::SlideInFromTop);
    EXPECT_FLOAT_EQ(changes.back().duration, 0.5f);
    // The back key leaves without the click sound, although the spa has preloaded it.
    EXPECT_EQ(host->countEffect("Button_Click.mp3"), 0);
    // Cleared at once, because the spa is on its way out and the pointer must not be used after
    // the change. The wait below outlasts the 0.5 s transition.
    spa = nullptr;
    wait(1.0);
    EXPECT_NE(host->screenAs<LevelScreen>(), nullptr);
}

// Leaving mid-shower, by the back key or by the panel's home button pressed with another finger,
// takes the shower's sound along: it does not play on over the chooser.
TEST_F(SpaTest, LeavingMidShowerStopsTheShowerSound) {
    for (const bool byHome : {false, true}) {
        SCOPED_TRACE(byHome ? "home button" : "back key");
        // Each way of leaving needs a fresh host, since the first round ends on another screen and
        // its sounds would be counted again.
        open({});
        pick(2);
        ASSERT_EQ(played("shower.mp3"), 1);
        if (byHome) {
            auto* panel = host->findAll<SettingPanel>().front();
            // The two panel buttons are pressed in turn by finger 1 while the first finger goes on
            // holding the shower. The 0.6 s after each press gives the panel time to react before
            // the next button's place is read.
            for (engine::ImageButton* button : {panel->panelButton[1], panel->panelButton[2]}) {
                const Vec2 at = centreOf(button);
                host->touchDown(at.x, at.y, 1);
                host->frames(1);
                host->touchUp(at.x, at.y, 1);
                wait(0.6);
            }
        } else {
            host->backKey();
        }
        ASSERT_EQ(host->sceneChanges().back().screen, "LevelScreen");
        const std::vector<std::string> stopped = stoppedEffects();
        // Exactly one stop: leaving must silence the shower, and must not do so twice.
        EXPECT_EQ(std::count(stopped.begin(), stopped.end(), "shower.mp3"), 1);
        spa = nullptr;
    }
}

TEST_F(SpaTest, RunsTenSecondsWithoutAWarning) {
    wait(10.0);
    const std::vector<std::string> warnings = host->warnings();
    // The message is built only when the check fails, so the first warning is read only if there
    // is one.
    EXPECT_TRUE(warnings.empty()) << warnings.size() << " warnings, the first: " << warnings[0];
}

}  // namespace
