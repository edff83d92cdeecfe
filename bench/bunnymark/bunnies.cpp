// The bunnymark's world: the picture, the start and the bouncing.
#include "bench/bunnymark/bunnies.h"

#include <cmath>
#include <memory>

#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/scene.h"

namespace bunnymark {
namespace {
// One picture is shared by all the sprites; the scene owns the sprites, while the list here holds
// their motion and plain pointers to them. Both resize and step draw from the same generator, so a
// run repeats only if their calls come in the same order. Gravity is in design units per second
// squared.
constexpr float kGravity = -980;
}

float Lcg::next() {
    // Unsigned wrap-around is the modulus. From state 12345 the first result is 56342 / 65535,
    // about 0.86; both 0 and 1 can occur.
    state = state * 1103515245u + 12345u;
    return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
}

std::string makePicture(int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    const float c = (side - 1) / 2.0f, r = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x - c, y - c) / r;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = 250;
            p[1] = 220;
            p[2] = 235;
            // Opaque up to 0.7 of the radius, then fading to the rim. At side 2 each pixel has d
            // of about 0.707, so alpha 248.
            p[3] = static_cast<std::uint8_t>(d >= 1 ? 0 : (d > 0.7f ? (1 - d) / 0.3f * 255 : 255));
        }
    }
    const std::string name = "bunny-" + std::to_string(side) + ".png";
    engine::textureCache().add(name, side, side, std::move(rgba));
    return name;
}

void Bunnies::resize(int count) {
    while (static_cast<int>(bunnies_.size()) < count) {
        auto sprite = engine::Sprite::create(picture_);
        // Braces fix the order of the four draws: x, y in the upper half, then velocities from
        // -200 to 200.
        Bunny b{nullptr, random_.next() * kWidth, kHeight * (0.5f + 0.5f * random_.next()),
                (random_.next() - 0.5f) * 400, (random_.next() - 0.5f) * 400};
        sprite->setPosition(b.x, b.y);
        b.sprite = scene_.addChild(std::move(sprite));
        bunnies_.push_back(b);
    }
    while (static_cast<int>(bunnies_.size()) > count) {
        bunnies_.back().sprite->removeFromParent();
        bunnies_.pop_back();
    }
}

void Bunnies::step(float dt) {
    for (Bunny& b : bunnies_) {
        b.vy += kGravity * dt;
        b.x += b.vx * dt;
        b.y += b.vy * dt;
        if (b.x < 0 || b.x > kWidth) {
            b.vx = -b.vx;
            b.x = b.x < 0 ? 0 : kWidth;
        }
        if (b.y < 0) {
            // A bounce keeps 85 % of the speed, so -400 becomes 340; about half the bounces add up
            // to 600 more.
            b.vy = -b.vy * 0.85f;
            b.y = 0;
            if (random_.next() > 0.5f) b.vy += random_.next() * 600;
        } else if (b.y > kHeight) {
            b.vy = 0;
            b.y = kHeight;
        }
        b.sprite->setPosition(b.x, b.y);
    }
}

}  // namespace bunnymark
