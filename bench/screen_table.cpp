// Where a frame goes, screen by screen: draw calls, texture binds, quads (and quads culled), the
// pixels shaded (blended and opaque, counted from the quads after clips, in millions and in whole
// screens), and the engine thread's CPU time per frame split into the tick, building the draw list
// and handing it to GL (the offscreen GLES2 renderer, 768 x 1024, Mesa). Medians over many frames.
//
//   build/release/bench/belvia_screen_table [--frames N] [--batches] [--no-atlas] [--shots DIR]
//   [--assets DIR]
//
// --batches also lists each stop's batches (page, blend, quads); --no-atlas draws every picture
// from its own file, for comparing; --shots writes each stop's frame to DIR/<stop>.png.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/screen_walk.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/fill_count.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "platform/headless/offscreen_renderer.h"

namespace {

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char* blendName(const engine::DrawBatch& b) {
    if (b.opaque) return "opaque";
    return b.blend == engine::BlendMode::Additive ? "additive" : "alpha";
}

void printBatches(const engine::DrawList& list) {
    for (const engine::DrawBatch& b : list.batches()) {
        if (b.kind == engine::DrawBatch::Kind::PushClip) {
            std::printf("      clip %.0f,%.0f %.0fx%.0f\n", b.clip.minX(), b.clip.minY(),
                        b.clip.size.width, b.clip.size.height);
        } else if (b.kind == engine::DrawBatch::Kind::PopClip) {
            std::printf("      unclip\n");
        } else {
            std::printf("      %-24s %-8s %4zu quads\n", b.page ? b.page->file.c_str() : "(solid)",
                        blendName(b), b.quadCount);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    bool batches = false, atlases = true;
    std::string shots, assets;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--batches") == 0) {
            batches = true;
        } else if (std::strcmp(argv[i], "--no-atlas") == 0) {
            atlases = false;
        } else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc) {
            shots = argv[++i];
        } else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--frames N] [--batches] [--no-atlas] [--shots DIR] [--assets DIR]\n",
                argv[0]);
            return 2;
        }
    }
    std::string why;
    auto renderer = headless::OffscreenRenderer::create({768, 1024}, &why);
    if (!renderer) {
        std::fprintf(stderr, "no offscreen renderer: %s\n", why.c_str());
        return 1;
    }
    headless::HeadlessHost host({.assetRoot = assets, .renderer = renderer.get()});
    engine::textureCache().useAtlases(atlases);
    engine::Gles2Renderer& gl = renderer->gles2();
    engine::DrawList list;

    std::printf("%-22s %5s %5s %6s %6s %7s %7s %6s %8s %8s %8s %8s\n", "screen", "calls", "binds",
                "quads", "culled", "blend_M", "opaq_M", "xscr", "tick_us", "build_us", "submit_us",
                "total_us");
    bench::walkScreens(host, [&](const bench::ScreenStop& stop) {
        engine::Director& director = host.director();
        std::vector<double> tick, build, submit;
        // Pictures upload on the first frame; that one is not what a settled frame costs.
        list.clear();
        director.buildFrame(list);
        renderer->drawFrame(list, director.winSize());
        gl.finish();
        for (int f = 0; f < frames; ++f) {
            double t0 = threadMicros();
            if (!stop.sliding) director.tick(1);
            double t1 = threadMicros();
            list.clear();
            director.buildFrame(list);
            double t2 = threadMicros();
            gl.drawFrame(list, director.winSize());  // the context is current already
            double t3 = threadMicros();
            gl.finish();  // the rasteriser's threads, not this one's work: outside the timing
            if (!stop.sliding) tick.push_back(t1 - t0);
            build.push_back(t2 - t1);
            submit.push_back(t3 - t2);
        }
        const double tickUs = median(tick), buildUs = median(build), submitUs = median(submit);
        const engine::Size pixels(static_cast<float>(renderer->width()),
                                  static_cast<float>(renderer->height()));
        const engine::FillCount fill = engine::countFill(list, director.winSize(), pixels, pixels);
        std::printf("%-22s %5d %5d %6zu %6zu %7.2f %7.2f %6.2f %8.1f %8.1f %9.1f %8.1f\n",
                    stop.name.c_str(), gl.lastDrawCalls(), gl.lastTextureBinds(), list.quadCount(),
                    list.culledCount(), fill.blended / 1e6, fill.opaque / 1e6,
                    fill.shaded() / fill.cleared, tickUs, buildUs, submitUs,
                    tickUs + buildUs + submitUs);
        if (batches) printBatches(list);
        if (!shots.empty()) {
            std::string file = stop.name;
            for (char& c : file)
                if (c == ' ' || c == '>' || c == '+') c = '_';
            const std::string path = shots + "/" + file + ".png";
            if (!renderer->captureLastFrame(path))
                std::fprintf(stderr, "could not write %s\n", path.c_str());
        }
    });
    return 0;
}
