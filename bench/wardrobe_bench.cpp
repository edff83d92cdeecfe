// What the wardrobe screens cost: building the makeup table and the dress-up room (about 90
// buttons and 30 pictures each), and a frame with the category pulse, a list roll and a flight.
#include <benchmark/benchmark.h>

#include <memory>

#include "dressup/dress_up.h"
#include "engine/render/draw_list.h"
#include "engine/stage/director.h"
#include "makeup/make_up.h"
#include "platform/headless/headless_host.h"

namespace {

template <class Screen>
void BM_BuildScreen(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(Screen::createScene());  // the first build decodes the pictures
    for (auto _ : state) {
        auto scene = Screen::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_BuildScreen<MakeUp>)->Name("BuildMakeUp")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScreen<DressUp>)->Name("BuildDressUp")->Unit(benchmark::kMicrosecond);

// One tick and one frame's draw list while a list rolls in and an item flies.
void BM_BusyMakeUpFrame(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(MakeUp::createScene());
    host.frames(1);
    auto* screen = host.screenAs<MakeUp>();
    screen->onCategoryPressed(screen->categoryButton[1]);
    host.advance(0.6);
    engine::DrawList list;
    for (auto _ : state) {
        if (screen->flyingItem[1]->numberOfRunningActions() == 0) {
            screen->onItemPressed(
                screen->itemButton[1][1 + static_cast<int>(state.iterations() % 3)]);
        }
        host.director().tick(1);
        list.clear();
        host.director().buildFrame(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_BusyMakeUpFrame)->Name("BusyMakeUpFrame")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
