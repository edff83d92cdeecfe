// The game's own atlases against the pictures they were packed from: every picture the manifest
// places has the size of its own file, its kept part holds the same pixels, and nothing it trims
// away was visible.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/pictures/picture_decode.h"
#include "engine/pictures/texture.h"

namespace {

class GameAtlases : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = engine::fileUtils().assetRoot();
        engine::fileUtils().setAssetRoot(BELVIA_ASSET_DIR);
        if (!engine::fileUtils().assetExists(engine::TextureCache::kManifest))
            GTEST_SKIP() << "the assets are not built (no atlas manifest)";
    }
    void TearDown() override {
        engine::textureCache().clear();
        engine::fileUtils().setAssetRoot(previous_);
    }
    std::string previous_;
};

TEST_F(GameAtlases, EveryPackedPictureMatchesItsOwnFile) {
    const std::string text = [] {
        auto bytes = engine::fileUtils().readAsset(engine::TextureCache::kManifest);
        return std::string(bytes->begin(), bytes->end());
    }();
    const engine::AtlasManifest manifest = engine::parseAtlasManifest(text);
    ASSERT_TRUE(manifest.problems.empty()) << manifest.problems.front();
    ASSERT_GT(manifest.pictures.size(), 400u);

    for (const auto& [name, entry] : manifest.pictures) {
        SCOPED_TRACE(name);
        auto packed = engine::textureCache().get(name);
        ASSERT_NE(packed, nullptr);
        ASSERT_NE(packed->page->file, name) << "not resolved through its page";
        // Its own file, decoded as the cache would with atlases off.
        const auto bytes = engine::fileUtils().readAsset(name);
        ASSERT_TRUE(bytes);
        engine::PictureDecodeResult own = engine::decodePicture(*bytes, name);
        ASSERT_TRUE(own.ok()) << own.error;
        const engine::DecodedPicture& picture = *own.picture;
        EXPECT_EQ(packed->width, picture.width);
        EXPECT_EQ(packed->height, picture.height);

        const engine::TexturePage& page = *packed->page;
        ASSERT_TRUE(engine::textureCache().loadPixels(page));  // pages decode when first needed
        int worst = 0, lostAlpha = 0, minAlpha = 255;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
                minAlpha = std::min<int>(minAlpha, picture.rgba[at + 3]);
                const int kx = x - entry.offsetX, ky = y - entry.offsetY;
                if (kx < 0 || ky < 0 || kx >= entry.width || ky >= entry.height) {
                    lostAlpha = std::max<int>(lostAlpha, picture.rgba[at + 3]);
                    continue;
                }
                const std::size_t in =
                    (static_cast<std::size_t>(entry.y + ky) * page.width + entry.x + kx) * 4;
                for (int c = 0; c < 4; ++c)
                    worst = std::max(worst, std::abs(page.rgba[in + c] - picture.rgba[at + c]));
            }
        }
        EXPECT_EQ(lostAlpha, 0) << "a trimmed-away pixel was visible";
        EXPECT_EQ(packed->opaque(), minAlpha == 255);
        // Packing goes through another premultiplied copy: at most a step of rounding.
        EXPECT_LE(worst, 1);
    }
}

}  // namespace
