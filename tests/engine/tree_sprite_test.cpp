// Sprites and the texture cache: decoding, sharing, missing and broken pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/file_utils.h"
#include "engine/node/sprite.h"
#include "engine/pictures/missing_picture.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image_button.h"
#include "tree_test_support.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

using namespace engine;

namespace {

// An asset folder of its own, with a real PNG and a broken one.
class SpriteFiles : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes that run side by side out of each
    // other's files. The old asset root is saved so that TearDown can put it back for later tests.
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("belvia_tree_sprites_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        writePng("wide.png", 6, 2);
        writePng("tall.png", 3, 9);
        std::ofstream(folder_ / "broken.png") << "this is not a picture";
        previousRoot_ = fileUtils().assetRoot();
        fileUtils().setAssetRoot(folder_.string());
    }
    void TearDown() override {
        fileUtils().setAssetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
    }
    // Byte i holds i * 7 modulo 256, so a test can work out any pixel: bytes 4 to 7, the second
    // pixel, are 28, 35, 42 and 49.
    void writePng(const std::string& name, int w, int h) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned char>(i * 7);
        // ASSERT_NE leaves only this helper, so SetUp carries on after a failed write, but
        // GoogleTest then skips the test body.
        ASSERT_NE(stbi_write_png((folder_ / name).c_str(), w, h, 4, pixels.data(), w * 4), 0);
    }

    std::filesystem::path folder_;
    std::string previousRoot_;
    // As a member it records from before SetUp until after TearDown, and each test starts with an
    // empty list.
    tree_test::LogRecorder log_;
};

}  // namespace

TEST_F(SpriteFiles, APictureIsDecodedOnceAndShared) {
    auto a = Sprite::create("wide.png");
    auto b = Sprite::create("wide.png");
    ASSERT_NE(a->texture(), nullptr);
    // Comparing the pointers, not the pixels, shows that the second sprite reuses the first one's
    // texture.
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->contentSize(), Size(6, 2));
    EXPECT_EQ(a->texture()->page->rgba.size(), 6u * 2 * 4);
    // Second pixel, top row first: red 28 at alpha 49, premultiplied.
    EXPECT_EQ(a->texture()->page->rgba[4 * 1 + 0], (28 * 49 + 127) / 255);
    EXPECT_EQ(a->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(SpriteFiles, SetTextureKeepsPlacementAndTakesTheNewSize) {
    auto sprite = Sprite::create("wide.png");
    sprite->setPosition(40, 50);
    // Anchor and scale are moved off their usual values so that a reset by setTexture would show.
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setScale(2);
    sprite->setTexture("tall.png");
    EXPECT_EQ(sprite->file(), "tall.png");
    EXPECT_EQ(sprite->contentSize(), Size(3, 9));
    EXPECT_EQ(sprite->position(), Vec2(40, 50));
    EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0));
    // Scale 2 turns 3 x 9 into 6 x 18. The anchor is at the middle of the bottom edge, so the box
    // starts at x = 40 - 3 = 37 and y = 50.
    EXPECT_EQ(sprite->boundingBox(), Rect(37, 50, 6, 18));
}

TEST_F(SpriteFiles, MissingAndBrokenPicturesShowTheStandInLoggedOnceByName) {
    const Size standIn(kMissingPictureSide, kMissingPictureSide);
    // Three rounds ask for the same two bad names, which is what makes the counts of one below
    // meaningful.
    for (int i = 0; i < 3; ++i) {
        auto missing = Sprite::create("nowhere.png");
        EXPECT_EQ(missing->contentSize(), standIn);
        EXPECT_EQ(missing->file(), "nowhere.png");
        auto broken = Sprite::create("broken.png");
        EXPECT_EQ(broken->texture(), missingPicture().get());
        DrawList list;
        missing->visit(list, AffineTransform::identity(), 1);
        broken->visit(list, AffineTransform::identity(), 1);
        EXPECT_EQ(list.quadCount(), 2u) << "both stand-ins are seen";
    }
    EXPECT_EQ(log_.countContaining("nowhere.png"), 1);
    EXPECT_EQ(log_.countContaining("broken.png"), 1);
    // Nothing beyond warnings from the engine may be logged, whichever of the two names a record
    // is about.
    for (const auto& r : log_.records()) {
        EXPECT_EQ(r.tag, "engine");
        EXPECT_EQ(r.priority, LogPriority::Warning);
    }
    // A picture that turned bad after a good one leaves the stand-in, in place.
    auto sprite = Sprite::create("wide.png");
    sprite->setPosition(5, 5);
    sprite->setTexture("nowhere.png");
    EXPECT_EQ(sprite->contentSize(), standIn);
    EXPECT_EQ(sprite->position(), Vec2(5, 5));
    // No name at all is no picture, not a missing one.
    EXPECT_EQ(Sprite::create("")->contentSize(), Size());
}

TEST_F(SpriteFiles, AButtonWithoutItsPictureIsStillSeenAndPressable) {
    struct Case {
        const char* normal;
        const char* pressed;
        Size size;
    };
    const Case cases[] = {
        {"nowhere.png", "tall.png", Size(3, 9)},  // the pressed picture stands in
        {"nowhere.png", "broken.png", Size(kMissingPictureSide, kMissingPictureSide)},
        {"wide.png", "nowhere.png", Size(6, 2)},
    };
    for (const Case& c : cases) {
        auto button = ImageButton::create(c.normal, c.pressed, nullptr);
        EXPECT_EQ(button->contentSize(), c.size) << c.normal << " / " << c.pressed;
        // Exactly one quad in either state means the button neither vanishes when pressed nor
        // draws both pictures at once.
        for (bool pressed : {false, true}) {
            button->setHighlighted(pressed);
            DrawList list;
            button->visit(list, AffineTransform::identity(), 1);
            EXPECT_EQ(list.quadCount(), 1u) << c.normal << " / " << c.pressed;
        }
    }
}

TEST_F(SpriteFiles, AnotherAssetFolderIsNotServedFromTheOldCache) {
    ASSERT_NE(textureCache().get("wide.png"), nullptr);
    // This subfolder is never created, so the name cannot be found there and a non-null result
    // could only come from the earlier load.
    fileUtils().setAssetRoot((folder_ / "empty").string());
    EXPECT_EQ(textureCache().get("wide.png"), nullptr);
    fileUtils().setAssetRoot(folder_.string());
    // The miss in the other folder does not stick to the name once the root is back.
    EXPECT_NE(textureCache().get("wide.png"), nullptr);
}

TEST(TextureCache, PixelTexturesAreCheckedAndOutliveAFolderChange) {
    tree_test::LogRecorder log;
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, so three bytes are refused with a null result
    // and one log line that names the picture.
    EXPECT_EQ(textureCache().add("tree_bad", 2, 2, std::vector<std::uint8_t>(3)), nullptr);
    EXPECT_EQ(log.countContaining("tree_bad"), 1);
    auto made = textureCache().add("tree_dot", 2, 2, std::vector<std::uint8_t>(16, 255));
    ASSERT_NE(made, nullptr);
    // Taken as a copy, since the root is about to change and this test has no fixture to restore
    // it.
    const std::string root = fileUtils().assetRoot();
    fileUtils().setAssetRoot(root + "/elsewhere");
    // A texture made from pixels has no file to be loaded from again, so it must survive the
    // change as the very same object.
    EXPECT_EQ(textureCache().get("tree_dot"), made);
    fileUtils().setAssetRoot(root);
}
