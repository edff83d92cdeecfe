// From property-list entries to emitter parameters. Keys we do not use (the radial emitter mode,
// embedded picture data, editor settings) are skipped; keys we use must hold the right type.
#include "engine/particles/particle_description.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/file_utils.h"
#include "engine/particles/plist_reader.h"

namespace engine {
namespace {

using detail::PlistEntry;
using detail::PlistValue;

constexpr int kBlendOne = 1;  // GL_ONE as a destination factor means additive blending

// What a frame can use: rates and counts a tick can emit and draw, lifespans long enough to be
// drawn in a few frames (a particle that never lives makes an emitter that never fills), sizes no
// larger than a texture, and motion far beyond the screen but still finite after a minute.
constexpr double kShortestLife = 0.05;
constexpr double kMotion = 1e5;
constexpr double kSize = 4096;

struct FloatKey {
    const char* name;
    float ParticleDescription::*field;
    double low, high;
};
constexpr FloatKey kFloatKeys[] = {
    {"duration", &ParticleDescription::duration, -1, 3600},
    {"emissionRate", &ParticleDescription::emissionRate, 0, 10000},
    {"particleLifespan", &ParticleDescription::lifespan, kShortestLife, 600},
    {"particleLifespanVariance", &ParticleDescription::lifespanVariance, -600, 600},
    {"speed", &ParticleDescription::speed, -kMotion, kMotion},
    {"speedVariance", &ParticleDescription::speedVariance, -kMotion, kMotion},
    {"angle", &ParticleDescription::angle, -kMotion, kMotion},
    {"angleVariance", &ParticleDescription::angleVariance, -kMotion, kMotion},
    {"sourcePositionVariancex", &ParticleDescription::sourceVarianceX, -kMotion, kMotion},
    {"sourcePositionVariancey", &ParticleDescription::sourceVarianceY, -kMotion, kMotion},
    {"gravityx", &ParticleDescription::gravityX, -kMotion, kMotion},
    {"gravityy", &ParticleDescription::gravityY, -kMotion, kMotion},
    {"startParticleSize", &ParticleDescription::startSize, 0, kSize},
    {"startParticleSizeVariance", &ParticleDescription::startSizeVariance, -kSize, kSize},
    {"finishParticleSize", &ParticleDescription::finishSize, -1, kSize},
    {"finishParticleSizeVariance", &ParticleDescription::finishSizeVariance, -kSize, kSize},
    {"rotationStart", &ParticleDescription::rotationStart, -kMotion, kMotion},
    {"rotationStartVariance", &ParticleDescription::rotationStartVariance, -kMotion, kMotion},
    {"rotationEnd", &ParticleDescription::rotationEnd, -kMotion, kMotion},
    {"rotationEndVariance", &ParticleDescription::rotationEndVariance, -kMotion, kMotion},
};

struct ColorKey {
    const char* prefix;
    Color4F ParticleDescription::*field;
    double low;  // channels reach 1; variances also reach down to -1
};
constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleDescription::startColor, 0},
    {"startColorVariance", &ParticleDescription::startColorVariance, -1},
    {"finishColor", &ParticleDescription::finishColor, 0},
    {"finishColorVariance", &ParticleDescription::finishColorVariance, -1},
};
struct Channel {
    const char* suffix;
    float Color4F::*field;
};
constexpr Channel kChannels[] = {
    {"Red", &Color4F::r}, {"Green", &Color4F::g}, {"Blue", &Color4F::b}, {"Alpha", &Color4F::a}};

// The blend factors GL knows (ZERO, ONE, the colour and alpha factors, the constant factors).
bool isBlendFactor(double value) {
    if (value != std::floor(value)) return false;
    return value == 0 || value == 1 || (value >= 0x300 && value <= 0x308) ||
           (value >= 0x8001 && value <= 0x8004);
}

// A bounded field: where it lives and what it may hold.
struct Bounded {
    float* field = nullptr;
    double low = 0, high = 0;
};

Bounded boundedField(ParticleDescription& d, const std::string& key) {
    for (const auto& [name, field, low, high] : kFloatKeys)
        if (key == name) return {&(d.*field), low, high};
    for (const auto& [prefix, color, low] : kColorKeys)
        for (const auto& [suffix, channel] : kChannels)
            if (key == std::string(prefix) + suffix) return {&(d.*color.*channel), low, 1};
    return {};
}

// The value brought into [low, high]; NaN becomes low.
double clampTo(double value, double low, double high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void note(std::string& clamped, const std::string& key, double was, const std::string& now) {
    if (!clamped.empty()) clamped += "; ";
    clamped += key + " " + formatNumber(was) + " " + now;
}

std::string where(const PlistEntry& entry) {
    return "line " + std::to_string(entry.value.line) + ": key '" + entry.key + "'";
}

bool isNumber(const PlistValue& value) {
    return value.type == PlistValue::Type::Real || value.type == PlistValue::Type::Integer;
}

// Applies one entry; false with `error` set when its value has the wrong type. Numbers out of
// range are clamped and noted in `clamped`.
bool apply(ParticleDescription& d, const PlistEntry& entry, std::string& error,
           std::string& clamped) {
    const PlistValue& value = entry.value;
    if (const Bounded bounded = boundedField(d, entry.key); bounded.field != nullptr) {
        if (!isNumber(value)) return error = where(entry) + " needs a number", false;
        const double usable = clampTo(value.number, bounded.low, bounded.high);
        if (usable != value.number)
            note(clamped, entry.key, value.number, "clamped to " + formatNumber(usable));
        *bounded.field = static_cast<float>(usable);
        return true;
    }
    if (entry.key == "maxParticles") {
        if (!isNumber(value)) return error = where(entry) + " needs a number", false;
        const double usable = clampTo(value.number, 0, kMaxParticlesPerSystem);
        if (usable != value.number)
            note(clamped, entry.key, value.number, "clamped to " + formatNumber(usable));
        d.maxParticles = static_cast<int>(usable);
        return true;
    }
    if (entry.key == "blendAdditive") {
        if (value.type == PlistValue::Type::String)
            return error = where(entry) + " needs <true/>, <false/> or a number", false;
        d.additive = value.number != 0;
        return true;
    }
    if (entry.key == "blendFuncDestination") {
        if (!isNumber(value)) return error = where(entry) + " needs a number", false;
        if (!isBlendFactor(value.number)) {
            note(clamped, entry.key, value.number, "is not a GL blend factor, blending normally");
            d.additive = false;
            return true;
        }
        d.additive = static_cast<int>(value.number) == kBlendOne;
        return true;
    }
    if (entry.key == "textureFileName") {
        if (value.type != PlistValue::Type::String)
            return error = where(entry) + " needs a <string>", false;
        if (!isAssetName(value.text)) {
            if (!clamped.empty()) clamped += "; ";
            clamped += entry.key + " is not an asset name, the soft dot is drawn instead";
            return true;
        }
        d.textureFile = value.text;
        return true;
    }
    return true;
}

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(const std::string& text,
                                                            std::string* error,
                                                            std::string* clamped) {
    std::string problem, adjusted;
    auto entries = detail::readPlistDict(text, &problem);
    ParticleDescription description;
    if (!entries && problem.empty()) problem = "the file could not be read";
    if (entries) {
        for (const PlistEntry& entry : *entries)
            if (!apply(description, entry, problem, adjusted)) break;
    }
    if (!problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    if (clamped) *clamped = adjusted;
    return description;
}

void clampParticleDescription(ParticleDescription& d) {
    for (const auto& [name, field, low, high] : kFloatKeys)
        d.*field = static_cast<float>(clampTo(d.*field, low, high));
    for (const auto& [prefix, color, low] : kColorKeys)
        for (const auto& [suffix, channel] : kChannels)
            d.*color.*channel = static_cast<float>(clampTo(d.*color.*channel, low, 1));
    d.maxParticles = std::clamp(d.maxParticles, 0, kMaxParticlesPerSystem);
}

}  // namespace engine
