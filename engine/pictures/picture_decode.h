// Picture decoding: the bytes of a picture file to premultiplied RGBA pixels, PNG only.
//
// Only PNG is accepted: the signature is checked before any decoder looks at the bytes, and the
// size the header declares is checked against a budget before any pixel memory is taken. Every
// allocation the decoder makes is bounded by what the declared size needs, so a file that inflates
// past its header is refused instead of eating memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/pictures/pixel_buffer.h"

namespace engine {

// The largest side a picture may declare; every GLES2 device we ship to takes 4096 textures.
inline constexpr int kMaxPictureSide = 4096;

struct DecodedPicture {
    int width = 0;
    int height = 0;
    PixelBuffer rgba;  // premultiplied RGBA rows, top row first, width * height * 4 bytes
};

struct PictureDecodeResult {
    std::optional<DecodedPicture> picture;  // set on success
    std::string error;                      // on failure: what was wrong, naming the file
    bool ok() const { return picture.has_value(); }
};

// Decodes a PNG file's bytes; `name` is only used in the error message. Safe on any bytes and on
// any thread.
PictureDecodeResult decodePicture(std::span<const std::uint8_t> bytes, const std::string& name);

// The size a PNG's header declares, read without decoding anything; nothing when the bytes do not
// start with a PNG signature and its header chunk.
struct DeclaredSize {
    int width = 0;
    int height = 0;
};
std::optional<DeclaredSize> pngDeclaredSize(std::span<const std::uint8_t> bytes);

// Premultiplies straight RGBA in place (linear filtering then keeps transparent texels' colour out
// of a picture's edges).
void premultiplyAlpha(std::uint8_t* rgba, std::size_t bytes);

}  // namespace engine
