// Base services: seeded randomness, the log, asset and writable folders, draw-list batching.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app/application.h"
#include "engine/base/file_utils.h"
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "tree_test_support.h"

using namespace engine;

// Checks services that need no stage: repeatable random draws, log formatting, file lookup, the
// batching of quads and the current application. The tests share no fixture and build the objects
// they examine, but the random seed, the log sink and the application instance are state of the
// whole process. Several checks depend on order, such as seeding before drawing, or reading a file
// before a reader takes the folder's place.
TEST(RandomSource, SeededDrawsRepeatAndCoverBothEnds) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextInt(1, 20), b.nextInt(1, 20));
    seedRandom(7);
    const float first = randomReal(0.1f, 1.1f);
    seedRandom(7);
    EXPECT_EQ(randomReal(0.1f, 1.1f), first);

    std::set<int> ints;
    Random r(1);
    // With three possible values, 2000 draws leave practically no chance of missing one, and the
    // fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.nextInt(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        ints.insert(v);
    }
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(r.nextInt(5, 5), 5);
    const int swapped = r.nextInt(3, 1);  // reversed bounds are read as the same range
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);

    bool low = false, high = false;
    // Hitting one exact float is rare, hence up to four million draws; the loop leaves as soon as
    // both ends have been seen.
    for (int i = 0; i < 4'000'000 && !(low && high); ++i) {
        const float v = r.nextReal(0.1f, 1.1f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 1.1f);
        low |= v == 0.1f;
        high |= v == 1.1f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST(Log, FormatsPrintfStyleIntoTheSinkWithTagsAndPriorities) {
    tree_test::LogRecorder log;
    // The engine:: prefix is needed because the local recorder named log hides the function.
    engine::log("Width : %f , Height : %f", 768.0, 1024.0);
    logTagged(LogPriority::Debug, "main", "hook %d\n", 1);
    logEngineWarning("missing picture \"%s\"", "x.png");
    ASSERT_EQ(log.records().size(), 3u);
    EXPECT_EQ(log.records()[0].text, "Width : 768.000000 , Height : 1024.000000");
    EXPECT_EQ(log.records()[0].tag, "");
    EXPECT_EQ(log.records()[0].priority, LogPriority::Info);
    EXPECT_EQ(log.records()[1].text, "hook 1");  // trailing newline dropped
    EXPECT_EQ(log.records()[1].tag, "main");
    EXPECT_EQ(log.records()[1].priority, LogPriority::Debug);
    EXPECT_EQ(log.records()[2].tag, "engine");
    EXPECT_EQ(log.records()[2].priority, LogPriority::Warning);
    // A message of 5000 characters must arrive whole, so formatting may not cut it at the size of
    // some fixed buffer.
    const std::string longText(5000, 'x');
    engine::log("%s", longText.c_str());
    EXPECT_EQ(log.records().back().text, longText);
}

TEST(Files, AssetsFromAFolderOrAReaderAndAWritableFolderEndingInASlash) {
    FileUtils files;
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("belvia_tree_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // they are read back.
    std::ofstream(folder / "a.txt") << "abc";
    files.setAssetRoot(folder.string() + "/");
    ASSERT_TRUE(files.readAsset("a.txt").has_value());
    EXPECT_EQ(*files.readAsset("a.txt"), (Bytes{'a', 'b', 'c'}));
    EXPECT_TRUE(files.assetExists("a.txt"));
    EXPECT_FALSE(files.readAsset("b.txt").has_value());
    EXPECT_FALSE(files.readAsset("").has_value());
    // Installing a reader changes the generation, so code that kept the earlier number can tell
    // that the source of assets is a different one.
    const auto before = files.generation();
    files.setAssetReader([](const std::string& name) -> std::optional<Bytes> {
        if (name == "packed.bin") return Bytes{1, 2};
        return std::nullopt;
    });
    EXPECT_NE(files.generation(), before);
    EXPECT_EQ(*files.readAsset("packed.bin"), (Bytes{1, 2}));
    // The file still lies in the folder, but the reader has replaced the folder as the source and
    // does not know this name.
    EXPECT_FALSE(files.assetExists("a.txt"));
    std::filesystem::remove_all(folder);

    EXPECT_EQ(files.writablePath(), "./");
    files.setWritablePath("/data/app");
    EXPECT_EQ(files.writablePath(), "/data/app/");
    files.setWritablePath("/data/app/");
    EXPECT_EQ(files.writablePath() + "Image_Save.png", "/data/app/Image_Save.png");
}

TEST(DrawListBatches, SamePageAndBlendMergeClipsSplitAndNest) {
    Texture a, b;
    // Two separate pages are what keeps a and b from merging; neighbouring quads share a draw call
    // while page, blend mode and clip stay the same.
    a.page = std::make_shared<TexturePage>();
    b.page = std::make_shared<TexturePage>();
    a.width = a.height = b.width = b.height = 1;
    a.placeWhole();
    b.placeWhole();
    DrawList list;
    const auto t = AffineTransform::translation(10, 20);
    list.addSprite(&a.region, t, {4, 2}, {});
    list.addSprite(&a.region, t, {4, 2}, {});
    list.addSprite(&a.region, t, {4, 2}, {}, BlendMode::Additive);
    list.addSprite(&b.region, t, {4, 2}, {});
    list.pushClip({0, 0, 100, 100});
    list.pushClip({5, 15, 100, 100});
    // The overlap of both clips: x from 5 to 100 and y from 15 to 100, which is 95 x 85.
    EXPECT_EQ(*list.currentClip(), Rect(5, 15, 95, 85));
    list.addSprite(&b.region, t, {4, 2}, {});
    list.popClip();
    list.popClip();
    list.popClip();  // one too many: ignored
    EXPECT_EQ(list.currentClip(), nullptr);
    list.addSprite(&b.region, t, {4, 2}, {});

    EXPECT_EQ(list.quadCount(), 6u);
    EXPECT_EQ(list.drawCallCount(), 5u);  // a a | a+ | b | clip b | b
    const auto& batches = list.batches();
    EXPECT_EQ(batches[0].quadCount, 2u);
    EXPECT_EQ(batches[3].kind, DrawBatch::Kind::PushClip);
    EXPECT_EQ(batches[4].clip, Rect(5, 15, 95, 85));  // the nested clip, intersected
    // Corners: bottom-left, bottom-right, top-right, top-left; v = 0 on the top row.
    const Vertex& bl = list.vertices()[0];
    const Vertex& tr = list.vertices()[2];
    EXPECT_EQ(Vec2(bl.x, bl.y), Vec2(10, 20));
    EXPECT_EQ(Vec2(tr.x, tr.y), Vec2(14, 22));
    EXPECT_EQ(bl.v, 1);
    EXPECT_EQ(tr.v, 0);

    list.clear();
    list.setOffset({0, -100});
    list.addSprite(&a.region, t, {4, 2}, {});
    list.pushClip({0, 0, 10, 10});
    // The offset shifts what is added after it: 20 - 100 = -80 for the sprite, and the clip below
    // moves by the same 100.
    EXPECT_EQ(list.vertices()[0].y, -80);
    EXPECT_EQ(*list.currentClip(), Rect(0, -100, 10, 10));
}

TEST(ApplicationInstance, IsTheNewestLiveOne) {
    struct App : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    };
    EXPECT_EQ(Application::instance(), nullptr);
    {
        App first;
        {
            App second;
            EXPECT_EQ(Application::instance(), &second);
        }
        // When the newer application ends, the older one is current again; the place is not left
        // empty.
        EXPECT_EQ(Application::instance(), &first);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}
