// Every screen of the game as drawn: at most a dozen draw calls a frame (the spa with the shower
// spraying and the slides between screens included), and atlas pages drawing the same picture as
// the pictures' own files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/screen_walk.h"
#include "engine/particles/particle_system.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "platform/headless/offscreen_renderer.h"

namespace {

constexpr std::size_t kMostDrawCalls = 12;

bool atlasesBuilt() {
    return std::filesystem::exists(headless::defaultAssetRoot() + "/" +
                                   engine::TextureCache::kManifest);
}

TEST(ScreenFrames, EveryScreenDrawsInAtMostADozenCalls) {
    if (!atlasesBuilt()) GTEST_SKIP() << "the assets are not built (no atlas manifest)";
    headless::HeadlessHost host;
    std::vector<std::string> seen;
    std::size_t spaQuads = 0;
    bench::walkScreens(host, [&](const bench::ScreenStop& stop) {
        SCOPED_TRACE(stop.name);
        seen.push_back(stop.name);
        if (stop.name == "spa") spaQuads = host.recordingRenderer()->lastFrame().quadCount();
        const engine::DrawList& frame = host.recordingRenderer()->lastFrame();
        EXPECT_GE(frame.quadCount(), 3u);
        EXPECT_LE(frame.drawCallCount(), kMostDrawCalls);
        if (stop.name == "spa+shower") {
            int particles = 0;
            for (auto* system : host.findAll<engine::ParticleSystem>())
                particles += system->particleCount();
            EXPECT_GT(particles, 50) << "the shower is spraying";
            EXPECT_GT(frame.quadCount(), spaQuads + 50) << "and its drops are drawn";
        }
    });
    EXPECT_EQ(seen.size(), 12u) << "the walk reached every stop";
    EXPECT_TRUE(host.warnings().empty()) << host.warnings().front();
}

// Pixels of each settled screen, drawn from atlases or from the pictures' own files.
std::map<std::string, std::vector<std::uint8_t>> screenPixels(bool atlases) {
    std::map<std::string, std::vector<std::uint8_t>> shots;
    auto renderer = headless::OffscreenRenderer::create({384, 512});
    if (!renderer) return shots;
    headless::HeadlessHost host({.renderer = renderer.get()});
    engine::textureCache().useAtlases(atlases);
    bench::walkScreens(host, [&](const bench::ScreenStop& stop) {
        // Particles draw from their own random streams, which differ between the two runs.
        if (stop.sliding || stop.name.find('+') != std::string::npos) return;
        host.frames(1);
        shots[stop.name] = renderer->readPixels();
    });
    engine::textureCache().useAtlases(true);
    return shots;
}

TEST(ScreenFrames, AtlasPagesDrawWhatThePicturesOwnFilesDraw) {
    if (!atlasesBuilt()) GTEST_SKIP() << "the assets are not built (no atlas manifest)";
    const auto packed = screenPixels(true);
    if (packed.empty()) GTEST_SKIP() << "no offscreen GL context";
    const auto own = screenPixels(false);
    ASSERT_EQ(packed.size(), own.size());
    for (const auto& [name, pixels] : packed) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t>& reference = own.at(name);
        ASSERT_EQ(pixels.size(), reference.size());
        int worst = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const int d = std::abs(pixels[i] - reference[i]);
            worst = std::max(worst, d);
            differing += d > 2;
        }
        // Edges of trimmed pictures may round differently; nothing may move or bleed.
        EXPECT_LE(worst, 16) << differing << " values differ";
        EXPECT_LT(differing, pixels.size() / 1000);
    }
}

}  // namespace
