// Frame read-back and PNG encoding (the one place stb_image_write is compiled).
#include "engine/render/gles2/frame_capture.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <utility>

#include "engine/base/whole_file.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::gles2 {
namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> readFramePixels(int left, int bottom, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    }
    return topDown;
}

bool writeOpaquePng(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgbaTopRowFirst, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const std::size_t pixels = static_cast<std::size_t>(width > 0 ? width : 0) *
                               static_cast<std::size_t>(height > 0 ? height : 0);
    if (path.empty()) return fail("no file name given");
    if (pixels == 0 || rgbaTopRowFirst.size() < pixels * 4) return fail("no frame to read back");
    // Dropping alpha makes the picture opaque whatever the frame's alpha channel held.
    std::vector<std::uint8_t> rgb(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[i * 3], &rgbaTopRowFirst[i * 4], 3);
    // The game's pictures are flat colour: unfiltered rows compress smaller than stb's per-row
    // best filter, and skipping its five trial encodings of every row halves the time a shot takes.
    stbi_write_force_png_filter = 0;
    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(appendBytes, &png, width, height, 3, rgb.data(), width * 3) == 0) {
        return fail("the picture could not be encoded");
    }
    std::string why;
    if (!writeWholeFile(path, png, ExistingFile::Replace, why)) return fail(why);
    return true;
}

}  // namespace engine::gles2
