// The tour benchmark: plays a script (the menu tour by default) headless with the real GLES2
// renderer, drawing the frames the desktop would draw, and reports the worst frame around every
// scene change: the main thread's CPU time and the wall time of each frame, from the button press
// that asks for the change (its 0.4 s delay) to the end of the slide. With several rounds it also
// reports the process's resident memory after each, to show it stays flat. Each worst frame is
// taken apart: drawing (building batches and the GL calls), getting pages' pixels (decoding on
// the spot or waiting for the worker) and uploading them, uploads ahead of a slide, GL's finish
// (the rasteriser's threads), and the rest (ticks, scenes being made, drawing the tree).
//
//     belvia_tour_bench [--rounds N] [--frame WxH] [--script FILE] [--assets DIR] [--every-frame]
//                       [--no-decode-ahead] [--fast] [--list-over MS]
// The figures the budget is about are taken on two cores: taskset -c 0,1 belvia_tour_bench
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures/texture.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "platform/headless/headless_cli.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/headless/script.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    int rounds = 1;
    engine::Size frame{768, 1024};
    std::string script = BELVIA_SOURCE_DIR "/tools/scripts/tour.txt";
    std::string assets;
    bool everyFrame = false;
    bool noDecodeAhead = false;
    bool fast = false;    // frames back to back instead of 60 a second
    double listOver = 0;  // > 0: every frame of more CPU ms than this is listed
};

// Where a frame's time went inside the renderer (ms; CPU of this thread where it says so, wall
// time otherwise).
struct Parts {
    double drawCpu = 0;     // drawFrame: batches and GL calls, uploads a frame needs included
    double prepareCpu = 0;  // preparePages: uploads ahead of a slide
    double pixels = 0;      // decoding pixels on the spot or waiting for the worker's (wall)
    double upload = 0;      // GL texture calls (wall)
    double finish = 0;      // waiting for GL to finish the frame (wall)
    int uploads = 0;

    Parts& operator+=(const Parts& o) {
        drawCpu += o.drawCpu;
        prepareCpu += o.prepareCpu;
        pixels += o.pixels;
        upload += o.upload;
        finish += o.finish;
        uploads += o.uploads;
        return *this;
    }
};

struct Frame {
    double cpuMs = 0, wallMs = 0;
    bool drawn = false;
    bool holding = false;  // a slide waiting for its pictures
    Parts parts;
};

struct Change {
    std::size_t frame = 0;  // the frame during which the new scene came in
    std::string from, to, transition;
    float duration = 0;
};

struct Worst {
    double cpuMs = 0, wallMs = 0;
    int heldFrames = 0;
    Frame frame;  // the frame of most CPU
};

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The offscreen renderer with each call timed and taken apart; the parts of the frame under way
// add up until the frame listener takes them.
class TimedRenderer : public engine::Renderer {
  public:
    explicit TimedRenderer(headless::OffscreenRenderer& inner) : inner_(inner) {}

    void drawFrame(const engine::DrawList& list, engine::Size designSize) override {
        const auto before = inner_.gles2().uploadCosts();
        const double cpu0 = seconds(CLOCK_THREAD_CPUTIME_ID);
        inner_.gles2().drawFrame(list, designSize);  // the offscreen context stays current
        const double cpu1 = seconds(CLOCK_THREAD_CPUTIME_ID), wall1 = seconds(CLOCK_MONOTONIC);
        inner_.gles2().finish();
        parts_.finish += (seconds(CLOCK_MONOTONIC) - wall1) * 1e3;
        parts_.drawCpu += (cpu1 - cpu0) * 1e3;
        addUploads(before);
    }
    bool captureLastFrame(const std::string& path) override {
        return inner_.captureLastFrame(path);
    }
    bool preparePages(const std::vector<const engine::TexturePage*>& pages) override {
        const auto before = inner_.gles2().uploadCosts();
        const double cpu0 = seconds(CLOCK_THREAD_CPUTIME_ID);
        const bool ready = inner_.preparePages(pages);
        parts_.prepareCpu += (seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1e3;
        addUploads(before);
        return ready;
    }
    Parts take() { return std::exchange(parts_, Parts{}); }

  private:
    void addUploads(const engine::gles2::UploadCosts& before) {
        const auto& after = inner_.gles2().uploadCosts();
        parts_.pixels += after.pixelsMs - before.pixelsMs;
        parts_.upload += after.glMs - before.glMs;
        parts_.uploads += after.steps - before.steps;
    }
    headless::OffscreenRenderer& inner_;
    Parts parts_;
};

long residentKb() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--rounds" && hasValue) {
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (flag == "--frame" && hasValue) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return false;
            options.frame = {static_cast<float>(w), static_cast<float>(h)};
        } else if (flag == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (flag == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (flag == "--every-frame") {
            options.everyFrame = true;
        } else if (flag == "--no-decode-ahead") {
            options.noDecodeAhead = true;
        } else if (flag == "--fast") {
            options.fast = true;
        } else if (flag == "--list-over" && hasValue) {
            options.listOver = std::atof(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

// One play of the script: every frame's cost and every scene change.
struct Round {
    std::vector<Frame> frames;
    std::vector<Change> changes;
};

bool playRound(const Options& options, const headless::Script& script, TimedRenderer& renderer,
               Round& round) {
    headless::HostOptions hostOptions;
    hostOptions.frame = options.frame;
    hostOptions.assetRoot = options.assets;
    hostOptions.renderer = &renderer;
    hostOptions.drawPolicy =
        options.everyFrame ? engine::DrawPolicy::EveryFrame : engine::DrawPolicy::WhenChanged;
    headless::HeadlessHost host(hostOptions);
    // As the desktop host does: a screen's pages decode on the worker while it slides in.
    engine::textureCache().setDecodeAhead(!options.noDecodeAhead);
    std::string current = "start";
    host.setEventListener([&](const headless::HostEvent& event) {
        if (event.kind != headless::HostEvent::Kind::Scene) return;
        round.changes.push_back({round.frames.size(), current, event.scene.screen,
                                 engine::transitionName(event.scene.transition),
                                 event.scene.duration});
        current = event.scene.screen;
    });
    double cpu = seconds(CLOCK_THREAD_CPUTIME_ID), wall = seconds(CLOCK_MONOTONIC);
    double due = wall;
    host.setFrameListener([&](bool drawn) {
        const double nowCpu = seconds(CLOCK_THREAD_CPUTIME_ID), nowWall = seconds(CLOCK_MONOTONIC);
        round.frames.push_back({(nowCpu - cpu) * 1e3, (nowWall - wall) * 1e3, drawn,
                                host.director().isHoldingSlide(), renderer.take()});
        cpu = nowCpu;
        // Real time, as on a screen: the worker decodes while frames wait for their turn.
        due += 1.0 / 60.0;
        if (!options.fast && due > nowWall) {
            const double rest = due - nowWall;
            timespec sleep{static_cast<time_t>(rest),
                           static_cast<long>((rest - std::floor(rest)) * 1e9)};
            nanosleep(&sleep, nullptr);
        }
        if (due < nowWall) due = nowWall;
        wall = seconds(CLOCK_MONOTONIC);
        cpu = seconds(CLOCK_THREAD_CPUTIME_ID);
    });
    if (!host.bootGame()) {
        std::fprintf(stderr, "tour_bench: the game did not start\n");
        return false;
    }
    // Start-up belongs to the first frame; the script's frames are what is measured.
    headless::playScript(script, host, {});
    host.setEventListener(nullptr);
    host.setFrameListener(nullptr);
    return true;
}

// The worst frame from the press that asks for a change (0.4 s before it) to the end of its slide.
Worst worstAround(const Round& round, const Change& change) {
    const std::size_t before = 30;
    const std::size_t first = change.frame > before ? change.frame - before : 0;
    const auto slide = static_cast<std::size_t>(std::ceil(change.duration * 60.0f));
    const std::size_t last = std::min(round.frames.size(), change.frame + slide + 10);
    Worst worst;
    for (std::size_t i = first; i < last; ++i) {
        if (round.frames[i].cpuMs > worst.cpuMs) worst.frame = round.frames[i];
        worst.cpuMs = std::max(worst.cpuMs, round.frames[i].cpuMs);
        worst.wallMs = std::max(worst.wallMs, round.frames[i].wallMs);
        worst.heldFrames += round.frames[i].holding ? 1 : 0;
    }
    return worst;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: belvia_tour_bench [--rounds N] [--frame WxH] [--script FILE] "
            "[--assets DIR] [--every-frame] [--no-decode-ahead] [--fast] [--list-over MS]\n");
        return 2;
    }
    std::ifstream in(options.script);
    const headless::Script script = headless::parseScript(in);
    if (!in.is_open() || !script.ok()) {
        std::fprintf(stderr, "tour_bench: cannot use the script %s %s\n", options.script.c_str(),
                     script.error.c_str());
        return 2;
    }
    std::string why;
    auto offscreen = headless::OffscreenRenderer::create(options.frame, &why);
    if (!offscreen) {
        std::fprintf(stderr, "tour_bench: no offscreen GL: %s\n", why.c_str());
        return 1;
    }
    TimedRenderer renderer(*offscreen);
    // The script's shots land in a folder of our own.
    std::string folder = (fs::temp_directory_path() / "belvia-tour-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    const fs::path previous = fs::current_path();
    fs::current_path(folder);

    std::vector<Round> rounds;
    std::vector<long> memory;
    for (int r = 0; r < options.rounds; ++r) {
        Round round;
        if (!playRound(options, script, renderer, round)) return 1;
        memory.push_back(residentKb());
        rounds.push_back(std::move(round));
    }
    fs::current_path(previous);
    fs::remove_all(folder);

    const Round& first = rounds.front();
    std::printf("%s at %dx%d, %d round%s, %s, %s; worst frame around each scene change\n",
                fs::path(options.script).filename().c_str(), static_cast<int>(options.frame.width),
                static_cast<int>(options.frame.height), options.rounds,
                options.rounds == 1 ? "" : "s",
                options.everyFrame ? "every frame drawn" : "changed frames drawn",
                options.fast ? "frames back to back" : "60 frames a second");
    std::printf("%-36s %-12s %11s %11s %11s %8s\n", "scene change", "slide", "CPU ms max",
                "CPU ms med", "wall ms max", "held ms");
    double tourWorst = 0;
    std::vector<std::pair<std::string, Frame>> worstFrames;
    for (std::size_t c = 1; c < first.changes.size(); ++c) {
        std::vector<double> cpu;
        Worst worst;
        for (const Round& round : rounds) {
            if (c >= round.changes.size()) continue;
            const Worst w = worstAround(round, round.changes[c]);
            cpu.push_back(w.cpuMs);
            if (w.cpuMs > worst.cpuMs) worst.frame = w.frame;
            worst.cpuMs = std::max(worst.cpuMs, w.cpuMs);
            worst.wallMs = std::max(worst.wallMs, w.wallMs);
            worst.heldFrames = std::max(worst.heldFrames, w.heldFrames);
        }
        tourWorst = std::max(tourWorst, worst.cpuMs);
        const Change& change = first.changes[c];
        const std::string name = change.from + " -> " + change.to;
        std::printf("%-36s %-12s %11.2f %11.2f %11.2f %8.0f\n", name.c_str(),
                    change.transition.c_str(), worst.cpuMs, median(cpu), worst.wallMs,
                    worst.heldFrames * 1000.0 / 60.0);
        worstFrames.emplace_back(name, worst.frame);
    }
    std::printf("worst transition frame: %.2f ms of CPU (budget 16.7)\n", tourWorst);
    std::printf(
        "\nwhat each worst frame is made of, ms (CPU: this thread's; the rest wall time)\n");
    std::printf("%-36s %7s %7s %8s %7s %8s %7s %7s %7s\n", "scene change", "CPU", "draw", "prepare",
                "rest", "pixels", "upload", "uploads", "finish");
    for (const auto& [name, f] : worstFrames) {
        const Parts& p = f.parts;
        std::printf("%-36s %7.2f %7.2f %8.2f %7.2f %8.2f %7.2f %7d %7.2f\n", name.c_str(), f.cpuMs,
                    p.drawCpu, p.prepareCpu, std::max(0.0, f.cpuMs - p.drawCpu - p.prepareCpu),
                    p.pixels, p.upload, p.uploads, p.finish);
    }
    if (options.listOver > 0) {
        std::size_t change = 0;
        for (std::size_t i = 0; i < first.frames.size(); ++i) {
            while (change + 1 < first.changes.size() && first.changes[change + 1].frame <= i)
                ++change;
            const Frame& f = first.frames[i];
            if (f.cpuMs <= options.listOver) continue;
            const long offset =
                static_cast<long>(i) - static_cast<long>(first.changes[change].frame);
            std::printf("  frame %zu (%+ld from entering %s): %.2f ms CPU%s%s\n", i, offset,
                        first.changes[change].to.c_str(), f.cpuMs, f.drawn ? ", drawn" : "",
                        f.holding ? ", slide held" : "");
        }
    }
    if (memory.size() > 1) {
        const auto [low, high] = std::minmax_element(memory.begin(), memory.end());
        std::printf(
            "resident memory after round 1: %.1f MB, after round %zu: %.1f MB (%.1f to %.1f)\n",
            memory.front() / 1024.0, memory.size(), memory.back() / 1024.0, *low / 1024.0,
            *high / 1024.0);
    } else {
        std::printf("resident memory after the round: %.1f MB\n", memory.front() / 1024.0);
    }
    return 0;
}
