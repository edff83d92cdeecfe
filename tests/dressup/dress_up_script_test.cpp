// The scripted trip from the makeup table to the dress-up room and back
// (tools/scripts/dressup.txt), its table and room sections replayed on screens of their own.
#include "dressup/dress_up.h"
#include "makeup/make_up.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

// Takes everything from the fixture, including the script reader and the player.
class DressUpScriptTest : public WardrobeFixture {};

// Plays each section on a freshly opened screen and checks the shared choices after it, then the
// pictures of the next screen. Hair 2 from the table is replaced by 4 in the room, and 4 is what
// the table must show at the end.
TEST_F(DressUpScriptTest, ScriptedTripWearsTheTablesFaceAndBringsTheRoomsHairBack) {
    if (!artExists("MakeUp_Hair_Thumb_1.png") || !artExists("DressUp_Hair_Th_1.png")) {
        GTEST_SKIP() << "the makeup and dress-up art is not built";
    }
    std::string error;
    const headless::Script atTable =
        scriptSection("dressup.txt", "# --- at the makeup table ---", &error);
    // Checked before the string is handed to the second read, so a failure in the first section
    // can't be lost or mixed up with one in the second.
    ASSERT_TRUE(error.empty()) << error;
    const headless::Script inRoom =
        scriptSection("dressup.txt", "# --- in the dress-up room ---", &error);
    ASSERT_TRUE(error.empty()) << error;

    ASSERT_NE(open<MakeUp>(), nullptr);
    play(atTable);
    EXPECT_EQ(selected_hair, 2);
    EXPECT_EQ(selected_eyeball, 3);
    EXPECT_EQ(selected_eyeshadow, 2);
    EXPECT_EQ(selected_eyelash, 4);

    DressUp* room = open<DressUp>();
    ASSERT_NE(room, nullptr);
    // Looked at before the room's section is played, so these pictures can only come from the
    // choices made at the table.
    EXPECT_EQ(room->lensLeft->file(), "DressUp_Lence_Use_3.png");
    EXPECT_EQ(room->eyeShadow->file(), "DressUp_EyeShadow_Use_2.png");
    EXPECT_EQ(room->eyeLash->file(), "DressUp_EyeLash_Use_4.png");
    play(inRoom);
    EXPECT_EQ(selected_dress, 2);
    EXPECT_EQ(selected_socks, 3);
    EXPECT_EQ(selected_shose, 5);
    EXPECT_EQ(selected_neckless, 4);
    EXPECT_EQ(selected_bracelet, 1);
    EXPECT_EQ(selected_earing, 3);
    EXPECT_EQ(selected_hair, 4);
    EXPECT_TRUE(room->levelComplete);
    EXPECT_EQ(room->shoes->file(), "DressUp_Shoe_Use_5.png");

    MakeUp* table = open<MakeUp>();
    ASSERT_NE(table, nullptr);
    // Both numbers were set in the room: the table's own section had left the hair at 2.
    EXPECT_EQ(table->hair->file(), "MakeUp_Hair_Use_4.png");
    EXPECT_EQ(table->earrings->file(), "MakeUp_Earing_Use_3.png");
    EXPECT_TRUE(table->earrings->isVisible());
}

}  // namespace
