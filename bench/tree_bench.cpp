// What touch routing costs: finding the button under a finger in a spa-sized tree, and a whole
// began/moved/ended round that falls through to the screen's layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"

namespace {

using namespace engine;

// A screen like the spa's: a few hundred pictures, a tray scroll view, menus of buttons.
class Screen {
  public:
    explicit Screen(int pictures) {
        // The picture enters the cache before a sprite or button asks for it by name. Its buffer
        // holds four bytes for each of the 60 * 60 pixels, all 255.
        textureCache().add("bench_button.png", 60, 60, std::vector<std::uint8_t>(60 * 60 * 4, 255));
        auto scene = Scene::create();
        Layer* layer = scene->addChild(Layer::create());
        layer->setTouchEnabled(true);
        for (int i = 0; i < pictures; ++i) {
            // The z orders cycle through 0 to 4, so siblings are not simply in the order they were
            // added.
            Sprite* s = layer->addChild(Sprite::create("bench_button.png"), i % 5);
            // Forty to a row: picture 43 lands in column 3 of row 1, at (57, 40). With 400
            // pictures the last row sits at y 360, below the y 600 that the benchmarks touch.
            s->setPosition(static_cast<float>(i % 40) * 19, static_cast<float>(i / 40) * 40);
        }
        ScrollView* tray = layer->addChild(ScrollView::create({768, 370}));
        tray->setInnerContainerSize({7 * 768, 370});
        for (int m = 0; m < 7; ++m) {
            Menu* menu = tray->addToContent(Menu::create());
            // Menu m sits at the middle of its own 768-wide page; menu 2 is at x 1920.
            menu->setPosition(static_cast<float>(m) * 768 + 384, 200);
            for (int b = 0; b < 5; ++b)
                menu->addItem(ImageButton::create("bench_button.png", "", nullptr));
            menu->alignItemsHorizontallyWithPadding(40);
        }
        director_.runWithScene(std::move(scene));
    }
    Director& director() { return director_; }

  private:
    Director director_;
};

void BM_ButtonAt(benchmark::State& state) {
    // Built ahead of the timed loop, so only the lookup is measured.
    Screen screen(static_cast<int>(state.range(0)));
    EventDispatcher& input = screen.director().eventDispatcher();
    for (auto _ : state) benchmark::DoNotOptimize(input.buttonAt({300, 600}));
}
BENCHMARK(BM_ButtonAt)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_TouchRoundToTheLayer(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    EventDispatcher& input = screen.director().eventDispatcher();
    // Both touches carry the same leading 0, so the move and the end continue the round that the
    // began call opened.
    const Touches down{{0, {300, 600}}}, move{{0, {310, 610}}};
    for (auto _ : state) {
        input.touchesBegan(down);
        input.touchesMoved(move);
        input.touchesEnded(move);
    }
}
BENCHMARK(BM_TouchRoundToTheLayer)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
