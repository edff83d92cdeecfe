// One seedable source of random numbers for the game (tests and scripted runs pass a seed).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }
    // Uniform over [low, high], both ends included.
    int nextInt(int low, int high);
    // Uniform over [low, high], both ends reachable.
    float nextReal(float low, float high);

  private:
    std::mt19937_64 generator_;
};

// The process-wide source the game draws from.
Random& random();
void seedRandom(std::uint64_t seed);
// Shortcuts over random().
int randomInt(int low, int high);
float randomReal(float low, float high);

}  // namespace engine
