// What the menus cost: building the title screen, the chooser and a settings panel, the launch
// itself (start-up to the first frame), and a chooser frame with its pulse running.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/actions/action.h"
#include "engine/render/draw_list.h"
#include "platform/headless/headless_host.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "screens/setting_panel.h"
#include "shared/shared_state.h"

namespace {

template <class Screen>
void BM_BuildMenu(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(Screen::createScene());  // the first build decodes the pictures
    for (auto _ : state) {
        auto scene = Screen::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_BuildMenu<MainScreen>)->Name("BuildTitle")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildMenu<LevelScreen>)->Name("BuildChooser")->Unit(benchmark::kMicrosecond);

void BM_BuildPanel(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(LevelScreen::createScene());
    isLeftSide = true;
    for (auto _ : state) {
        auto panel = SettingPanel::create();
        benchmark::DoNotOptimize(panel.get());
    }
}
BENCHMARK(BM_BuildPanel)->Name("BuildSettingPanel")->Unit(benchmark::kMicrosecond);

// A whole launch: a fresh host, the entry hook, start-up and the title's first frame.
void BM_Launch(benchmark::State& state) {
    for (auto _ : state) {
        headless::HeadlessHost host;
        host.bootGame();
        host.frames(1);
        benchmark::DoNotOptimize(host.screen());
    }
}
BENCHMARK(BM_Launch)->Name("LaunchToFirstFrame")->Unit(benchmark::kMillisecond);

// One tick and one draw list of the chooser while a frame's leave pulse runs.
void BM_ChooserFrame(benchmark::State& state) {
    headless::HeadlessHost host;
    host.runScene(LevelScreen::createScene());
    host.frames(1);
    auto* chooser = host.screenAs<LevelScreen>();
    engine::DrawList list;
    for (auto _ : state) {
        if (chooser->selectionFrame[2]->numberOfRunningActions() == 0)
            chooser->selectionFrame[2]->runAction(
                engine::sequence(engine::scaleTo(0.2f, 1.2f), engine::scaleTo(0.2f, 1.0f)));
        host.director().tick(1);
        list.clear();
        host.director().buildFrame(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ChooserFrame)->Name("ChooserFrame")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
