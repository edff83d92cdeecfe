// Bunnymark on the engine: N sprites of one small picture bouncing under gravity in a 768 x 1024
// window, each moved every frame and drawn through the node tree, the draw list and the GLES2
// renderer, presented with no vsync. Its twin for LOVE is love/main.lua; run.sh plays both.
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

#include "engine/node/scene.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "platform/desktop/sdl_window.h"

namespace {

constexpr float kWidth = 768, kHeight = 1024, kGravity = -980;
constexpr int kWarmUp = 20;

// The same start for every run and for the LOVE twin: a small linear congruential sequence.
struct Lcg {
    std::uint32_t state = 12345;
    float next() {  // 0 .. 1
        state = state * 1103515245u + 12345u;
        return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
    }
};

// A soft disc of `side` pixels (alpha at the rim, as a bunny's outline would have).
std::string makePicture(int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    const float c = (side - 1) / 2.0f, r = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x - c, y - c) / r;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = 250;
            p[1] = 220;
            p[2] = 235;
            p[3] = static_cast<std::uint8_t>(d >= 1 ? 0 : (d > 0.7f ? (1 - d) / 0.3f * 255 : 255));
        }
    }
    const std::string name = "bunny-" + std::to_string(side) + ".png";
    engine::textureCache().add(name, side, side, std::move(rgba));
    return name;
}

double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Bunny {
    engine::Sprite* sprite;
    float x, y, vx, vy;
};

class Mark {
  public:
    Mark(desktop::SdlWindow& window, int side) : window_(window), picture_(makePicture(side)) {
        auto view = std::make_unique<engine::GLView>("bunnymark", engine::Size(kWidth, kHeight));
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ExactFit);
        director_.setOpenGLView(std::move(view));
        director_.setDrawPolicy(engine::DrawPolicy::EveryFrame);
        director_.setRenderer(&window.renderer());
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        director_.runWithScene(std::move(scene));
    }
    ~Mark() { director_.setRenderer(nullptr); }

    void resize(int count) {
        while (static_cast<int>(bunnies_.size()) < count) {
            auto sprite = engine::Sprite::create(picture_);
            Bunny b{nullptr, random_.next() * kWidth, kHeight * (0.5f + 0.5f * random_.next()),
                    (random_.next() - 0.5f) * 400, (random_.next() - 0.5f) * 400};
            sprite->setPosition(b.x, b.y);
            b.sprite = scene_->addChild(std::move(sprite));
            bunnies_.push_back(b);
        }
        while (static_cast<int>(bunnies_.size()) > count) {
            bunnies_.back().sprite->removeFromParent();
            bunnies_.pop_back();
        }
        director_.tick(1);  // removals take effect at the end of a tick
    }

    // One frame: move every bunny, draw, present.
    void frame(float dt) {
        for (Bunny& b : bunnies_) {
            b.vy += kGravity * dt;
            b.x += b.vx * dt;
            b.y += b.vy * dt;
            if (b.x < 0 || b.x > kWidth) {
                b.vx = -b.vx;
                b.x = b.x < 0 ? 0 : kWidth;
            }
            if (b.y < 0) {
                b.vy = -b.vy * 0.85f;
                b.y = 0;
                if (random_.next() > 0.5f) b.vy += random_.next() * 600;
            } else if (b.y > kHeight) {
                b.vy = 0;
                b.y = kHeight;
            }
            b.sprite->setPosition(b.x, b.y);
        }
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
    std::string picture_;
    engine::Director director_;
    engine::Scene* scene_ = nullptr;
    std::vector<Bunny> bunnies_;
    Lcg random_;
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
