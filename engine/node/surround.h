// Surround: what a scene shows around the design frame on a screen of another shape.
//
// Four pictures, one for each band the frame leaves ("<stem>_Top.png", "_Bottom", "_Left",
// "_Right"): a picture is stretched along the frame's whole edge, keeps its own shape (so its
// density is its own business) and starts at the frame's edge; where the band is deeper still,
// it repeats, mirrored each time, so its edge rows are never stretched. A picture is looked up
// only when its band is first seen; a missing one is logged once by the texture cache and its
// band shows the clear colour. A veil (a layer dimming the whole scene, such as the grown-ups'
// gate) is carried on over the bands, so the dimming does not stop at the frame's edge.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/geometry.h"

namespace engine {

class DrawList;
struct Texture;

class Surround {
  public:
    enum Side { Top, Bottom, Left, Right };

    // The pictures' common stem; empty: no surround.
    void setPictures(std::string stem);
    const std::string& stem() const { return stem_; }
    bool empty() const { return stem_.empty(); }

    // Whether `surface` (the host's whole drawing surface, in design units) reaches past the
    // design frame `frame` (origin at 0, 0) by more than rounding, so that bands show.
    static bool showsBands(Size frame, const Rect& surface);
    // A picture laid over every band, stretched (one of an even colour: the veil a layer over
    // the whole scene draws inside the frame, carried on over the bands); empty: none.
    void setVeil(std::string picture);
    const std::string& veil() const { return veil_; }

    // Adds the bands of `surface` that lie outside `frame`, at `opacity` (0..1), and the veil
    // over them.
    void draw(DrawList& list, Size frame, const Rect& surface, float opacity) const;

  private:
    const Texture* piece(Side side) const;
    const Texture* veilPicture() const;

    std::string stem_;
    std::string veil_;
    mutable std::shared_ptr<Texture> veilTexture_;
    mutable std::array<std::shared_ptr<Texture>, 4> pieces_;
    mutable std::array<bool, 4> lookedUp_{};
};

}  // namespace engine
