// The stand-in picture, drawn from pixels so it never depends on the asset folder.
#include "engine/pictures/missing_picture.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {
// Draws a 32 x 32 picture texel by texel, registers it with the texture cache and hands the same
// one to later callers while it lives.
constexpr const char* kName = "engine:missing-picture";
constexpr int kSide = 32;
constexpr int kFrame = 2;
}  // namespace

std::shared_ptr<Texture> missingPicture() {
    // Does not keep the picture alive: once the cache is cleared and nothing else holds it, the
    // next call draws it again.
    static std::weak_ptr<Texture> cached;
    if (auto picture = cached.lock()) return picture;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool frame =
                x < kFrame || y < kFrame || x >= kSide - kFrame || y >= kSide - kFrame;
            // Two diagonals, three texels wide: at x = 10 they cover y = 9 to 11 and y = 20 to 22.
            const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSide - 1)) <= 1;
            const std::uint8_t shade = frame || cross ? 90 : 225;
            std::uint8_t* texel = &rgba[(y * kSide + x) * 4];
            texel[0] = shade;
            texel[1] = static_cast<std::uint8_t>(shade * 0.85f);
            texel[2] = shade;
            texel[3] = 255;
        }
    }
    auto picture = textureCache().add(kName, kSide, kSide, std::move(rgba));
    cached = picture;
    return picture;
}

}  // namespace engine
