// The bunnymark's world, shared by the desktop program (bunnymark.cpp) and the web one
// (web/bunnymark_web.cpp): N sprites of one small soft disc bouncing under gravity in a 768 x 1024
// design area, each moved every frame and drawn through the node tree. Its twins for LOVE
// (love/main.lua) and PixiJS (web/pixi.html) start the same way and move the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace bunnymark {

constexpr float kWidth = 768, kHeight = 1024;

// The same start for every run and for the twins: a small linear congruential sequence.
struct Lcg {
    std::uint32_t state = 12345;
    float next();  // 0 .. 1
};

// Adds a soft disc of `side` pixels to the texture cache (alpha at the rim, as a bunny's outline
// would have) and returns its name.
std::string makePicture(int side);

class Bunnies {
  public:
    Bunnies(engine::Scene& scene, std::string picture)
        : scene_(scene), picture_(std::move(picture)) {}
    // Adds or removes bunnies; removals take effect at the end of the director's next tick.
    void resize(int count);
    // Moves every bunny by one step of `dt` seconds.
    void step(float dt);
    int count() const { return static_cast<int>(bunnies_.size()); }

  private:
    struct Bunny {
        engine::Sprite* sprite;
        float x, y, vx, vy;
    };
    engine::Scene& scene_;
    std::string picture_;
    std::vector<Bunny> bunnies_;
    Lcg random_;
};

}  // namespace bunnymark
