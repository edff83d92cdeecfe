// What the headless host costs: a frame of a busy screen with the recording renderer (what every
// screen test pays per frame), the same frame drawn offscreen with GLES2, and a tree dump.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/scene.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/tree_dump.h"
#ifdef BELVIA_BENCH_GL
#include "platform/headless/offscreen_renderer.h"
#endif

namespace {

// A scene of `count` small sprites of one picture, each turning forever.
std::unique_ptr<engine::Scene> busyScene(int count) {
    engine::textureCache().add("bench_dot.png", 16, 16,
                               std::vector<std::uint8_t>(16 * 16 * 4, 200));
    auto scene = engine::Scene::create();
    for (int i = 0; i < count; ++i) {
        auto sprite = engine::Sprite::create("bench_dot.png");
        sprite->setPosition(static_cast<float>(i % 40) * 19.0f, static_cast<float>(i / 40) * 40.0f);
        sprite->runAction(engine::repeatForever(engine::rotateBy(1.0f, 360.0f)));
        scene->addChild(std::move(sprite));
    }
    return scene;
}

void BM_FrameRecording(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(busyScene(static_cast<int>(state.range(0))));
    for (auto _ : state) host.frames(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameRecording)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DumpTree(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(busyScene(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(headless::dumpTree(*host.scene()));
}
BENCHMARK(BM_DumpTree)->Arg(1000)->Unit(benchmark::kMicrosecond);

#ifdef BELVIA_BENCH_GL
void BM_FrameOffscreen(benchmark::State& state) {
    std::string why;
    auto renderer = headless::OffscreenRenderer::create({768, 1024}, &why);
    if (!renderer) {
        state.SkipWithError(why.c_str());
        return;
    }
    headless::HeadlessHost host({.renderer = renderer.get()});
    host.runScene(busyScene(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        host.frames(1);
        // Reading back waits for the GPU, so the frame's real cost is measured.
        benchmark::DoNotOptimize(renderer->readPixels());
    }
}
BENCHMARK(BM_FrameOffscreen)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
