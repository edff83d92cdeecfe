// From property-list entries to emitter parameters. Keys we do not use (the radial emitter mode,
// embedded picture data, editor settings) are skipped; keys we use must hold the right type.
#include "engine/particles/particle_description.h"

#include <cmath>

#include "engine/particles/plist_reader.h"

namespace engine {
namespace {

using detail::PlistEntry;
using detail::PlistValue;

constexpr int kMaxParticlesLimit = 100000;
constexpr int kBlendOne = 1;  // GL_ONE as a destination factor means additive blending

struct FloatKey {
    const char* name;
    float ParticleDescription::*field;
};
constexpr FloatKey kFloatKeys[] = {
    {"duration", &ParticleDescription::duration},
    {"emissionRate", &ParticleDescription::emissionRate},
    {"particleLifespan", &ParticleDescription::lifespan},
    {"particleLifespanVariance", &ParticleDescription::lifespanVariance},
    {"speed", &ParticleDescription::speed},
    {"speedVariance", &ParticleDescription::speedVariance},
    {"angle", &ParticleDescription::angle},
    {"angleVariance", &ParticleDescription::angleVariance},
    {"sourcePositionVariancex", &ParticleDescription::sourceVarianceX},
    {"sourcePositionVariancey", &ParticleDescription::sourceVarianceY},
    {"gravityx", &ParticleDescription::gravityX},
    {"gravityy", &ParticleDescription::gravityY},
    {"startParticleSize", &ParticleDescription::startSize},
    {"startParticleSizeVariance", &ParticleDescription::startSizeVariance},
    {"finishParticleSize", &ParticleDescription::finishSize},
    {"finishParticleSizeVariance", &ParticleDescription::finishSizeVariance},
    {"rotationStart", &ParticleDescription::rotationStart},
    {"rotationStartVariance", &ParticleDescription::rotationStartVariance},
    {"rotationEnd", &ParticleDescription::rotationEnd},
    {"rotationEndVariance", &ParticleDescription::rotationEndVariance},
};

struct ColorKey {
    const char* prefix;
    Color4F ParticleDescription::*field;
};
constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleDescription::startColor},
    {"startColorVariance", &ParticleDescription::startColorVariance},
    {"finishColor", &ParticleDescription::finishColor},
    {"finishColorVariance", &ParticleDescription::finishColorVariance},
};
struct Channel {
    const char* suffix;
    float Color4F::*field;
};
constexpr Channel kChannels[] = {
    {"Red", &Color4F::r}, {"Green", &Color4F::g}, {"Blue", &Color4F::b}, {"Alpha", &Color4F::a}};

std::string where(const PlistEntry& entry) {
    return "line " + std::to_string(entry.value.line) + ": key '" + entry.key + "'";
}

bool isNumber(const PlistValue& value) {
    return value.type == PlistValue::Type::Real || value.type == PlistValue::Type::Integer;
}

float* floatField(ParticleDescription& d, const std::string& key) {
    for (const auto& [name, field] : kFloatKeys)
        if (key == name) return &(d.*field);
    for (const auto& [prefix, color] : kColorKeys)
        for (const auto& [suffix, channel] : kChannels)
            if (key == std::string(prefix) + suffix) return &(d.*color.*channel);
    return nullptr;
}

// Applies one entry; false with `error` set when its value has the wrong type or range.
bool apply(ParticleDescription& d, const PlistEntry& entry, std::string& error) {
    const PlistValue& value = entry.value;
    if (float* field = floatField(d, entry.key)) {
        if (!isNumber(value)) return error = where(entry) + " needs a number", false;
        *field = static_cast<float>(value.number);
        return true;
    }
    if (entry.key == "maxParticles") {
        if (!isNumber(value)) return error = where(entry) + " needs a number", false;
        if (value.number < 0 || value.number > kMaxParticlesLimit)
            return error = where(entry) + " must lie in 0.." + std::to_string(kMaxParticlesLimit),
                   false;
        d.maxParticles = static_cast<int>(value.number);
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
        d.additive = static_cast<int>(value.number) == kBlendOne;
        return true;
    }
    if (entry.key == "textureFileName") {
        if (value.type != PlistValue::Type::String)
            return error = where(entry) + " needs a <string>", false;
        d.textureFile = value.text;
        return true;
    }
    return true;
}

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(const std::string& text,
                                                            std::string* error) {
    std::string problem;
    auto entries = detail::readPlistDict(text, &problem);
    ParticleDescription description;
    if (!entries && problem.empty()) problem = "the file could not be read";
    if (entries) {
        for (const PlistEntry& entry : *entries)
            if (!apply(description, entry, problem)) break;
    }
    if (!problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    return description;
}

}  // namespace engine
