// The scripted visit to the makeup table (tools/scripts/makeup.txt) replayed on a table of its own:
// the taps it aims at the built art choose what its comments say, and the finish plays.
#include "makeup/make_up.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

class MakeUpScriptTest : public WardrobeFixture {};

TEST_F(MakeUpScriptTest, ScriptedVisitChoosesAnItemInEveryCategory) {
    if (!artExists("MakeUp_Hair_Thumb_1.png")) GTEST_SKIP() << "the makeup art is not built";
    std::string error;
    const headless::Script script =
        scriptSection("makeup.txt", "# --- at the makeup table ---", &error);
    ASSERT_TRUE(error.empty()) << error;
    MakeUp* screen = open<MakeUp>();
    ASSERT_NE(screen, nullptr);
    play(script);

    EXPECT_EQ(selected_hair, 3);
    EXPECT_EQ(selected_eyeball, 2);
    EXPECT_EQ(selected_eyeshadow, 4);
    EXPECT_EQ(selected_eyelash, 1);
    EXPECT_EQ(selected_blush, 5);
    EXPECT_EQ(selected_lips, 2);
    EXPECT_EQ(selected_earing, 3);
    EXPECT_EQ(screen->lips->file(), "MakeUp_Lips_Use_2.png");
    EXPECT_EQ(screen->earrings->file(), "MakeUp_Earing_Use_3.png");
    EXPECT_TRUE(screen->levelComplete);
    EXPECT_EQ(host().countEffect("Change_Sound.mp3"), 7);
}

}  // namespace
