// Reading a drawn frame back and saving it as an opaque PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gles2 {

// The bound framebuffer's pixels as RGBA, top row first (GL hands them over bottom row first):
// the area of width x height whose bottom-left pixel is (left, bottom).
std::vector<std::uint8_t> readFramePixels(int left, int bottom, int width, int height);

// Writes RGBA pixels (top row first) as an opaque RGB PNG. The file appears whole or not at all
// (engine/base/whole_file.h). False when it cannot be written, with the reason in `error`.
bool writeOpaquePng(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgbaTopRowFirst, std::string* error = nullptr);

}  // namespace engine::gles2
