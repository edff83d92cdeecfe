// The atlas manifest and how a picture name resolves through it: sizes, kept parts, texture
// coordinates, and what happens with bad lines, a broken page or atlases switched off.
#include "engine/pictures/atlas_manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/render/gles2/frame_capture.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"

namespace {

using engine::parseAtlasManifest;

// A pic line reads X Y W H, then the offset OX OY, the full size FW FH, the opaque flag, and the
// rest of the line as the name. So "2 3 10 8 1 4 12 20 0" is a 10 x 8 part at (2, 3) of the page,
// sitting 1 right and 4 down in a 12 x 20 picture.
TEST(AtlasManifest, PicturesTakeTheirGroupAndPageAndNamesKeepTheirSpaces) {
    const auto m = parseAtlasManifest(
        "# made by hand\n"
        "group menus\n"
        "page 64 32 atlas-menus-0.png\n"
        "pic 2 3 10 8 1 4 12 20 0 selection frame_1.png\n"
        "page 16 16 atlas-menus-1.png\n"
        "pic 0 0 16 16 0 0 16 16 1 bg.png\r\n");
    // The comment line at the top must not count as a problem, nor must the carriage return that
    // ends the last line.
    EXPECT_TRUE(m.problems.empty());
    ASSERT_EQ(m.pictures.size(), 2u);
    // The name is the map key, so at() throws and fails the test if the space in it had split the
    // name.
    const engine::AtlasEntry& frame = m.pictures.at("selection frame_1.png");
    EXPECT_EQ(frame.group, "menus");
    EXPECT_EQ(frame.page, "atlas-menus-0.png");
    EXPECT_EQ(frame.pageWidth, 64);
    EXPECT_EQ(frame.x, 2);
    EXPECT_EQ(frame.offsetY, 4);
    EXPECT_EQ(frame.fullHeight, 20);
    EXPECT_FALSE(frame.opaque);
    // A picture belongs to the nearest page line above it, while the group carries on over both
    // pages. This lookup also shows that the trailing carriage return was stripped from the key.
    EXPECT_EQ(m.pictures.at("bg.png").page, "atlas-menus-1.png");
    EXPECT_TRUE(m.pictures.at("bg.png").opaque);
}

// A cut line gives four x, y pairs of lengths in pixels, one pair per corner, and names a picture
// that a pic line has already placed. The pairs are checked first as parsed, then as the fractions
// that the texture's region keeps.
TEST(AtlasManifest, CutCornersBecomeTheRegionsOutline) {
    const auto m = parseAtlasManifest(
        "group spa\n"
        "page 256 128 atlas-spa-0.png\n"
        "pic 0 0 200 100 0 0 200 100 0 round thing.png\n"
        "cut 40 20 0 0 100 50 20 10 round thing.png\n");
    EXPECT_TRUE(m.problems.empty());
    const engine::AtlasEntry& e = m.pictures.at("round thing.png");
    EXPECT_EQ(e.cuts, (std::array<int, 8>{40, 20, 0, 0, 100, 50, 20, 10}));
    engine::Texture texture;
    // place() is handed the kept rectangle and its offset but not the full size, so width and
    // height are filled in by hand before the call.
    texture.width = 200;
    texture.height = 100;
    texture.place(e.x, e.y, e.width, e.height, e.offsetX, e.offsetY);
    texture.cutCorners(e.cuts);
    const auto& cuts = texture.region.cuts;  // fractions of the kept part; half of x times y each
    // The kept part is 200 x 100, so the first pair gives 40 / 200 = 0.2 across and 20 / 100 = 0.2
    // up. The third gives 50 / 100 = 0.5 and the fourth 20 / 200 = 0.1.
    EXPECT_FLOAT_EQ(cuts[0].x, 0.2f);
    EXPECT_FLOAT_EQ(cuts[0].y, 0.2f);
    EXPECT_FLOAT_EQ(cuts[1].x, 0.0f);
    EXPECT_FLOAT_EQ(cuts[2].y, 0.5f);
    EXPECT_FLOAT_EQ(cuts[3].x, 0.1f);
    // The triangles cut away cover half of 40 x 20, of 100 x 50 and of 20 x 10, which is 400, 2500
    // and 100 pixels. Out of 20000 that is a share of 0.15.
    EXPECT_FLOAT_EQ(texture.region.cutShare, (400 + 2500 + 100) / 20000.0f);
}

// A cut that cannot be used is named and the picture stays, drawn whole.
TEST(AtlasManifest, BadCutsAreNamedAndThePictureIsDrawnWhole) {
    struct Case {
        const char* cut;
        const char* says;
    };
    // The picture is 8 x 8, so a single length may be 0 to 8, and two cuts that share an edge may
    // not add up to more than that edge: 5 + 4 = 9 is refused although both lengths are in range.
    const Case cases[] = {
        {"cut 1 1 0 0 0 0 0 0 nobody.png", "which no pic line placed"},
        {"cut 5 1 4 1 0 0 0 0 c.png", "two cuts overlap"},  // the bottom edge cut twice over
        {"cut 1 -1 0 0 0 0 0 0 c.png", "not a length from 0 to 8"},
        {"cut 9 1 0 0 0 0 0 0 c.png", "not a length from 0 to 8"},
        {"cut 1 1 1 c.png", "eight lengths"},
    };
    for (const Case& c : cases) {
        const auto m = parseAtlasManifest(
            std::string("page 64 64 a.png\npic 0 0 8 8 0 0 8 8 0 c.png\n") + c.cut + "\n");
        // An assertion that stops the test, because the next line reads problems[0].
        ASSERT_EQ(m.problems.size(), 1u) << c.cut;
        EXPECT_NE(m.problems[0].find(c.says), std::string::npos) << m.problems[0];
        ASSERT_EQ(m.pictures.count("c.png"), 1u) << c.cut;
        // Eight zeros mean that no corner is cut. A refused cut must leave none of its lengths
        // behind in the entry.
        EXPECT_EQ(m.pictures.at("c.png").cuts, (std::array<int, 8>{})) << c.cut;
    }
}

// Reads the file in binary so that its line endings reach the parser untouched. A file that cannot
// be opened yields an empty string, which the caller has to check for, since an empty manifest
// would otherwise look like a parser fault.
std::string reproducer(const std::string& name) {
    std::ifstream in(std::string(BELVIA_REPRODUCER_DIR) + "/atlas/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each broken manifest of a packager's or a modder's: its bad lines are named with what becomes of
// them, the pictures they would have placed are left out (they load from their own files), and
// the good page after them still counts.
TEST(AtlasManifest, BadLinesAreNamedAndLeaveTheirPicturesToTheirOwnFiles) {
    struct Case {
        const char* file;
        // Compared as a whole list, so the wording, the number and the order of the messages are
        // all part of what is tested.
        std::vector<std::string> problems;
        std::vector<std::string> kept;  // besides good.png
    };
    // Positions and offsets run from 0 to 4095, and full sizes from 1 to 4096. A name placed twice
    // loses both placements, while a page repeated at another size loses just the pictures under
    // its second line, so Setting_1.png stays. In the last case the part at 60 is 8 wide and would
    // end at 68 on a page of 64.
    const Case cases[] = {
        {"x_at_int_max.txt",
         {"line 3: picture \"Play_button.png\": X '2147483647' is not a whole number from 0 to "
          "4095; it loads from its own file"}},
        {"offset_past_int_max.txt",
         {"line 3: picture \"Play_button.png\": OX '2147483647' is not a whole number from 0 "
          "to 4095; it loads from its own file"}},
        {"full_size_two_billion.txt",
         {"line 3: picture \"Title.png\": FW '2000000000' is not a whole number from 1 to "
          "4096; it loads from its own file"}},
        {"name_twice.txt",
         {"line 6: picture \"Play_button.png\" is placed twice (first on line 4); it loads "
          "from its own file"},
         {"MN_BG_Ipad.png"}},
        {"page_twice_at_another_size.txt",
         {"line 4: page \"atlas-menus-0.png\" comes twice (first on line 2); the pictures "
          "under this line load from their own files"},
         {"Setting_1.png"}},
        {"page_past_the_picture_limit.txt",
         {"line 2: page \"atlas-menus-0.png\" is '99999' x '64', not a size from 1 to 4096 "
          "pixels a side; the pictures under it load from their own files"}},
        {"page_outside_the_assets.txt",
         {"line 2: page \"../../outside.png\" is not a file of the asset folder; the pictures "
          "under it load from their own files"}},
        {"negative_opaque_two_and_spill.txt",
         {"line 3: picture \"Title.png\": X '-8' is not a whole number from 0 to 4095; it "
          "loads from its own file",
          "line 4: picture \"Title.png\": OPAQUE '2' is not a whole number from 0 to 1; it "
          "loads from its own file",
          "line 5: picture \"Title.png\": its part at 60,0 of 8 x 8 runs out of its 64 x 64 "
          "page; it loads from its own file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = reproducer(c.file);
        ASSERT_FALSE(text.empty());
        const auto m = parseAtlasManifest(text);
        EXPECT_EQ(m.problems, c.problems);
        std::vector<std::string> kept = c.kept;
        kept.push_back("good.png");
        std::vector<std::string> names;
        // Both lists are sorted before they are compared, so the result does not hang on the order
        // in which the map is walked.
        for (const auto& [name, entry] : m.pictures) names.push_back(name);
        std::sort(names.begin(), names.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(names, kept);
    }
}

TEST(AtlasManifest, LinesThatDoNotReadAreNamed) {
    // Each expected text is the start of the message and includes the line number. In the
    // outside.png case the part fits its page but not its own full size: offset 4 plus width 8 is
    // 12, past 8.
    const std::pair<const char*, const char*> cases[] = {
        {"pic 0 0 4 4 0 0 4 4 0 early.png", "line 1: picture \"early.png\" comes before any page"},
        {"page 64 x atlas.png", "line 1: page \"atlas.png\" is '64' x 'x', not a size"},
        {"page 64 64", "line 1: a page needs a width, a height and a file"},
        {"page 64 64 a.png\npic 0 0 8 8 4 0 8 8 0 outside.png",
         "line 2: picture \"outside.png\": its part at 4,0 of 8 x 8 runs out of its full size "
         "8 x 8"},
        {"page 64 64 a.png\npic 0 0 8 8 0 0 8 8 0", "line 2: a picture needs X Y W H"},
        {"page 64 64 a.png\npic 0 0 8 8 0 0 8 8 0x1 hex.png",
         "line 2: picture \"hex.png\": OPAQUE '0x1' is not a whole number"},
        {"frame 1 2 3", "line 1: unknown line kind 'frame'"},
    };
    for (const auto& [text, says] : cases) {
        // The bad text has no newline at its end, so the good page is joined on with one. Finding
        // good.png afterwards shows that parsing goes on past the bad line.
        const auto m = parseAtlasManifest(std::string(text) +
                                          "\npage 8 8 ok.png\npic 0 0 8 8 0 0 8 8 1 good.png\n");
        ASSERT_EQ(m.problems.size(), 1u) << text;
        // rfind with position 0 can match only at the very start, which makes this a starts-with
        // check.
        EXPECT_EQ(m.problems[0].rfind(says, 0), 0u) << m.problems[0];
        EXPECT_EQ(m.pictures.count("good.png"), 1u) << text;
    }
}

// An asset folder of our own with a hand-made page and manifest.
class AtlasFolder : public ::testing::Test {
  protected:
    // Points the shared file utilities and log at this test. The old root and sink are kept
    // because both outlive the fixture and TearDown has to put them back.
    void SetUp() override {
        // The test's own name is part of the folder name, so two tests of this fixture do not
        // write into the same folder.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("belvia_atlas_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        previousRoot_ = engine::fileUtils().assetRoot();
        engine::fileUtils().setAssetRoot(dir_.string());
        // The sink captures this, so it must be replaced before the fixture is destroyed, or a
        // later log line would write into a dead vector.
        previousSink_ =
            engine::setLogSink([this](const engine::LogRecord& r) { warnings_.push_back(r.text); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        engine::fileUtils().setAssetRoot(previousRoot_);
        // The texture cache is shared by the tests in the process. Without clearing it, a later
        // test could be given a picture of the same name that was read from this folder.
        engine::textureCache().clear();
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the caller goes on to load the file.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // An opaque PNG of one colour.
    void writePng(const std::string& name, int width, int height) {
        const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
        // A failed assertion here returns from writePng alone. The test is marked as failed but
        // carries on in its body.
        ASSERT_TRUE(engine::gles2::writeOpaquePng((dir_ / name).string(), width, height, rgba));
    }

    std::filesystem::path dir_;
    std::string previousRoot_;
    engine::LogSink previousSink_;
    // Takes the text of every record that reaches the sink, whatever its level, so an empty list
    // means that nothing was logged while the fixture's sink was in place.
    std::vector<std::string> warnings_;
};

TEST_F(AtlasFolder, APictureOnAPageKeepsItsFullSizeAndDrawsOnlyItsKeptPart) {
    writePng("page.png", 1, 1);
    write("atlas.txt", "group g\npage 1 1 page.png\npic 0 0 1 1 3 1 4 2 0 dot.png\n");
    // There is no dot.png in the folder, so a texture can come only from the page. The pic line
    // puts its single pixel at offset (3, 1) of a 4 x 2 picture.
    auto sprite = engine::Sprite::create("dot.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->contentSize(), engine::Size(4, 2));  // the whole picture, not the page
    EXPECT_EQ(sprite->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    const engine::TextureRegion& f = sprite->texture()->region;
    // The kept pixel is the picture's bottom-right one (column 3 of 4, row 1 of 2 from the top):
    // in quad terms x 0.75..1 and, y up, 0..0.5.
    EXPECT_FLOAT_EQ(f.left, 0.75f);
    EXPECT_FLOAT_EQ(f.right, 1.0f);
    EXPECT_FLOAT_EQ(f.bottom, 0.0f);
    EXPECT_FLOAT_EQ(f.top, 0.5f);
    EXPECT_EQ(sprite->texture()->page->file, "page.png");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(AtlasFolder, ABrokenPageIsReportedOnceAndItsPicturesLoadFromTheirOwnFiles) {
    write("page.png", "not a picture");
    writePng("a.png", 1, 1);
    write("atlas.txt",
          "page 8 8 page.png\npic 0 0 1 1 0 0 1 1 1 a.png\npic 1 0 1 1 0 0 1 1 1 b.png\n");
    // Both pictures are placed on the same undecodable page, so the second sprite meets a page
    // that has already failed. That is what the count of one page warning below checks.
    auto a = engine::Sprite::create("a.png");
    auto b = engine::Sprite::create("b.png");  // neither on a page nor a file of its own
    ASSERT_NE(a->texture(), nullptr);
    EXPECT_EQ(a->texture()->page->file, "a.png");
    int pageWarnings = 0, bMissing = 0;
    for (const std::string& w : warnings_) {
        // The comparison adds 0 or 1, so this counts the log lines that name the page.
        pageWarnings += w.find("page.png") != std::string::npos;
        bMissing += w.find("missing picture \"b.png\"") != std::string::npos;
    }
    EXPECT_EQ(pageWarnings, 1);
    EXPECT_EQ(bMissing, 1);
}

TEST_F(AtlasFolder, APictureOfARefusedLineLoadsFromItsOwnFileAndTheLogSaysWhy) {
    // The file sizes are chosen to tell the sources apart: twice.png is 3 x 3 as a file but 2 x 2
    // in the manifest, so a content size of 3 x 3 can come only from the file.
    writePng("page.png", 4, 4);
    writePng("twice.png", 3, 3);
    writePng("kept.png", 2, 2);
    write("atlas.txt",
          "group g\npage 4 4 page.png\npic 0 0 2 2 0 0 2 2 1 twice.png\n"
          "pic 2 2 2 2 0 0 2 2 1 twice.png\npic 2 0 2 2 0 0 2 2 1 kept.png\n");
    auto twice = engine::Sprite::create("twice.png");
    auto kept = engine::Sprite::create("kept.png");
    EXPECT_EQ(twice->texture()->page->file, "twice.png");
    EXPECT_EQ(twice->contentSize(), engine::Size(3, 3));
    EXPECT_EQ(kept->texture()->page->file, "page.png");
    // Two sprites are created but the refused line is logged once, with the manifest's name put in
    // front of the parser's message.
    EXPECT_EQ(warnings_, (std::vector<std::string>{
                             "atlas.txt line 4: picture \"twice.png\" is placed twice (first on "
                             "line 3); it loads from its own file"}));
}

TEST_F(AtlasFolder, SwitchedOffOrNoManifestEveryPictureIsItsOwnPage) {
    writePng("page.png", 1, 1);
    writePng("dot.png", 1, 1);
    write("atlas.txt", "page 1 1 page.png\npic 0 0 1 1 0 0 1 1 1 dot.png\n");
    // The same name is asked for with atlases off and then on. The two answers must differ, so the
    // texture handed out first may not be reused for the second call.
    engine::textureCache().useAtlases(false);
    auto own = engine::textureCache().get("dot.png");
    // Also leaves the shared cache with atlases on for the tests that follow.
    engine::textureCache().useAtlases(true);
    auto packed = engine::textureCache().get("dot.png");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(own->page->file, "dot.png");
    EXPECT_TRUE(own->opaque());
    EXPECT_EQ(packed->page->file, "page.png");
    std::filesystem::remove(dir_ / "atlas.txt");
    engine::fileUtils().setAssetRoot(dir_.string());  // a fresh source: the manifest is read again
    EXPECT_EQ(engine::textureCache().get("dot.png")->page->file, "dot.png");
    EXPECT_TRUE(warnings_.empty());
}

}  // namespace

// A renderer whose pages get onto the GPU only after three preparing steps each.
class ThreeStepUploads : public engine::RecordingRenderer {
  public:
    // Takes one step for each listed page and reports true once all of them have had three. Two
    // pages passed together are therefore ready on the third call, not the sixth.
    bool preparePages(const std::vector<const engine::TexturePage*>& pages) override {
        bool ready = true;
        // The increment stands to the left of the && so that it runs even when an earlier page is
        // not ready. With the operands swapped, short-circuiting would hold back the later pages.
        for (const engine::TexturePage* page : pages) ready = ++steps_[page] >= 3 && ready;
        return ready;
    }

  private:
    // A page seen for the first time starts at 0. The counts belong to the renderer, so a new
    // renderer starts every page afresh.
    std::map<const engine::TexturePage*, int> steps_;
};

// Pages got ready while a button's pulse plays (prepareAhead) let the slide begin at once.
TEST_F(AtlasFolder, PagesReadiedAheadOfASceneChangeLetItsSlideBeginAtOnce) {
    for (const char* page : {"here.png", "next-0.png", "next-1.png"}) writePng(page, 2, 2);
    write("atlas.txt",
          "group here\npage 2 2 here.png\npic 0 0 2 2 0 0 2 2 1 a.png\n"
          "group next\npage 2 2 next-0.png\npic 0 0 2 2 0 0 2 2 1 b.png\n"
          "page 2 2 next-1.png\npic 0 0 2 2 0 0 2 2 1 c.png\n");
    // Pages are found by group name, and an unknown group gives an empty list rather than an
    // error.
    EXPECT_EQ(engine::textureCache().pagesOf("next").size(), 2u);
    EXPECT_TRUE(engine::textureCache().pagesOf("elsewhere").empty());
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "got ready ahead" : "not got ready");
        // Drops the textures of the previous pass so that both passes start with nothing loaded.
        engine::textureCache().clear();
        engine::Director director;
        director.setOpenGLView(std::make_unique<engine::GLView>("test", engine::Size(768, 1024)));
        ThreeStepUploads renderer;
        director.setRenderer(&renderer);
        engine::textureCache().setDecodeAhead(true);
        auto first = engine::Scene::create();
        first->addChild(engine::Sprite::create("a.png"))->setPosition(100, 100);
        director.runWithScene(std::move(first));
        // Names the group of the coming scene before that scene exists, so its pages take their
        // steps during the 24 frames below.
        if (ahead) director.prepareAhead({"next"});
        for (int i = 0; i < 24; ++i) director.mainLoop(1 / 60.0f);  // the 0.4 s pulse

        auto second = engine::Scene::create();
        second->addChild(engine::Sprite::create("b.png"))->setPosition(100, 100);
        second->addChild(engine::Sprite::create("c.png"))->setPosition(300, 300);
        director.replaceScene(std::move(second), engine::Transition::SlideInFromBottom, 0.5f);
        int held = 0;
        // The cap of 100 frames turns a slide that is held forever into a failed count instead of
        // a test that hangs.
        while (director.isHoldingSlide() && held < 100) {
            director.mainLoop(1 / 60.0f);
            ++held;
        }
        // Without the head start the two pages need three frames of steps before the slide is let
        // go. With it the steps were taken during the pulse, so the first frame finds them ready.
        EXPECT_EQ(held, ahead ? 1 : 3);
        // Decoding ahead is a setting of the shared cache, so it is switched off again for later
        // tests.
        engine::textureCache().setDecodeAhead(false);
        // The renderer is declared after the director and so is destroyed first. The director must
        // let go of its pointer before that happens.
        director.setRenderer(nullptr);
    }
}
