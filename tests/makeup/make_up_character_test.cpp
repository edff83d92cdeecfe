// The makeup table's girl as the slots describe her, her blink, and leaving by the back key.
#include <string>

#include "engine/stage/director.h"
#include "makeup/make_up.h"
#include "screens/level_screen.h"
#include "screens/setting_panel.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

// Each case opens the table through the fixture, usually after writing the shared slots or device
// flags that the screen reads while it is being built, and then looks at the sprites that came
// out. Slots must therefore be set before the open call, and loops that build several screens set
// them again before each one. The later cases drive time, keys and the host's event record
// instead: blinking frame by frame, the back key's scene change, the order of sound preloads, and
// the warnings raised while loading the built art.
class MakeUpCharacterTest : public WardrobeFixture {};

// With its slot at 0, a layer takes one of two forms. Hair, lenses and lashes have a real picture
// numbered 0 and stay visible, while eyeshadow, blush, lips, earrings and hat have no bare look
// and are hidden.
TEST_F(MakeUpCharacterTest, FirstVisitShowsTheDefaultLookAndHidesTheOptionalLayers) {
    MakeUp* screen = open<MakeUp>();
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->hair->file(), "MakeUp_Hair_Use_0.png");
    EXPECT_EQ(screen->lensLeft->file(), "MakeUp_Lence_Use_0.png");
    EXPECT_EQ(screen->lensRight->file(), "MakeUp_Lence_Use_0.png");
    EXPECT_EQ(screen->eyeLash->file(), "MakeUp_EyeLash_Use_0.png");
    for (engine::Sprite* layer : {screen->hair, screen->lensLeft, screen->lensRight,
                                  screen->eyeLash, screen->body, screen->eyeWhite}) {
        EXPECT_TRUE(layer->isVisible()) << layer->file();
    }
    // A hidden layer still holds picture 1, so its file name alone does not tell whether something
    // is worn. Visibility has to be checked with it.
    for (engine::Sprite* layer :
         {screen->eyeShadow, screen->blush, screen->lips, screen->earrings, screen->hat}) {
        EXPECT_FALSE(layer->isVisible()) << layer->file();
        EXPECT_NE(layer->file().find("_Use_1.png"), std::string::npos) << layer->file();
    }
    EXPECT_FALSE(screen->closedEye->isVisible());
    EXPECT_EQ(screen->currentCategory, 0);
    EXPECT_FALSE(screen->panelShown);
    EXPECT_FALSE(screen->levelComplete);
    EXPECT_TRUE(isLeftSide);
    EXPECT_EQ(host().findAll<SettingPanel>().size(), 1u);
}

// The seven slot values all differ, so a layer that read its neighbour's slot would show the wrong
// number and fail here.
TEST_F(MakeUpCharacterTest, SlotsSetOnEntryPickEveryPicture) {
    selected_hair = 3;
    selected_eyeball = 5;
    selected_eyeshadow = 2;
    selected_eyelash = 9;
    selected_blush = 4;
    selected_lips = 7;
    selected_earing = 10;
    MakeUp* screen = open<MakeUp>();
    ASSERT_NE(screen, nullptr);

    struct Expected {
        engine::Sprite* layer;
        const char* file;
    };
    // Eight layers come from seven slots, because the eyeball slot drives both lenses. With 5 in
    // it, left and right must both show MakeUp_Lence_Use_5.png.
    for (const Expected& e : {Expected{screen->hair, "MakeUp_Hair_Use_3.png"},
                              Expected{screen->lensLeft, "MakeUp_Lence_Use_5.png"},
                              Expected{screen->lensRight, "MakeUp_Lence_Use_5.png"},
                              Expected{screen->eyeShadow, "MakeUp_EyeShadow_Use_2.png"},
                              Expected{screen->eyeLash, "MakeUp_EyeLash_Use_9.png"},
                              Expected{screen->blush, "MakeUp_Blusher_Use_4.png"},
                              Expected{screen->lips, "MakeUp_Lips_Use_7.png"},
                              Expected{screen->earrings, "MakeUp_Earing_Use_10.png"}}) {
        EXPECT_EQ(e.layer->file(), e.file);
        EXPECT_TRUE(e.layer->isVisible()) << e.file;
    }
    // The hat slot was not set above, so the hat stays hidden although the other optional layers
    // now show.
    EXPECT_FALSE(screen->hat->isVisible());
}

TEST_F(MakeUpCharacterTest, OnlyHairStyleFourCoversTheEarrings) {
    // Styles 3 and 5 sit on either side of the special one, and 0 and 10 are the ends of the
    // range, so a comparison such as "4 and above" would be caught.
    for (int style : {0, 1, 3, 4, 5, 10}) {
        SCOPED_TRACE(style);
        resetSharedState();
        selected_hair = style;
        selected_earing = 2;
        MakeUp* screen = open<MakeUp>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->earrings->localZOrder(), 11);
        // Earrings stay at order 11. Hair at 10 is drawn beneath them and hair at 12 above them,
        // so the hair moves and the earrings do not.
        EXPECT_EQ(screen->hair->localZOrder(), style == 4 ? 12 : 10);
    }
}

TEST_F(MakeUpCharacterTest, DeviceFlagsReshapeOnlyTheGirl) {
    struct Case {
        bool iPhone, iPhone5;
        float scaleX, scaleY;
    };
    // The last row fixes the precedence: with both flags set the girl keeps scale 1, so the 1.05
    // by 0.8 stretch applies only when isIPhone5 is set without isIPhone.
    for (const Case& c : {Case{false, false, 1, 1}, Case{true, false, 1, 1},
                          Case{false, true, 1.05f, 0.8f}, Case{true, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.iPhone << c.iPhone5);
        isIPhone = c.iPhone;
        isIPhone5 = c.iPhone5;
        MakeUp* screen = open<MakeUp>();
        ASSERT_NE(screen, nullptr);
        // sm is 1 under the 768 x 1024 design size, so the iPhone row keeps scale 1 here.
        EXPECT_FLOAT_EQ(screen->characterLayer->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(screen->characterLayer->scaleY(), c.scaleY);
        // The stretch belongs to the character layer alone. The background must keep its scale in
        // all four cases.
        EXPECT_FLOAT_EQ(screen->background->scaleX(), 1);
    }
}

TEST_F(MakeUpCharacterTest, SheBlinksWithClosedEyesForHalfASecondAtATime) {
    MakeUp* screen = open<MakeUp>();
    ASSERT_NE(screen, nullptr);
    int blinks = 0;
    int closedFrames = 0;
    bool wasClosed = false;
    // Twenty seconds at 60 frames a second, stepped singly so that no change of picture falls
    // between two looks.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        host().frames(1);
        const bool closed = screen->closedEye->isVisible();
        // Exactly one of the two pictures shows the eyes at any moment.
        ASSERT_NE(closed, screen->eyeLash->isVisible()) << "frame " << frame;
        // A blink is counted on the frame where the eyes go from open to closed. Later frames of
        // the same blink add only to closedFrames.
        if (closed && !wasClosed) ++blinks;
        if (closed) ++closedFrames;
        wasClosed = closed;
    }
    // One blink at most every 3.5 s, and each one closes the eyes for 0.5 s (30 frames).
    EXPECT_GE(blinks, 2);
    // 20 s divided by 3.5 s is about 5.7, so six blinks is the ceiling.
    EXPECT_LE(blinks, 6);
    // The allowance is two frames per blink, for rounding at the closing and the opening. Four
    // blinks, for instance, must give 120 closed frames, give or take 8.
    EXPECT_NEAR(closedFrames, blinks * 30, blinks * 2);
}

TEST_F(MakeUpCharacterTest, BackKeyLeavesForTheChooserAtOnceAndOtherKeysOnlyLog) {
    MakeUp* screen = open<MakeUp>();
    ASSERT_NE(screen, nullptr);
    // Opening the screen leaves events of its own; clearing them makes the scene change counted
    // below the one caused by the key.
    host().clearEvents();
    host().keyRelease(42);
    EXPECT_TRUE(host().hasLog("Key with keycode 42 released"));
    EXPECT_TRUE(host().sceneChanges().empty());

    host().backKey();
    // No time has passed since the key, so the change must be requested within the key handler
    // itself and not after a delay or a button pulse.
    ASSERT_EQ(host().sceneChanges().size(), 1u);
    const engine::SceneChange change = host().sceneChanges().front();
    EXPECT_EQ(change.screen, "LevelScreen");
    EXPECT_EQ(change.transition, engine::Transition::SlideInFromTop);
    EXPECT_FLOAT_EQ(change.duration, 0.5f);
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), 0);
    // 0.6 s outlasts the 0.5 s slide, after which the chooser is the current screen.
    host().advance(0.6);
    EXPECT_NE(host().screenAs<LevelScreen>(), nullptr);
}

TEST_F(MakeUpCharacterTest, PreloadsItsSoundsInOrder) {
    // The record is cleared before the screen opens, because the preloads happen during opening
    // and would be lost if it were cleared afterwards.
    host().clearEvents();
    ASSERT_NE(open<MakeUp>(), nullptr);
    std::vector<std::string> preloaded;
    for (const headless::HostEvent& event : host().events()) {
        if (event.kind == headless::HostEvent::Kind::Sound &&
            event.audio.kind == engine::AudioEvent::Kind::EffectPreload) {
            preloaded.push_back(event.audio.file);
        }
    }
    const std::vector<std::string> ownSounds = {"tools_picked.mp3", "Change_Sound.mp3", "cool.mp3",
                                                "ohwow.mp3",        "pretty.mp3",       "wow.mp3",
                                                "Button_Click.mp3"};
    // The settings panel preloads its own click first; the screen's seven come last.
    ASSERT_GE(preloaded.size(), ownSounds.size());
    // Comparing the last seven entries checks the order as well as the names, and lets other parts
    // preload before them. The size check above keeps end() - 7 inside the vector.
    EXPECT_EQ(std::vector<std::string>(preloaded.end() - 7, preloaded.end()), ownSounds);
}

}  // namespace

namespace {

// Every picture, particle file and sound the table can name exists in the built art: the girl is
// built once with every slot at each item number, then left to run for ten seconds.
TEST_F(MakeUpCharacterTest, EveryItemOfTheBuiltArtLoadsWithoutAWarning) {
    // One thumbnail stands for the whole set of pictures: where it is absent the case is skipped,
    // since missing art would otherwise show up as failures.
    if (!artExists("MakeUp_Hair_Thumb_1.png")) GTEST_SKIP() << "the makeup art is not built";
    // Zero is included because an empty slot also names pictures: the four defaults, and picture 1
    // on the hidden layers.
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        for (std::int32_t* slot :
             {&selected_hair, &selected_eyeball, &selected_eyeshadow, &selected_eyelash,
              &selected_blush, &selected_lips, &selected_earing, &selected_hat}) {
            *slot = n;
        }
        ASSERT_NE(open<MakeUp>(), nullptr);
    }
    // Only the last screen, with 10 in the slots, gets the ten seconds. The earlier ones are
    // checked for what they load while being built.
    host().advance(10);
    EXPECT_TRUE(host().warnings().empty()) << testing::PrintToString(host().warnings());
}

}  // namespace
