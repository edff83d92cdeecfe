// Fuzz target: the particle description reader, then a second of the emitter it describes. A
// description that reads must come out within range, and its emitter must stay within its count
// and end every tick.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/math/geometry.h"
#include "engine/particles/particle_system.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"

namespace {

bool finite(const engine::ParticleDescription& d) {
    const float numbers[] = {d.duration,    d.emissionRate,  d.lifespan,     d.lifespanVariance,
                             d.speed,       d.speedVariance, d.angle,        d.angleVariance,
                             d.gravityX,    d.gravityY,      d.startSize,    d.finishSize,
                             d.rotationEnd, d.startColor.r,  d.finishColor.a};
    for (float n : numbers)
        if (!std::isfinite(n)) return false;
    return d.lifespan > 0 && d.maxParticles >= 0 &&
           d.maxParticles <= engine::kMaxParticlesPerSystem;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Pictures named by a description are never read from the disk, and warnings are dropped.
    engine::fileUtils().setAssetReader([](const std::string&) { return std::nullopt; });
    engine::setLogSink([](const engine::LogRecord&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error, clamped;
    const auto description = engine::parseParticleDescription(text, &error, &clamped);
    if (!description) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!finite(*description)) std::abort();
    {
        engine::ParticleSystem system(*description);
        for (int tick = 0; tick < 60; ++tick) {
            system.update(1.0f / 60);
            if (system.particleCount() > description->maxParticles) std::abort();
        }
        engine::DrawList list;
        system.draw(list, engine::AffineTransform::identity(), 1);
    }
    engine::textureCache().clear();  // names the descriptions invented are not kept
    return 0;
}
