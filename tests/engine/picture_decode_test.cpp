// Picture decoding on hostile files: only PNG is decoded, declared sizes are bounded before any
// pixel memory is taken, and every refusal says which file and what was wrong.
#include "engine/pictures/picture_decode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/pictures/texture.h"
#include "tests/engine/tree_test_support.h"

namespace {

using engine::decodePicture;

// Reads raw bytes up to the end of the stream, so whitespace and line-end bytes inside the picture
// survive. A file that can't be opened fails the test here but still returns an empty vector.
// Without that check the "is not a PNG picture" cases could pass with their file absent, since
// empty input gets the same message.
std::vector<std::uint8_t> reproducer(const std::string& name) {
    std::ifstream in(std::string(BELVIA_REPRODUCER_DIR) + "/pictures/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

using tree_test::encodePng;

TEST(PictureDecode, APngDecodesToPremultipliedRowsTopFirst) {
    const auto png = encodePng(2, 1, {200, 100, 50, 255, 200, 100, 50, 128});
    const auto result = decodePicture(png, "two.png");
    // ASSERT rather than EXPECT, because the lines below dereference the picture, which a refused
    // result may not have.
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.picture->width, 2);
    EXPECT_EQ(result.picture->height, 1);
    const std::vector<std::uint8_t> pixels(result.picture->rgba.begin(),
                                           result.picture->rgba.end());
    // The opaque pixel is unchanged. In the other, each colour is scaled by its alpha: 200 * 128 /
    // 255 is about 100.4, stored as 100, and 100 and 50 become 50 and 25 the same way.
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{200, 100, 50, 255, 100, 50, 25, 128}));

    // Empty data chunks carry nothing: the picture around them decodes.
    const auto gaps = decodePicture(reproducer("empty_first_data_chunk.png"), "gaps.png");
    ASSERT_TRUE(gaps.ok()) << gaps.error;
    EXPECT_EQ(std::vector<std::uint8_t>(gaps.picture->rgba.begin(), gaps.picture->rgba.end()),
              (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));

    // Exactly at the side budget is still a picture.
    const auto wide = decodePicture(reproducer("side_4096.png"), "side_4096.png");
    ASSERT_TRUE(wide.ok()) << wide.error;
    EXPECT_EQ(wide.picture->width, 4096);
    // Four bytes a pixel and 4096 pixels in all, which pins the height at one row.
    EXPECT_EQ(wide.picture->rgba.size(), 4096u * 4);
}

// One refusal to check: a file in the reproducer directory and a fragment its message must
// contain. A file whose message has several facts worth checking gets a row for each.
struct Refusal {
    const char* file;
    const char* says;
};

class PictureRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PictureRefusal, IsRefusedWithAMessageNamingTheFile) {
    // The file name serves both as the path to read and as the name handed to the decoder, so
    // finding it in the error shows that the name was passed through.
    const auto result = decodePicture(reproducer(GetParam().file), GetParam().file);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().file), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().says), std::string::npos) << result.error;
}

// side_4097.png is one pixel past the limit that side_4096.png meets above, so the two together
// fix the boundary. The 16384 square would need 16384 * 16384 * 4 bytes, 1 GiB, if its header were
// believed.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, PictureRefusal,
    ::testing::Values(Refusal{"jpeg_huffman_overflow.png", "is not a PNG picture"},
                      Refusal{"jpeg_progressive_no_tables.png", "is not a PNG picture"},
                      Refusal{"declares_16384_square.png", "16384 x 16384"},
                      Refusal{"declares_16384_square.png", "at most 4096 on a side"},
                      Refusal{"side_4097.png", "at most 4096 on a side"},
                      Refusal{"inflates_past_header.png", "larger than its header says"},
                      Refusal{"truncated.png", "broken PNG picture"}));

TEST(PictureDecode, EmptyAndTinyInputsAreNotPictures) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}}) {
        const auto result = decodePicture(bytes, "tiny.png");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, "tiny.png is not a PNG picture");
    }
    // The signature alone, with no header behind it.
    const auto bare = decodePicture(
        std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "bare.png");
    // With all eight signature bytes present the input counts as a PNG, so the complaint changes
    // from "not a PNG" to "broken PNG".
    EXPECT_FALSE(bare.ok());
    EXPECT_NE(bare.error.find("bare.png is a broken PNG picture"), std::string::npos);
}

TEST(PictureDecode, TheCacheLogsARefusedPictureOnceAndGoesOn) {
    tree_test::LogRecorder log;
    // The asset root is shared state, so it is kept here and put back on the last line. The checks
    // in between are EXPECTs, which don't return early and skip that step.
    const std::string root = engine::fileUtils().assetRoot();
    engine::fileUtils().setAssetRoot(std::string(BELVIA_REPRODUCER_DIR) + "/pictures");
    // The second round must return null again without adding to the log, so the counts below are 1
    // and not 2.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(engine::textureCache().get("jpeg_huffman_overflow.png"), nullptr);
        EXPECT_EQ(engine::textureCache().get("declares_16384_square.png"), nullptr);
    }
    EXPECT_EQ(log.countContaining("jpeg_huffman_overflow.png is not a PNG picture"), 1);
    EXPECT_EQ(log.countContaining("declares_16384_square.png declares 16384 x 16384"), 1);
    engine::fileUtils().setAssetRoot(root);
}

}  // namespace
