// Sprite: one picture from the texture cache, drawn over its content rectangle.
#include "engine/node/sprite.h"

#include <cmath>

#include "engine/pictures/missing_picture.h"
#include "engine/render/draw_list.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    texture_ = file.empty() ? nullptr : textureCache().get(file);
    if (texture_ && texture_->valid()) {
        setContentSize(
            Size(static_cast<float>(texture_->width), static_cast<float>(texture_->height)));
    } else if (!file.empty()) {
        // Missing (already logged by the cache): a visible stand-in keeps it seen and touchable.
        texture_ = missingPicture();
        setContentSize(Size(kMissingPictureSide, kMissingPictureSide));
    } else {
        texture_ = nullptr;
        setContentSize(Size());
    }
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const {
    if (!texture_ || !texture_->valid()) return;
    Color4B tint = color_;
    tint.a = static_cast<std::uint8_t>(std::lround(color_.a * opacity));
    if (tint.a == 0) return;
    list.addSprite(&texture_->region, nodeToWorld, contentSize(), tint);
}

}  // namespace engine
