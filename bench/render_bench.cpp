// Render benchmarks: a 768x1024 frame of 300 sprites over 5 pictures drawn offscreen by the GLES2
// renderer (frame time, draw calls), and the CPU cost of the traversal and batch building alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/gles2/offscreen_context.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"

namespace {

constexpr int kSprites = 300;
// 300 divides evenly by 5, so each picture gets 60 of the sprites in either order, and the grouped
// and interleaved runs differ in sequence, not in content.
constexpr int kPictures = 5;
constexpr int kWidth = 768, kHeight = 1024;

// Five soft-edged pictures of different sizes, like the game's buttons and thumbnails.
std::vector<std::string> makePictures() {
    std::vector<std::string> names;
    for (int p = 0; p < kPictures; ++p) {
        // Sides run 48, 80, 112, 144 and 176 pixels; the background's scale in Stage relies on
        // picture 0 being 48.
        const int size = 48 + 32 * p;
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Distance in pixels to the nearest border. Alpha grows by 32 per pixel: 0 on the
                // border, 224 at distance 7, and capped at 255 from distance 8 inwards.
                const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(50 * p), 128, 200,
                                         static_cast<std::uint8_t>(std::min(255, edge * 32))});
            }
        }
        names.push_back("bench_picture_" + std::to_string(p) + ".png");
        engine::textureCache().add(names.back(), size, size, std::move(rgba));
    }
    return names;
}

// A stage with a full-screen background and 300 sprites. Grouped: the pictures come in runs, as
// a screen built item by item mostly adds them; interleaved: every sprite changes picture.
struct Stage {
    engine::Director director;
    explicit Stage(bool grouped) {
        auto view = std::make_unique<engine::GLView>("bench", engine::Size(kWidth, kHeight));
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        director.setOpenGLView(std::move(view));
        // The pictures go into the texture cache before any sprite is created, because sprites ask
        // for them by name.
        const std::vector<std::string> pictures = makePictures();
        // The fixed seed, with the same draws made whichever order is chosen, gives both variants
        // the same positions, turns and scales, so their timings can be compared.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 768), y(0, 1024), turn(0, 360),
            scale(0.5f, 1.5f);
        auto scene = engine::Scene::create();
        auto background = engine::Sprite::create(pictures[0]);
        background->setAnchorPoint(engine::Vec2(0, 0));
        // Stretches the 48-pixel picture 0 by 16 across and about 21.3 up; with the anchor at the
        // corner it covers 768x1024 from the origin.
        background->setScale(768.0f / 48, 1024.0f / 48);
        scene->addChild(std::move(background));
        for (int i = 0; i < kSprites; ++i) {
            // Grouped, i * 5 / 300 gives picture 0 for sprites 0 to 59, 1 for 60 to 119, up to 4
            // for 299; the multiplication must come first, or integer division would give 0
            // throughout. Interleaved, i % 5 cycles 0, 1, 2, 3, 4, 0.
            const int picture = grouped ? i * kPictures / kSprites : i % kPictures;
            auto sprite = engine::Sprite::create(pictures[static_cast<std::size_t>(picture)]);
            sprite->setPosition(x(random), y(random));
            sprite->setRotation(turn(random));
            sprite->setScale(scale(random));
            sprite->setOpacity(200);
            scene->addChild(std::move(sprite));
        }
        director.runWithScene(std::move(scene));
    }
};

void BM_TraversalAndBatching(benchmark::State& state) {
    Stage stage(state.range(0) != 0);
    engine::DrawList list;
    for (auto _ : state) {
        list.clear();
        stage.director.buildFrame(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Read from the list the last iteration left, so these are figures for one frame, not totals
    // over the run.
    state.counters["quads"] = static_cast<double>(list.quadCount());
    state.counters["draw_calls"] = static_cast<double>(list.drawCallCount());
}
BENCHMARK(BM_TraversalAndBatching)
    ->ArgName("grouped")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_OffscreenFrame(benchmark::State& state) {
    auto context = engine::OffscreenContext::create(kWidth, kHeight);
    // Without a context there is nothing to draw into, so the benchmark reports an error and
    // returns before reaching its timing loop.
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    auto renderer = engine::Gles2Renderer::create();
    renderer->setTarget(context->framebuffer(), kWidth, kHeight);
    Stage stage(state.range(0) != 0);
    engine::DrawList list;
    for (auto _ : state) {
        list.clear();
        stage.director.buildFrame(list);
        renderer->drawFrame(list, {768, 1024});
        renderer->finish();  // the frame is done only when the (threaded) rasteriser is
    }
    state.counters["draw_calls"] = renderer->lastDrawCalls();
    // kIsRate divides the iteration count by the elapsed time, which UseRealTime makes wall time:
    // 120 frames in 2 seconds show as 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Releases the renderer while the context it draws through still exists, and before the stage
    // is destroyed.
    renderer.reset();
}
BENCHMARK(BM_OffscreenFrame)
    ->ArgName("grouped")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One grouped frame is drawn before the loop, so the iterations time repeated reads of that same
// picture, without traversal or drawing calls.
void BM_FrameReadBack(benchmark::State& state) {
    auto context = engine::OffscreenContext::create(kWidth, kHeight);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    auto renderer = engine::Gles2Renderer::create();
    renderer->setTarget(context->framebuffer(), kWidth, kHeight);
    Stage stage(true);
    engine::DrawList list;
    stage.director.buildFrame(list);
    renderer->drawFrame(list, {768, 1024});
    for (auto _ : state) benchmark::DoNotOptimize(renderer->readPixels().data());
    renderer.reset();
}
BENCHMARK(BM_FrameReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
