// ImageButton: normal and pressed pictures and a release callback.
#include "engine/ui/image_button.h"

#include <cmath>

#include "engine/node/touch_reach.h"
#include "engine/pictures/missing_picture.h"
#include "engine/render/draw_list.h"
#include "engine/ui/menu.h"

namespace engine {

ImageButton::ImageButton() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

std::unique_ptr<ImageButton> ImageButton::create(const std::string& normalFile,
                                                 const std::string& pressedFile,
                                                 Callback callback) {
    auto button = std::make_unique<ImageButton>();
    button->normalFile_ = normalFile;
    button->pressedFile_ = pressedFile;
    button->normal_ = normalFile.empty() ? nullptr : textureCache().get(normalFile);
    button->pressed_ = pressedFile.empty() ? nullptr : textureCache().get(pressedFile);
    button->callback_ = std::move(callback);
    // The size comes from the normal picture. Without one the pressed picture stands in, and
    // without either the stand-in square does, so the button can still be seen and pressed.
    if (!(button->normal_ && button->normal_->valid())) {
        button->normal_ =
            button->pressed_ && button->pressed_->valid() ? button->pressed_ : nullptr;
    }
    if (button->normal_) {
        button->setContentSize(Size(static_cast<float>(button->normal_->width),
                                    static_cast<float>(button->normal_->height)));
    } else {
        button->normal_ = missingPicture();
        button->setContentSize(Size(kMissingPictureSide, kMissingPictureSide));
    }
    return button;
}

void ImageButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) highlighted_ = false;
}

void ImageButton::activate() {
    if (!enabled_ || !callback_) return;
    // A copy: the callback may replace itself or remove this button.
    Callback callback = callback_;
    callback(this);
}

bool ImageButton::takesTouchAt(Vec2 p) const {
    if (!enabled_ || !takesInput(*this)) return false;
    if (!menu_ || !menu_->isEnabled()) return false;
    if (!touchReaches(*this, p, false)) return false;
    const Size size = contentSize();
    // A collapsed button (scale 0, or no picture) covers no area and takes nothing.
    if (!nodeToWorldTransform().apply(Rect(Vec2(), size)).containsPoint(p)) return false;
    return Rect(Vec2(), size).containsPoint(convertToNodeSpace(p));
}

bool ImageButton::holdsTouchAt(Vec2 p) const {
    if (takesTouchAt(p)) return true;
    // A touch it took within its reach stays its own while it stays there.
    if (touchReach() <= 0 || !withinTouchReach(*this, p)) return false;
    const Rect box = worldBoxOf(*this);
    return takesTouchAt({box.midX(), box.midY()});
}

void ImageButton::touchBegan(Vec2) { highlighted_ = true; }
void ImageButton::touchMoved(Vec2 p) { highlighted_ = holdsTouchAt(p); }

bool ImageButton::touchReleased(Vec2 p) {
    const bool inside = holdsTouchAt(p);
    highlighted_ = false;
    return inside;
}

void ImageButton::touchLifted() {
    // An earlier callback may have disabled or removed this one.
    if (enabled_ && takesInput(*this)) activate();
}

void ImageButton::draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const {
    const Texture* picture = normal_.get();
    if (highlighted_ && pressed_ && pressed_->valid()) picture = pressed_.get();
    if (!picture || !picture->valid()) return;
    const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * opacity));
    if (alpha == 0) return;
    list.addSprite(&picture->region, nodeToWorld, contentSize(), Color4B{255, 255, 255, alpha});
}

}  // namespace engine
