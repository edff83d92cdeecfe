// The parameters of a particle emitter and the reader of their property-list text.
#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"

namespace engine {

struct ParticleDescription {
    float duration = -1;  // seconds; -1 endless
    int maxParticles = 100;
    float emissionRate = 0;  // per second; 0 means maxParticles / lifespan
    float lifespan = 1, lifespanVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, counter-clockwise from +x
    float sourceVarianceX = 0, sourceVarianceY = 0;
    float gravityX = 0, gravityY = 0;
    float startSize = 16, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // -1 keeps the start size
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    bool additive = false;
    std::string textureFile;
};

// The most particles one system keeps alive; a frame of several full systems stays drawable on a
// phone.
inline constexpr int kMaxParticlesPerSystem = 2000;

// Parses the property-list text; on failure returns nothing and sets `error` to what was wrong.
// Numbers outside what a frame can use (rates, counts, lifespans, sizes, blend factors outside
// the GL list) are brought into range, and `clamped` (when given) lists each such key with what
// it held and what it became, "; "-separated (empty when every number was usable).
std::optional<ParticleDescription> parseParticleDescription(const std::string& text,
                                                            std::string* error,
                                                            std::string* clamped = nullptr);

// Brings every number of a description made in code into the same ranges (NaN goes to the
// lowest value a field may hold).
void clampParticleDescription(ParticleDescription& description);

}  // namespace engine
