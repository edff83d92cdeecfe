// ParticleSystem: an emitter loaded from a description file (an XML property list).
//
// Description keys (all optional, defaults in particle_description.h): duration (-1 = endless),
// maxParticles, emissionRate (per second; default maxParticles / particleLifespan),
// particleLifespan and particleLifespanVariance, speed and speedVariance, angle and angleVariance
// (degrees, 90 = up), sourcePositionVariancex / y, gravityx / y, startParticleSize and
// startParticleSizeVariance, finishParticleSize and finishParticleSizeVariance,
// startColorRed/Green/Blue/Alpha and their Variance, finishColor..., rotationStart / rotationEnd (+
// Variance), blendAdditive (bool), textureFileName (a picture asset; a soft white dot when
// missing).
//
// Numbers beyond what a frame can use (see particle_description.h) are clamped, with one message
// naming the file and the keys; a description that cannot be read shows nothing.
//
// Particles are emitted at the system's position in its parent's space and then move on their own
// (moving the emitter leaves a trail). Scale applies to sizes and speeds. Particles use their own
// random source, so they never disturb the game's seeded draws. A new system starts emitting as
// soon as it is on the stage; the system's timer is bound to its life.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/node/node.h"
#include "engine/particles/particle_description.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    // A missing or malformed file is logged by name and gives an emitter that shows nothing.
    static std::unique_ptr<ParticleSystem> create(const std::string& descriptionFile);
    explicit ParticleSystem(ParticleDescription description);
    ~ParticleSystem() override;

    // Stops emitting; live particles fade out on their own.
    void stopSystem();
    // Clears live particles and emits again from the start of the duration.
    void resetSystem();
    // Emitting now (not stopped, duration not yet over).
    bool isEmitting() const;
    int particleCount() const;

    const std::string& file() const { return file_; }
    const ParticleDescription& description() const { return description_; }

    // Advances the simulation (engine-called every tick while the system is on the stage).
    void update(float dt);

    void onEnter() override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const override;

  private:
    struct Particle;
    struct State;
    void emit();

    std::string file_;
    ParticleDescription description_;
    std::unique_ptr<State> state_;
};

}  // namespace engine
