// What the spa costs: building the screen, one busy frame (bobbing drops, the blink, a shower
// spraying) and the heaviest move event (a towel over the face testing all fourteen drops).
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/stage/director.h"
#include "platform/headless/headless_host.h"
#include "spa/spa.h"

namespace {

void BM_BuildSpa(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(Spa::createScene());  // the first build decodes the pictures
    for (auto _ : state) {
        auto scene = Spa::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_BuildSpa)->Name("BuildSpa")->Unit(benchmark::kMicrosecond);

// A tick and a frame's draw list while the shower sprays over the face.
void BM_SpaShowerFrame(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(Spa::createScene());
    host.frames(1);
    auto* spa = host.screenAs<Spa>();
    const engine::Vec2 tray = headless::HeadlessHost::worldCentre(spa->trayItem[2][0]);
    host.touchDown(tray.x, tray.y);
    host.touchMove(200, 100);  // off the face, so the rinse never ends
    engine::DrawList list;
    for (auto _ : state) {
        host.director().tick(1);
        list.clear();
        host.director().buildFrame(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_SpaShowerFrame)->Name("SpaShowerFrame")->Unit(benchmark::kMicrosecond);

// One move of a towel over the face, each drop kept visible so every move tests all fourteen.
void BM_SpaTowelMove(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(Spa::createScene());
    host.frames(1);
    auto* spa = host.screenAs<Spa>();
    spa->trayItem[3][0]->setOpacity(255);
    const engine::Vec2 tray = headless::HeadlessHost::worldCentre(spa->trayItem[3][0]);
    host.touchDown(tray.x, tray.y);
    for (auto _ : state) {
        for (int i = 1; i <= Spa::kDropCount; ++i) spa->waterDrop[i]->setOpacity(255);
        host.touchMove(394, 520);
    }
}
BENCHMARK(BM_SpaTowelMove)->Name("SpaTowelMove")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
