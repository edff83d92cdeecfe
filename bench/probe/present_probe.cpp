// A probe preloaded into a program that presents through SDL (the desktop game, LOVE): it notes
// the time of every SDL_GL_SwapWindow, so the benches can time frames and start-up from outside,
// the same way for both. Settings come from the environment:
//   BELVIA_PROBE_OUT=FILE      each present's time, one line each, in ms since BELVIA_PROBE_T0
//                              (written as the program ends, or after the last present asked for)
//   BELVIA_PROBE_T0=SECONDS    wall-clock start (bash's $EPOCHREALTIME just before exec);
//                              without it, times count from the probe's load
//   BELVIA_PROBE_EXIT_AFTER=N  ends the program right after its N-th present
//   BELVIA_PROBE_SHOT=FILE     writes a frame as it is presented (PPM), to check it shows what the
//                              bench thinks it shows: the last one asked for, or the next one after
//                              a SIGUSR1
// Built by the bench preset; used by bench/startup.sh and bench/spa_drag.sh.
#include <dlfcn.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Swap = void (*)(void*);
using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
using GetSize = void (*)(void*, int*, int*);

double nowSeconds() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

volatile sig_atomic_t shotAsked = 0;

struct Probe {
    double t0 = nowSeconds();
    long exitAfter = 0;
    const char* out = nullptr;
    const char* shot = nullptr;
    std::vector<double> presents;

    Probe() {
        if (const char* t = std::getenv("BELVIA_PROBE_T0")) t0 = std::atof(t);
        if (const char* n = std::getenv("BELVIA_PROBE_EXIT_AFTER")) exitAfter = std::atol(n);
        out = std::getenv("BELVIA_PROBE_OUT");
        shot = std::getenv("BELVIA_PROBE_SHOT");
        if (shot && !*shot) shot = nullptr;
        presents.reserve(1 << 16);
        if (shot) signal(SIGUSR1, [](int) { shotAsked = 1; });
    }
    ~Probe() { write(); }

    void write() {
        if (!out) return;
        if (FILE* f = std::fopen(out, "w")) {
            for (double ms : presents) std::fprintf(f, "%.3f\n", ms);
            std::fclose(f);
        }
        out = nullptr;
    }
};

Probe& probe() {
    static Probe p;
    return p;
}

// The back buffer as it is about to be shown, bottom row first as GL reads it.
void writeShot(void* window, const char* path) {
    auto getSize = reinterpret_cast<GetSize>(dlsym(RTLD_DEFAULT, "SDL_GL_GetDrawableSize"));
    auto readPixels = reinterpret_cast<ReadPixels>(dlsym(RTLD_DEFAULT, "glReadPixels"));
    if (!getSize || !readPixels) return;
    int w = 0, h = 0;
    getSize(window, &w, &h);
    if (w <= 0 || h <= 0) return;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    readPixels(0, 0, w, h, 0x1908 /* GL_RGBA */, 0x1401 /* GL_UNSIGNED_BYTE */, rgba.data());
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            std::fwrite(&rgba[(static_cast<std::size_t>(y) * w + x) * 4], 1, 3, f);
    }
    std::fclose(f);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    Probe& p = probe();
    const bool last = p.exitAfter > 0 && static_cast<long>(p.presents.size()) + 1 >= p.exitAfter;
    if ((last || shotAsked) && p.shot) {
        shotAsked = 0;
        writeShot(window, p.shot);
    }
    if (real) real(window);
    p.presents.push_back((nowSeconds() - p.t0) * 1e3);
    if (last) {
        p.write();
        _exit(0);  // no clean-up to wait for: start-up is what was measured
    }
}
