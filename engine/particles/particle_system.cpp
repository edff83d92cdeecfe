// ParticleSystem: a gravity-mode emitter. Particles live in the parent's space, so a moving
// emitter leaves a trail; each system draws from its own random source.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/ticks.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Runs an effect from description text to textured quads. create() reads and parses the text, the
// constructor clamps the numbers and picks a texture, and onEnter() schedules update(), which
// spawns through emit() and steps the live particles; draw() only reads the result. They share one
// State, whose active flag governs emission alone, so live particles keep moving after a stop.
constexpr const char* kUpdateKey = "engine.particles.update";
constexpr const char* kDotName = "engine:particle-dot";
constexpr int kDotSize = 32;
// Our descriptions are a few kilobytes; anything this large is not one.
constexpr std::size_t kMaxDescriptionBytes = 256 * 1024;
constexpr float kPi = 3.14159265358979f;

// Systems get seeds in creation order, so a run is the same every time it is replayed.
std::uint64_t nextSeed() {
    static std::uint64_t counter = 0;
    // The multiplier is odd and the arithmetic wraps modulo 2^64, so different counter values give
    // different seeds.
    return 0x5EED0000ull + ++counter * 0x9E3779B97F4A7C15ull;
}

// A white disc fading softly to its rim, for descriptions without a usable picture.
std::shared_ptr<Texture> softDot() {
    // Held weakly, so this function does not keep the dot alive by itself; once the last owner
    // lets go, the next call builds it again.
    static std::weak_ptr<Texture> cached;
    if (auto dot = cached.lock()) return dot;
    // Every byte starts at 255, so the loop only has to write alpha.
    std::vector<std::uint8_t> rgba(kDotSize * kDotSize * 4, 255);
    const float centre = (kDotSize - 1) / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Distance is measured in radii of 16 pixels from the centre at 15.5. A corner pixel
            // gives about 1.37, so the fade would go negative without the clamp below.
            float distance = std::hypot(x - centre, y - centre) / (kDotSize / 2.0f);
            float fade = std::clamp(1.0f - distance, 0.0f, 1.0f);
            // Squaring softens the rim: a fade of 0.5 stores alpha 63, not 127.
            rgba[(y * kDotSize + x) * 4 + 3] = static_cast<std::uint8_t>(fade * fade * 255.0f);
        }
    }
    auto dot = textureCache().add(kDotName, kDotSize, kDotSize, std::move(rgba));
    cached = dot;
    return dot;
}

// Variance can push a channel past 0..1. Clamping both the start and the end colour keeps the
// straight line between them in range too.
Color4F clampColor(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Each delta is a constant rate fixed at birth, chosen so the value reaches its end just as life
// runs out; the end values themselves are not stored.
struct ParticleSystem::Particle {
    Vec2 position;  // parent's space
    Vec2 velocity;
    Color4F color, colorDelta;  // delta per second
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;  // degrees clockwise
    float life = 0;                         // seconds left
};

struct ParticleSystem::State {
    std::vector<Particle> particles;
    Random random{nextSeed()};
    std::shared_ptr<Texture> texture;
    double elapsed = 0;
    double emitCounter = 0;  // particles owed, fractional
    bool active = true;
    bool broken = false;  // the description could not be loaded: shows nothing
};

// Does not return null on a bad file: each failure leaves the description empty, which is turned
// into a silent system at the end.
std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& descriptionFile) {
    std::optional<ParticleDescription> description;
    auto bytes = fileUtils().readAsset(descriptionFile);
    if (!bytes) {
        logEngineWarning("particle description \"%s\" is missing; the effect shows nothing",
                         descriptionFile.c_str());
    } else if (bytes->size() > kMaxDescriptionBytes) {
        logEngineWarning(
            "particle description \"%s\" is %zu bytes, more than a description can be (%zu); "
            "the effect shows nothing",
            descriptionFile.c_str(), bytes->size(), kMaxDescriptionBytes);
    } else {
        std::string error, clamped;
        description =
            parseParticleDescription(std::string(bytes->begin(), bytes->end()), &error, &clamped);
        if (!description) {
            logEngineWarning(
                "particle description \"%s\" is malformed (%s); the effect shows nothing",
                descriptionFile.c_str(), error.c_str());
        } else if (!clamped.empty()) {
            logEngineWarning("particle description \"%s\": %s", descriptionFile.c_str(),
                             clamped.c_str());
        }
    }
    auto system = std::make_unique<ParticleSystem>(description.value_or(ParticleDescription{}));
    system->file_ = descriptionFile;
    if (!description) {
        // The fallback defaults describe a working emitter, so it has to be switched off here. The
        // broken flag outlasts active, which keeps resetSystem() from starting it.
        system->state_->broken = true;
        system->state_->active = false;
    }
    return system;
}

ParticleSystem::ParticleSystem(ParticleDescription description)
    : description_(std::move(description)), state_(std::make_unique<State>()) {
    // Must come before the numbers are used: a negative maxParticles would turn huge when cast to
    // an unsigned size for reserve().
    clampParticleDescription(description_);
    if (!description_.textureFile.empty())
        state_->texture = textureCache().get(description_.textureFile);
    if (!state_->texture) state_->texture = softDot();
    state_->particles.reserve(static_cast<std::size_t>(std::min(description_.maxParticles, 1000)));
}

// Defined here because the header only declares State, and unique_ptr needs the complete type to
// delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stopSystem() {
    state_->active = false;
    state_->emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    state_->particles.clear();
    state_->elapsed = 0;
    state_->emitCounter = 0;
    state_->active = !state_->broken;
}

bool ParticleSystem::isEmitting() const { return state_->active; }

int ParticleSystem::particleCount() const { return static_cast<int>(state_->particles.size()); }

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

// Emission first (new particles also move this tick), then every particle ages and moves.
void ParticleSystem::update(float dt) {
    State& s = *state_;
    const ParticleDescription& d = description_;
    if (s.active) {
        // The floor of one tick keeps the division below finite for a lifespan of zero.
        const float lifespan = std::max(d.lifespan, kTickSeconds);
        const double rate = d.emissionRate > 0 ? d.emissionRate : d.maxParticles / lifespan;
        const std::size_t capacity = static_cast<std::size_t>(d.maxParticles);
        const std::size_t room = capacity - std::min(capacity, s.particles.size());
        // The fraction carries over: at 100 per second and a tick of 1/60 s, 1.67 are owed, one is
        // emitted and 0.67 waits. A full system gathers no new debt.
        const double owed = s.emitCounter + (room > 0 ? std::max(0.0, dt * rate) : 0.0);
        // At most the room left is tried in one tick, whatever the rate, so a tick always ends
        // even when a particle's life draws to nothing and it is never added.
        const std::size_t due =
            static_cast<std::size_t>(std::min(std::floor(owed + 1e-6), static_cast<double>(room)));
        for (std::size_t i = 0; i < due; ++i) emit();
        // Caps the backlog so that freed room brings no burst: with 10.4 owed and room for 3, 1 is
        // carried over, not 7.4.
        s.emitCounter = std::min(owed - static_cast<double>(due), 1.0);
        s.elapsed += dt;
        // Checked after emitting, so a duration of 0 still gives one tick of particles.
        if (d.duration >= 0 && s.elapsed >= d.duration) stopSystem();
    }
    for (std::size_t i = 0; i < s.particles.size();) {
        Particle& p = s.particles[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the moved particle has not been stepped yet.
            p = s.particles.back();
            s.particles.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already counts in this tick's move. The
        // scale is read every tick here, while speed and size take it once, at birth.
        p.velocity += Vec2(d.gravityX, d.gravityY) * (scaleX() * dt);
        p.position += p.velocity * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        ++i;
    }
}

// Does not check capacity; update() calls it only as often as there is room.
void ParticleSystem::emit() {
    State& s = *state_;
    const ParticleDescription& d = description_;
    auto spread = [&s](float base, float variance) {
        // A zero variance takes no random number, so making one non-zero shifts all later draws of
        // this system.
        return variance == 0 ? base : base + variance * s.random.nextReal(-1.0f, 1.0f);
    };
    auto spreadColor = [&](Color4F base, Color4F variance) {
        return clampColor({spread(base.r, variance.r), spread(base.g, variance.g),
                           spread(base.b, variance.b), spread(base.a, variance.a)});
    };
    const float scale = scaleX();
    Particle p;
    p.life = std::max(0.0f, spread(d.lifespan, d.lifespanVariance));
    // The rates below divide by life, so a particle without any is dropped; it still counts as
    // emitted in update().
    if (p.life <= 0) return;
    p.position =
        position() + Vec2(spread(0, d.sourceVarianceX), spread(0, d.sourceVarianceY)) * scale;
    const float radians = spread(d.angle, d.angleVariance) * kPi / 180.0f;
    const float speed = spread(d.speed, d.speedVariance) * scale;
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * speed;
    p.size = std::max(0.0f, spread(d.startSize, d.startSizeVariance)) * scale;
    // A negative finish size ignores its variance and gives a delta of 0.
    const float endSize = d.finishSize < 0
                              ? p.size
                              : std::max(0.0f, spread(d.finishSize, d.finishSizeVariance)) * scale;
    // For example, 16 shrinking to 0 over 2 seconds gives -8 per second.
    p.sizeDelta = (endSize - p.size) / p.life;
    p.color = spreadColor(d.startColor, d.startColorVariance);
    const Color4F end = spreadColor(d.finishColor, d.finishColorVariance);
    p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life,
                    (end.b - p.color.b) / p.life, (end.a - p.color.a) / p.life};
    p.rotation = spread(d.rotationStart, d.rotationStartVariance);
    p.rotationDelta = (spread(d.rotationEnd, d.rotationEndVariance) - p.rotation) / p.life;
    s.particles.push_back(p);
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const {
    const State& s = *state_;
    if (s.particles.empty() || opacity <= 0) return;
    // Particles are kept in the parent's space: undo this node's own transform.
    const AffineTransform local = nodeToParentTransform();
    const float det = local.a * local.d - local.b * local.c;
    // A node scaled to zero has no inverse, so the parent's own transform stands in, or the
    // identity without a parent.
    const AffineTransform parentToWorld =
        std::fabs(det) > 1e-12f ? local.inverse().then(nodeToWorld)
                                : (parent() ? parent()->nodeToWorldTransform() : AffineTransform{});
    const BlendMode blend = description_.additive ? BlendMode::Additive : BlendMode::Alpha;
    // The picture spans the particle's square; only its kept part (of an atlas) is drawn.
    const TextureRegion& f = s.texture->region;
    // Shifted by half so the full picture is centred on the particle: edges 0 and 1 become -0.5
    // and 0.5, or 8 units either way at size 16.
    const float corners[4][2] = {{f.left - 0.5f, f.bottom - 0.5f},
                                 {f.right - 0.5f, f.bottom - 0.5f},
                                 {f.right - 0.5f, f.top - 0.5f},
                                 {f.left - 0.5f, f.top - 0.5f}};
    const float uv[4][2] = {{f.u0, f.v1}, {f.u1, f.v1}, {f.u1, f.v0}, {f.u0, f.v0}};
    for (const Particle& p : s.particles) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        const float radians = p.rotation * kPi / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        const Color4B tint{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                           toByte(p.color.a * opacity)};
        Vertex quad[4];
        for (int k = 0; k < 4; ++k) {
            // At 90 degrees the point (1, 0) lands on (0, -1): right turns to down.
            const float x = corners[k][0] * p.size, y = corners[k][1] * p.size;
            // Clockwise rotation with y up.
            const Vec2 corner = p.position + Vec2(x * cs + y * sn, -x * sn + y * cs);
            const Vec2 world = parentToWorld.apply(corner);
            quad[k] = Vertex{world.x, world.y, uv[k][0], uv[k][1], tint};
        }
        list.addQuad(f.page, blend, quad);
    }
}

}  // namespace engine
