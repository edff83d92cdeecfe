// Fuzz target: the picture decoder on any bytes. A decoded picture must be within the side
// budget, hold exactly its pixels, and be premultiplied (no channel above its alpha).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/pictures/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = engine::decodePicture(std::span(data, size), "fuzz.png");
    if (!result.ok()) {
        if (result.error.empty()) std::abort();
        return 0;
    }
    const engine::DecodedPicture& picture = *result.picture;
    if (picture.width < 1 || picture.height < 1 || picture.width > engine::kMaxPictureSide ||
        picture.height > engine::kMaxPictureSide)
        std::abort();
    const std::size_t bytes = static_cast<std::size_t>(picture.width) * picture.height * 4;
    if (picture.rgba.size() != bytes) std::abort();
    for (std::size_t i = 0; i < bytes; i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (picture.rgba[i + c] > picture.rgba[i + 3]) std::abort();
    return 0;
}
