// Pictures and the pixels behind them, shared through the texture cache.
//
// A Texture is one picture by asset name ("Title.png"): its full size, which is a sprite's content
// size, and where its pixels live. The pixels live in a TexturePage, the unit the GPU samples and
// a renderer uploads: either an atlas page holding many pictures of one screen, or the picture's
// own PNG when no atlas holds it. Batches merge per page, so a screen drawn from one page costs one
// draw call.
//
// Atlases come from the asset build (tools/assets/pack_atlases.py), described by one manifest,
// "atlas.txt" in the asset folder, read once per asset source:
//     # comment
//     group spa                          the screen group the following pages belong to
//     page 2048 1024 atlas-spa-0.png     a page: its size in pixels and its PNG
//     pic X Y W H OX OY FW FH OPAQUE NAME
// Each `pic` line places a picture in the page above it: the W x H pixels at X, Y (from the page's
// top-left corner) are the part of the picture kept, its transparent borders trimmed away; OX, OY
// is where that part's top-left corner sits in the picture, FW x FH the picture's full size;
// OPAQUE is 1 when every pixel of the picture is fully opaque. NAME is the rest of the line
// (names may hold spaces). Each kept part is surrounded in the page by copies of its edge pixels,
// so linear filtering at its edges never reaches a neighbour.
//
// Resolving a name: a picture made from pixels (add), else the manifest (its page is shared by
// every picture on it), else the picture's own PNG. A Texture's size and place never need its
// pixels: the manifest gives them (and opacity) for atlas pictures, the PNG's header for the
// others (whose opacity is known once decoded; until then they count as blended). So a sprite
// can be sized, placed and batched
// while its page is still undecoded; only the renderer needs TexturePage::rgba, at upload. Today
// a page is decoded when the first picture on it is resolved and kept; when to decode, upload and
// release pages belongs to the cache's lifecycle, not to resolution. A page whose PNG cannot be
// read is logged once and its pictures fall back to their own PNGs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/atlas_manifest.h"
#include "engine/node/pixel_buffer.h"
#include "engine/render/texture_region.h"

namespace engine {

// Pixels the GPU samples: an atlas page, or one picture's own pixels.
struct TexturePage {
    std::string file;  // the asset the pixels decode from (or a made-up name for made pixels)
    int width = 0;     // pixels, known before the pixels are decoded
    int height = 0;
    PixelBuffer rgba;  // premultiplied RGBA rows, top row first; empty until decoded, and a
                       // renderer may release them after upload
    mutable std::uint32_t backendHandle = 0;  // the renderer's own handle (GL texture name)
    bool valid() const { return width > 0 && height > 0; }
};

struct Texture {
    std::string file;  // the picture's asset name
    int width = 0;     // the picture's full size in pixels = design units at scale 1
    int height = 0;
    std::shared_ptr<TexturePage> page;  // where its pixels are (shared by a page's pictures)
    // The kept part in page pixels (top-left origin) and its top-left corner in the picture.
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    int offsetX = 0, offsetY = 0;
    // The same placement as fractions, the page's address and opacity, as quads are built from;
    // region.page is page.get(), set by place().
    TextureRegion region;

    bool valid() const { return width > 0 && height > 0 && page && page->valid(); }
    bool opaque() const { return region.opaque; }
    // Sets the kept part (page pixels, and its corner in the picture) and works out `region`.
    void place(int x, int y, int w, int h, int pictureX, int pictureY);
    // The whole picture is its own page.
    void placeWhole() { place(0, 0, width, height, 0, 0); }
};

class TextureCache {
  public:
    // The manifest the asset build writes beside the pictures.
    static constexpr const char* kManifest = "atlas.txt";

    // The texture for an asset name, resolved once and shared. A missing or undecodable picture is
    // logged once by name and yields nullptr.
    std::shared_ptr<Texture> get(const std::string& file);
    // A texture made from straight (not premultiplied) pixels (particle defaults, tests), a page
    // of its own; they are premultiplied in place. Replaces one with the same name.
    std::shared_ptr<Texture> add(const std::string& name, int width, int height,
                                 std::vector<std::uint8_t> rgba);
    // Where the manifest puts a picture (nothing when no atlas holds it or atlases are off).
    std::optional<AtlasEntry> atlasEntry(const std::string& file);
    // Atlases on (the default) or off: off, every picture loads from its own PNG. Drops what was
    // resolved from files so far.
    void useAtlases(bool on);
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
