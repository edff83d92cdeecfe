// The life of a page's pixels: decoded only when first drawn (or ahead, on the worker), given back
// once uploaded, decoded again for a context that lost them, and forgotten, GL copy included, once
// no screen shows them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/node/sprite.h"
#include "engine/pictures/picture_decode.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles2/frame_capture.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"
#include "tests/render/gl_frame.h"

namespace {

using engine::textureCache;
using namespace std::chrono_literals;

class PictureLifecycle : public render_test::GlFrame {
  protected:
    void SetUp() override {
        GlFrame::SetUp();
        // One folder per process and test: suites of several builds run side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("belvia_lifecycle_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        previousRoot_ = engine::fileUtils().assetRoot();
        engine::fileUtils().setAssetRoot(dir_.string());
        previousSink_ =
            engine::setLogSink([this](const engine::LogRecord& r) { warnings_.push_back(r.text); });
        // A 64 x 64 page holding one 32 x 32 picture of one colour.
        const std::vector<std::uint8_t> rgba(64 * 64 * 4, 180);
        ASSERT_TRUE(engine::gles2::writeOpaquePng((dir_ / "page.png").string(), 64, 64, rgba));
        std::ofstream(dir_ / "atlas.txt") << "group g\npage 64 64 page.png\n"
                                             "pic 0 0 32 32 0 0 32 32 1 dot.png\n";
    }
    void TearDown() override {
        textureCache().setDecodeAhead(false);
        textureCache().clear();
        engine::setLogSink(previousSink_);
        engine::fileUtils().setAssetRoot(previousRoot_);
        std::filesystem::remove_all(dir_);
        GlFrame::TearDown();
    }
    // Draws the sprite over the middle of the frame (or only a solid quad without one).
    void draw(const engine::Sprite* sprite) {
        engine::DrawList list;
        list.addSprite(nullptr, engine::AffineTransform::translation(0, 0), {10, 10}, {});
        if (sprite) sprite->visit(list, engine::AffineTransform::identity(), 1.0f);
        render(list);
    }
    std::unique_ptr<engine::Sprite> dot() {
        auto sprite = engine::Sprite::create("dot.png");
        sprite->setPosition(384, 512);
        sprite->setScale(4);
        return sprite;
    }

    std::filesystem::path dir_;
    std::string previousRoot_;
    engine::LogSink previousSink_;
    std::vector<std::string> warnings_;
};

TEST_F(PictureLifecycle, APageIsDecodedWhenFirstDrawnAndGivesItsPixelsBackOnceUploaded) {
    auto sprite = dot();
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->contentSize(), engine::Size(32, 32));  // sized without decoding
    EXPECT_EQ(textureCache().pagesDecoded(), 0);
    EXPECT_EQ(textureCache().pixelBytes(), 0u);

    draw(sprite.get());
    EXPECT_EQ(at(384, 512).r, 180);
    EXPECT_EQ(textureCache().pagesDecoded(), 1);
    EXPECT_EQ(textureCache().pixelBytes(), 0u);  // the GL copy is what is drawn now
    draw(sprite.get());
    EXPECT_EQ(textureCache().pagesDecoded(), 1);

    // A context that lost its textures (an Android pause) draws the page again from the asset.
    renderer_.reset();
    context_.reset();
    GlFrame::SetUp();
    draw(sprite.get());
    EXPECT_EQ(at(384, 512).r, 180);
    EXPECT_EQ(textureCache().pagesDecoded(), 2);
    EXPECT_EQ(renderer_->uploadedTextures(), 1u);

    // The screen goes: the page is forgotten, and its GL copy goes with the next frame.
    sprite.reset();
    textureCache().releaseUnused();
    draw(nullptr);
    EXPECT_EQ(renderer_->uploadedTextures(), 0u);
    // Asked for again, it is a page anew, decoded again when drawn.
    auto again = dot();
    draw(again.get());
    EXPECT_EQ(at(384, 512).r, 180);
    EXPECT_EQ(textureCache().pagesDecoded(), 3);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PictureLifecycle, DecodedAheadAPageIsReadyForItsFirstFrame) {
    textureCache().setDecodeAhead(true);
    auto sprite = dot();
    ASSERT_TRUE(textureCache().loadPixels(*sprite->texture()->page));  // the worker's decode
    EXPECT_EQ(textureCache().pixelBytes(), 64u * 64 * 4);
    draw(sprite.get());
    EXPECT_EQ(at(384, 512).r, 180);
    EXPECT_EQ(textureCache().pagesDecoded(), 1);
    EXPECT_EQ(textureCache().pixelBytes(), 0u);

    // A page queued and never drawn is dropped with its screen, decode and all.
    textureCache().clear();
    auto unseen = dot();
    unseen.reset();
    textureCache().releaseUnused();
    EXPECT_EQ(textureCache().pixelBytes(), 0u);
}

// Two pages whose headers are intact and whose pixels are not (one cut short, one corrupt), each
// holding a picture that also has a file of its own: red at the lower left, blue higher right.
class BrokenPages : public PictureLifecycle {
  protected:
    void SetUp() override {
        PictureLifecycle::SetUp();
        engine::fileUtils().setAssetRoot(BELVIA_REPRODUCER_DIR "/atlas_pages");
    }
    engine::Scene* stage(engine::Scene& scene) {
        for (const auto& [file, x, y] :
             {std::tuple{"red.png", 200.0f, 300.0f}, std::tuple{"blue.png", 550.0f, 700.0f}}) {
            auto* sprite = scene.addChild(engine::Sprite::create(file));
            sprite->setPosition(x, y);
            sprite->setScale(3);
        }
        return &scene;
    }
    void expectBothFromTheirOwnFiles() {
        EXPECT_TRUE(render_test::near(at(200, 300), {220, 30, 30, 255})) << "red";
        EXPECT_TRUE(render_test::near(at(550, 700), {30, 30, 220, 255})) << "blue";
        int cut = 0, corrupt = 0;
        for (const std::string& w : warnings_) {
            cut += w.rfind("cannot use atlas page: cut_short.png", 0) == 0;
            corrupt += w.rfind("cannot use atlas page: corrupt.png", 0) == 0;
        }
        EXPECT_EQ(cut, 1);
        EXPECT_EQ(corrupt, 1);
        EXPECT_EQ(warnings_.size(), 2u);
    }
};

// Handed out on their pages, the pictures move to their own files the moment the pages fail to
// decode, on the spot or on the worker: the screen is never left blank.
TEST_F(BrokenPages, ThePicturesOfAPageThatWillNotDecodeComeFromTheirOwnFiles) {
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when drawn");
        textureCache().clear();
        warnings_.clear();
        textureCache().setDecodeAhead(ahead);
        auto scene = engine::Scene::create();
        stage(*scene);
        ASSERT_EQ(textureCache().atlasEntry("red.png")->page, "cut_short.png");
        for (int frame = 0; frame < 3; ++frame) {
            engine::DrawList list;
            scene->visit(list, engine::AffineTransform::identity(), 1.0f);
            render(list);
        }
        expectBothFromTheirOwnFiles();
        EXPECT_EQ(textureCache().get("red.png")->page->file, "red.png");
    }
}

// A scripted run draws only the frames it captures: the one in which the pages fail is drawn again
// from the pictures' own files before it is captured.
TEST_F(BrokenPages, TheCapturedFrameShowsThePicturesFromTheirOwnFiles) {
    engine::Director director;
    auto view = std::make_unique<engine::GLView>("test", engine::Size(kWidth, kHeight));
    view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    director.setOpenGLView(std::move(view));
    director.setDrawPolicy(engine::DrawPolicy::CapturesOnly);
    auto scene = engine::Scene::create();
    stage(*scene);
    director.runWithScene(std::move(scene));
    director.setRenderer(renderer_.get());
    director.mainLoop(1 / 60.0f);
    const std::string shot = (dir_ / "shot.png").string();
    bool captured = false;
    director.captureScreen([&](bool ok, const std::string&) { captured = ok; }, shot);
    director.mainLoop(0);
    ASSERT_TRUE(captured);
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const engine::PictureDecodeResult png = engine::decodePicture(bytes, "shot.png");
    ASSERT_TRUE(png.ok()) << png.error;
    pixels_.assign(png.picture->rgba.begin(), png.picture->rgba.end());
    expectBothFromTheirOwnFiles();
    director.setRenderer(nullptr);
}

TEST_F(PictureLifecycle, ABigPageGoesUpAStripAtATimeAheadOfNeedAndItsTextureIsReused) {
    // 2048 x 1024: 8 MB of pixels, more than one preparing step uploads.
    // Its top rows one grey, its bottom rows a lighter one, a picture in each: strips that went
    // up in the wrong place would show.
    auto bigPage = [&](std::uint8_t grey) {
        std::vector<std::uint8_t> rgba(2048u * 1024 * 4, grey);
        std::fill(rgba.begin() + rgba.size() / 2, rgba.end(), static_cast<std::uint8_t>(grey + 60));
        ASSERT_TRUE(engine::gles2::writeOpaquePng((dir_ / "big.png").string(), 2048, 1024, rgba));
        std::ofstream(dir_ / "atlas.txt") << "page 2048 1024 big.png\n"
                                             "pic 100 100 32 32 0 0 32 32 1 dot.png\n"
                                             "pic 100 900 32 32 0 0 32 32 1 low.png\n";
    };
    auto low = [] {
        auto sprite = engine::Sprite::create("low.png");
        sprite->setPosition(200, 200);
        sprite->setScale(4);
        return sprite;
    };
    bigPage(90);
    textureCache().setDecodeAhead(true);
    auto prepare = [&](const engine::TexturePage* page) {
        int steps = 0;
        while (!renderer_->preparePages({page}) && steps < 2000) {
            ++steps;
            if (!textureCache().pixelsReady(*page)) std::this_thread::sleep_for(1ms);
        }
        return steps;
    };
    auto sprite = dot();
    const engine::TexturePage* page = sprite->texture()->page.get();
    EXPECT_GE(prepare(page), 2);
    EXPECT_EQ(textureCache().pixelBytes(), 0u);  // up on the GPU: the pixels went
    auto lower = low();
    engine::DrawList list;
    sprite->visit(list, engine::AffineTransform::identity(), 1.0f);
    lower->visit(list, engine::AffineTransform::identity(), 1.0f);
    render(list);
    EXPECT_EQ(at(384, 512).r, 90);
    EXPECT_EQ(at(200, 200).r, 150);
    EXPECT_EQ(textureCache().pagesDecoded(), 1);  // drawing needed nothing more
    lower.reset();

    // The screen goes and another page of that size comes: it fills the texture the first left.
    sprite.reset();
    textureCache().releaseUnused();
    draw(nullptr);
    bigPage(120);
    auto next = dot();
    prepare(next->texture()->page.get());
    draw(next.get());
    EXPECT_EQ(at(384, 512).r, 120);
    EXPECT_EQ(renderer_->uploadedTextures(), 1u);
}

}  // namespace
