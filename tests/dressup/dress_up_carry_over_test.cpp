// The look carries over between the makeup table and the dress-up room, both ways.
#include "dressup/dress_up.h"
#include "makeup/make_up.h"
#include "shared/shared_state.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace {

// Adds nothing to the fixture; the name only groups the tests.
class CarryOverTest : public WardrobeFixture {};

// The last argument of chooseItem is the picture number that must turn up in the room: item 5 of
// category 3 at the table becomes DressUp_EyeShadow_Use_5.png.
TEST_F(CarryOverTest, MakeupChosenAtTheTableShowsWithTheDressUpPicturesOfTheSameNumbers) {
    MakeUp* table = open<MakeUp>();
    ASSERT_NE(table, nullptr);
    chooseItem(table, 6, 3);  // lips
    chooseItem(table, 3, 5);  // eyeshadow
    chooseItem(table, 2, 2);  // lenses
    chooseItem(table, 4, 8);  // eyelashes
    chooseItem(table, 5, 1);  // blush

    DressUp* room = open<DressUp>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->lips->file(), "DressUp_Lips_Use_3.png");
    EXPECT_EQ(room->eyeShadow->file(), "DressUp_EyeShadow_Use_5.png");
    EXPECT_EQ(room->lensLeft->file(), "DressUp_Lence_Use_2.png");
    EXPECT_EQ(room->lensRight->file(), "DressUp_Lence_Use_2.png");
    EXPECT_EQ(room->eyeLash->file(), "DressUp_EyeLash_Use_8.png");
    EXPECT_EQ(room->blush->file(), "DressUp_Blusher_Use_1.png");
    // Visibility is checked apart from the file, since a layer can hold the right picture and
    // still be hidden.
    for (engine::Sprite* layer : {room->lips, room->eyeShadow, room->blush})
        EXPECT_TRUE(layer->isVisible()) << layer->file();
    // Nothing was chosen for these two: the earrings stay hidden, while the hair shows its picture
    // number 0.
    EXPECT_FALSE(room->earrings->isVisible());
    EXPECT_EQ(room->hair->file(), "DressUp_Hair_Use_0.png");
}

// The category numbers differ between the screens: earrings are 2 in the room but 7 at the table.
// Only the item number, 6, carries over.
TEST_F(CarryOverTest, HairAndEarringsChosenInTheRoomShowAtTheTableNextTime) {
    DressUp* room = open<DressUp>();
    ASSERT_NE(room, nullptr);
    chooseItem(room, 1, 4);
    chooseItem(room, 2, 6);
    EXPECT_EQ(room->hair->localZOrder(), 12);

    MakeUp* table = open<MakeUp>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->hair->file(), "MakeUp_Hair_Use_4.png");
    EXPECT_EQ(table->hair->localZOrder(), 12);
    EXPECT_EQ(table->earrings->file(), "MakeUp_Earing_Use_6.png");
    EXPECT_TRUE(table->earrings->isVisible());

    // And back: taking the earrings off at the table takes them off in the room.
    chooseItem(table, 7, 6);
    // Item 6 was already worn, so choosing it again took it off. The room is opened afresh to see
    // this, and hair 4 must survive the change.
    room = open<DressUp>();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->earrings->isVisible());
    EXPECT_EQ(room->hair->file(), "DressUp_Hair_Use_4.png");
}

}  // namespace
