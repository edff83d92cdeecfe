// Texture: a decoded picture shared through the texture cache.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/node/pixel_buffer.h"

namespace engine {

struct Texture {
    std::string file;  // asset name it was loaded from
    int width = 0;     // pixels = design units at scale 1
    int height = 0;
    PixelBuffer rgba;  // premultiplied RGBA rows, top row first; a renderer may release them
                       // after upload
    mutable std::uint32_t backendHandle = 0;  // the renderer's own handle (GL texture name)
    bool valid() const { return width > 0 && height > 0; }
};

class TextureCache {
  public:
    // The texture for an asset name, decoded once and shared. A missing or undecodable picture is
    // logged once by name and yields nullptr.
    std::shared_ptr<Texture> get(const std::string& file);
    // A texture made from straight (not premultiplied) pixels (particle defaults, tests); they
    // are premultiplied in place. Replaces one with the same name.
    std::shared_ptr<Texture> add(const std::string& name, int width, int height,
                                 std::vector<std::uint8_t> rgba);
    void clear();
    std::size_t size() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Impl& impl();
};

// The process-wide cache.
TextureCache& textureCache();

}  // namespace engine
