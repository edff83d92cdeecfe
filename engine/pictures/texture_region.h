// TextureRegion: the part of a texture page a picture draws from, as a draw list needs it.
//
// Pages themselves (pixels, size, the renderer's handle) are the texture cache's TexturePage
// (engine/pictures/texture.h); the draw list only batches by the page's address and copies the
// coordinates below into its vertices.
#pragma once

#include <array>

namespace engine {

struct TexturePage;

// A corner of the kept part with nothing to show: the triangle between the corner and a line from
// `x` along its horizontal edge to `y` along its vertical edge (fractions of the kept part's width
// and height) holds only texels that filter to nothing. Zero in either: no cut.
struct CornerCut {
    float x = 0, y = 0;
};

struct TextureRegion {
    const TexturePage* page = nullptr;  // nullptr: a solid quad (the renderer's white texel)
    // Where the kept part lies in the picture: fractions of its full size, origin bottom-left,
    // y up, as a quad is laid out (trimmed borders make it smaller than 0..1).
    float left = 0, bottom = 0, right = 1, top = 1;
    // Its texture coordinates in the page; u0, v0 at the kept part's top-left (v = 0 at the top).
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool opaque = false;  // every texel fully opaque: may be drawn without blending
    // The kept part's outline: its corners cut off where nothing shows (bottom-left, bottom-right,
    // top-right, top-left), and the share of its area they take away. Fractions, so they hold at
    // any density the page is drawn at.
    std::array<CornerCut, 4> cuts{};
    float cutShare = 0;
};

}  // namespace engine
