// Bunnymark on the engine: N sprites of one small picture bouncing under gravity in a 768 x 1024
// window (bunnies.h), each moved every frame and drawn through the node tree, the draw list and
// the GLES2 renderer, presented with no vsync. Its twin for LOVE is love/main.lua; run.sh plays
// both.
//
//   belvia_bunnymark --count N [--size S] [--frames F]   CPU and wall time per frame at N
//   belvia_bunnymark --find-max [--size S] [--frames F]  the most sprites still at 60 fps
//
// Prints one line: "count N size S cpu_ms X main_ms Y wall_ms Z" or "max_at_60fps N size S".
// cpu_ms is the process's CPU (std::clock: every thread, the GL driver's rasteriser threads
// included), main_ms the main thread's alone (the game's work, the GL calls and what the driver
// does in them), both averaged over F frames after a warm-up. Needs a display (Xvfb).
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/bunnymark/bunnies.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"
#include "platform/desktop/sdl_window.h"

namespace {

using bunnymark::kHeight;
using bunnymark::kWidth;
constexpr int kWarmUp = 20;

double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Mark {
  public:
    Mark(desktop::SdlWindow& window, int side) : window_(window) {
        auto view = std::make_unique<engine::GLView>("bunnymark", engine::Size(kWidth, kHeight));
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ExactFit);
        director_.setOpenGLView(std::move(view));
        director_.setDrawPolicy(engine::DrawPolicy::EveryFrame);
        director_.setRenderer(&window.renderer());
        auto scene = engine::Scene::create();
        bunnies_ = std::make_unique<bunnymark::Bunnies>(*scene, bunnymark::makePicture(side));
        director_.runWithScene(std::move(scene));
    }
    ~Mark() { director_.setRenderer(nullptr); }

    void resize(int count) {
        bunnies_->resize(count);
        director_.tick(1);  // removals take effect at the end of a tick
    }

    // One frame: move every bunny, draw, present.
    void frame(float dt) {
        bunnies_->step(dt);
        director_.mainLoop(dt);
        window_.present();
        SDL_PumpEvents();
    }

    struct Cost {
        double cpu, main, wall;  // milliseconds per frame
    };
    Cost measure(int frames) {
        using Clock = std::chrono::steady_clock;
        for (int i = 0; i < kWarmUp; ++i) frame(1.0f / 60);
        const std::clock_t cpu0 = std::clock();
        const double main0 = threadMillis();
        const auto wall0 = Clock::now();
        for (int i = 0; i < frames; ++i) frame(1.0f / 60);
        const double cpu = static_cast<double>(std::clock() - cpu0) * 1000.0 / CLOCKS_PER_SEC;
        const double main = threadMillis() - main0;
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - wall0).count();
        return {cpu / frames, main / frames, wall / frames};
    }

  private:
    desktop::SdlWindow& window_;
    engine::Director director_;
    std::unique_ptr<bunnymark::Bunnies> bunnies_;
};

// Doubles the count while frames stay within 1/60 s, then halves the gap to about 2 %.
int findMax(Mark& mark, int frames) {
    const double budget = 1000.0 / 60;
    int good = 0, bad = 0;
    for (int n = 1000;; n *= 2) {
        mark.resize(n);
        if (mark.measure(frames).wall > budget) {
            bad = n;
            break;
        }
        good = n;
        if (n >= 4'000'000) return n;
    }
    while (bad - good > std::max(50, good / 50)) {
        const int mid = (good + bad) / 2;
        mark.resize(mid);
        (mark.measure(frames).wall > budget ? bad : good) = mid;
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 1000, side = 2, frames = 120;
    bool findMaximum = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--count") == 0 && more) {
            count = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--size") == 0 && more) {
            side = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--frames") == 0 && more) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--find-max") == 0) {
            findMaximum = true;
        } else {
            std::fprintf(stderr, "usage: %s (--count N | --find-max) [--size S] [--frames F]\n",
                         argv[0]);
            return 2;
        }
    }
    if (count < 1 || side < 1 || side > 256 || frames < 1) {
        std::fprintf(stderr, "bunnymark: count, size (1..256) and frames must be positive\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bunnymark: no video (%s)\n", SDL_GetError());
        return 1;
    }
    auto window =
        desktop::SdlWindow::open("bunnymark", {kWidth, kHeight}, engine::GLContextAttrs{});
    if (!window) return 1;
    SDL_GL_SetSwapInterval(0);
    window->updateDrawableSize();
    int status = 0;
    {
        Mark mark(*window, side);
        if (findMaximum) {
            std::printf("max_at_60fps %d size %d\n", findMax(mark, frames), side);
        } else {
            mark.resize(count);
            const auto cost = mark.measure(frames);
            std::printf("count %d size %d cpu_ms %.3f main_ms %.3f wall_ms %.3f\n", count, side,
                        cost.cpu, cost.main, cost.wall);
        }
    }
    window.reset();
    SDL_Quit();
    return status;
}
