// The game's seedable random source.
#include "engine/base/random.h"

#include <utility>

namespace engine {
namespace {
// Reals are drawn on a grid of this many steps so that both ends of the range can come up.
constexpr std::uint32_t kRealSteps = 1u << 16;
}  // namespace

int Random::nextInt(int low, int high) {
    if (low > high) std::swap(low, high);
    std::uniform_int_distribution<int> dist(low, high);
    return dist(generator_);
}

float Random::nextReal(float low, float high) {
    if (low > high) std::swap(low, high);
    std::uniform_int_distribution<std::uint32_t> dist(0, kRealSteps);
    const std::uint32_t k = dist(generator_);
    if (k == kRealSteps) return high;
    const double t = static_cast<double>(k) / kRealSteps;
    return static_cast<float>(low + (static_cast<double>(high) - low) * t);
}

Random& random() {
    static Random source;
    return source;
}

void seedRandom(std::uint64_t seed) { random().seed(seed); }
int randomInt(int low, int high) { return random().nextInt(low, high); }
float randomReal(float low, float high) { return random().nextReal(low, high); }

}  // namespace engine
