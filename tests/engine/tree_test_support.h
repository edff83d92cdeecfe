// Shared helpers of the engine tree tests: a log recorder and pictures made from pixels.
#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/pictures/texture.h"

namespace tree_test {

// Records every log line while it lives; restores the previous sink afterwards.
class LogRecorder {
  public:
    LogRecorder() {
        previous_ =
            engine::setLogSink([this](const engine::LogRecord& r) { records_.push_back(r); });
    }
    ~LogRecorder() { engine::setLogSink(previous_); }
    const std::vector<engine::LogRecord>& records() const { return records_; }
    int countContaining(const std::string& text) const {
        int n = 0;
        for (const auto& r : records_) n += r.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

  private:
    engine::LogSink previous_;
    std::vector<engine::LogRecord> records_;
};

// A solid picture of the given size in the texture cache, under `name`.
inline void addPicture(const std::string& name, int width, int height) {
    engine::textureCache().add(
        name, width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255));
}

// A PNG file's bytes for straight RGBA pixels, rows top first.
inline std::vector<std::uint8_t> encodePng(int width, int height,
                                           const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            auto* file = static_cast<std::vector<std::uint8_t>*>(out);
            file->insert(file->end(), bytes, bytes + size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

}  // namespace tree_test
