// Surround: the bands around the frame, each picture laid along its edge and repeated mirrored.
#include "engine/node/surround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr const char* kSuffixes[] = {"_Top.png", "_Bottom.png", "_Left.png", "_Right.png"};
// A band deeper than this many copies of its picture (a window a hundred times wider than
// tall) shows the clear colour past them.
constexpr int kMaxCopies = 8;
// Bands thinner than this are rounding, not a band.
constexpr float kLeastBand = 0.5f;

// The transform that lays a w x h picture over `area`, flipped along the band's depth when
// `mirrored` (across x for the side bands, across y for the top and bottom ones).
AffineTransform laid(const Texture& t, const Rect& area, bool acrossX, bool mirrored) {
    AffineTransform m;
    m.a = area.size.width / static_cast<float>(t.width);
    m.d = area.size.height / static_cast<float>(t.height);
    m.tx = area.minX();
    m.ty = area.minY();
    if (mirrored && acrossX) {
        m.a = -m.a;
        m.tx = area.maxX();
    } else if (mirrored) {
        m.d = -m.d;
        m.ty = area.maxY();
    }
    return m;
}

// The part of a band between `near` and `far` design units out from the frame's edge.
Rect slice(Surround::Side side, Size frame, float near, float far) {
    switch (side) {
        case Surround::Top:
            return Rect(0, frame.height + near, frame.width, far - near);
        case Surround::Bottom:
            return Rect(0, -far, frame.width, far - near);
        case Surround::Left:
            return Rect(-far, 0, far - near, frame.height);
        case Surround::Right:
            break;
    }
    return Rect(frame.width + near, 0, far - near, frame.height);
}

}  // namespace

void Surround::setPictures(std::string stem) {
    stem_ = std::move(stem);
    pieces_ = {};
    lookedUp_ = {};
}

const Texture* Surround::piece(Side side) const {
    if (!lookedUp_[side]) {
        lookedUp_[side] = true;
        pieces_[side] = textureCache().get(stem_ + kSuffixes[side]);
    }
    const Texture* t = pieces_[side].get();
    return t && t->valid() ? t : nullptr;
}

void Surround::setVeil(std::string picture) {
    veil_ = std::move(picture);
    veilTexture_.reset();
}

const Texture* Surround::veilPicture() const {
    if (veil_.empty()) return nullptr;
    if (!veilTexture_) veilTexture_ = textureCache().get(veil_);
    return veilTexture_ && veilTexture_->valid() ? veilTexture_.get() : nullptr;
}

bool Surround::showsBands(Size frame, const Rect& surface) {
    return surface.maxY() - frame.height >= kLeastBand || -surface.minY() >= kLeastBand ||
           -surface.minX() >= kLeastBand || surface.maxX() - frame.width >= kLeastBand;
}

void Surround::draw(DrawList& list, Size frame, const Rect& surface, float opacity) const {
    if (empty() || !(opacity > 0) || frame.width <= 0 || frame.height <= 0) return;
    const auto alpha =
        static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    const Color4B tint{255, 255, 255, alpha};
    // Each band: how deep it is on the surface, and which way it grows from the frame's edge.
    struct Band {
        Side side;
        float depth;
    };
    const Band bands[] = {{Top, surface.maxY() - frame.height},
                          {Bottom, -surface.minY()},
                          {Left, -surface.minX()},
                          {Right, surface.maxX() - frame.width}};
    for (const Band& band : bands) {
        if (band.depth < kLeastBand) continue;
        const Texture* t = piece(band.side);
        if (!t) continue;
        const bool acrossX = band.side == Left || band.side == Right;
        // The picture spans the frame's edge; its depth follows from its shape.
        const float along = acrossX ? frame.height : frame.width;
        const float step = acrossX ? along * t->width / t->height : along * t->height / t->width;
        for (int k = 0; k < kMaxCopies && k * step < band.depth; ++k) {
            const Rect area = slice(band.side, frame, k * step, (k + 1) * step);
            list.addSprite(&t->region, laid(*t, area, acrossX, k % 2 == 1),
                           Size(static_cast<float>(t->width), static_cast<float>(t->height)), tint);
        }
    }
    const Texture* veil = veilPicture();
    if (!veil) return;
    for (const Band& band : bands) {
        if (band.depth < kLeastBand) continue;
        list.addSprite(
            &veil->region, laid(*veil, slice(band.side, frame, 0, band.depth), false, false),
            Size(static_cast<float>(veil->width), static_cast<float>(veil->height)), tint);
    }
}

}  // namespace engine
