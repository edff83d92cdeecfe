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
//     cut BX BY RX RY TX TY LX LY NAME   optional, after its pic: the kept part's empty corners
// Each `pic` line places a picture in the page above it: the W x H pixels at X, Y (from the page's
// top-left corner) are the part of the picture kept, its transparent borders trimmed away; OX, OY
// is where that part's top-left corner sits in the picture, FW x FH the picture's full size;
// OPAQUE is 1 when every pixel of the picture is fully opaque. NAME is the rest of the line
// (names may hold spaces). Each kept part is surrounded in the page by copies of its edge pixels,
// so linear filtering at its edges never reaches a neighbour. A `cut` line says which corners of
// a kept part need no drawing: bottom-left, bottom-right, top-right and top-left, each the lengths
// in pixels along its horizontal and vertical edges of a triangle whose texels filter to nothing
// (0 0: not cut); large pictures are then drawn as their outline (TextureRegion::cuts).
//
// Resolving a name: a picture made from pixels (add), else the manifest (its page is shared by
// every picture on it), else the picture's own PNG. A Texture's size and place never need its
// pixels: the manifest gives them (and opacity) for atlas pictures, the PNG's header for the
// others. So a sprite can be sized, placed and batched while its page is still undecoded; only the
// renderer needs TexturePage::rgba, at upload.
//
// The lifecycle of pixels: where frames are shown as they come (setDecodeAhead), an atlas page is
// queued for decoding on the decode worker as soon as a picture on it is first resolved (a screen
// being built, which happens as its slide begins), so the pixels are usually ready before the page
// first comes into view; a renderer that needs them sooner waits for that one page (loadPixels). A
// picture of its own is small and decoded when resolved. Once a renderer has uploaded a page it
// gives the pixels back (releasePixels): they are decoded again from the asset only if some
// renderer needs them once more (a lost GL context, another context). When a screen goes, the
// pictures and pages nothing holds any more are forgotten (releaseUnused), which lets renderers
// free their GPU copies too. A page whose PNG cannot be read, or whose header is not the size the
// manifest gives, is logged once and its pictures fall back to their own PNGs. So does one whose
// pixels turn out not to decode when a renderer first needs them: the pictures already handed
// out on it take their own files in place (whatever holds them draws those from then on), and the
// director draws that frame again, so one broken page never blanks a screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/pictures/atlas_manifest.h"
#include "engine/pictures/atlas_pages.h"
#include "engine/pictures/pixel_buffer.h"
#include "engine/pictures/texture_region.h"

namespace engine {

// Pixels the GPU samples: an atlas page, or one picture's own pixels.
struct TexturePage : std::enable_shared_from_this<TexturePage> {
    TexturePage() = default;
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    std::string file;  // the asset the pixels decode from (or a made-up name for made pixels)
    int width = 0;     // pixels, known before the pixels are decoded
    int height = 0;
    // Premultiplied RGBA rows, top row first; empty until decoded and again once a renderer has
    // uploaded them (see TextureCache::loadPixels and releasePixels).
    mutable PixelBuffer rgba;
    bool reloadable = false;  // the pixels come from `file` and can be decoded again
    mutable std::uint32_t backendHandle = 0;  // the renderer's own handle (GL texture name)
    bool valid() const { return width > 0 && height > 0; }
    // Pages destroyed so far in this process: renderers free the GPU copies of dead pages when
    // this changes.
    static std::uint64_t destroyedCount();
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
    // After place(): the kept part's empty corners, as the manifest gives them (AtlasEntry::cuts).
    void cutCorners(const std::array<int, 8>& cuts);
};

class TextureCache {
  public:
    // The manifest the asset build writes beside the pictures.
    static constexpr const char* kManifest = AtlasPages::kManifest;

    // The texture for an asset name, resolved once and shared. A missing or undecodable picture is
    // logged once by name and yields nullptr.
    std::shared_ptr<Texture> get(const std::string& file);
    // A texture made from straight (not premultiplied) pixels (particle defaults, tests), a page
    // of its own; they are premultiplied in place. Replaces one with the same name.
    std::shared_ptr<Texture> add(const std::string& name, int width, int height,
                                 std::vector<std::uint8_t> rgba);
    // Where the manifest puts a picture (nothing when no atlas holds it or atlases are off).
    std::optional<AtlasEntry> atlasEntry(const std::string& file);
    // The atlas pages of a screen group, resolved (and, decoding ahead, queued for decoding) as if
    // a picture on each had been asked for; empty when no atlas has that group.
    std::vector<std::shared_ptr<TexturePage>> pagesOf(const std::string& group);
    // Atlases on (the default) or off: off, every picture loads from its own PNG. Drops what was
    // resolved from files so far.
    void useAtlases(bool on);
    void clear();
    std::size_t size() const;

    // --- the lifecycle of pixels (main thread) ---
    // Hosts that show frames as they come turn this on: pages are then decoded on the worker as
    // soon as they are resolved. Off (scripted runs, tests), a page is decoded only when a
    // renderer first needs it, so nothing is decoded that is never drawn.
    void setDecodeAhead(bool on);
    bool decodingAhead() const;
    // Whether loadPixels would return at once: pixels there, or decoded and waiting. A page whose
    // decode is not even queued (released after an upload, say) is queued now.
    bool pixelsReady(const TexturePage& page);
    // Makes sure the page's pixels are there for an upload: takes the worker's decode (waiting for
    // it if it is under way) or decodes the asset now. False, logged once, when it cannot; an
    // atlas page's pictures then move to their own files (see above).
    bool loadPixels(const TexturePage& page);
    // How many times a page that would not decode has handed its pictures to their own files;
    // a frame drawn while this changed showed gaps, and is drawn again.
    std::uint64_t pageFallbacks() const;
    // A renderer has uploaded the page: pixels that can be decoded again are given back.
    void releasePixels(const TexturePage& page);
    // Forgets the pictures and pages nothing else holds (a screen that went), with their queued
    // decodes. Made pictures stay.
    void releaseUnused();
    // Once a frame: where there is no decode thread (the web), decodes one queued page.
    void decodeAhead();
    // Decoded pixel bytes held right now by the pages the cache knows.
    std::size_t pixelBytes() const;
    // Pages decoded since the cache was last cleared (on the worker or on the spot).
    int pagesDecoded() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Impl& impl();
};

// The process-wide cache.
TextureCache& textureCache();

}  // namespace engine
