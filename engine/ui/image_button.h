// ImageButton: a button drawn with a normal and a pressed picture; lives inside a Menu.
//
// A touch that begins inside an enabled button (of an enabled, visible menu, and inside the visible
// area of any scroll view around it) is taken by that button: it shows its pressed picture while
// the finger is on it, and its callback runs when the touch ends inside it. A button with a touch
// reach (touch_reach.h) also takes a touch its reach wins, and holds it while it stays within the
// reach.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/node/node.h"
#include "engine/node/touch_target.h"
#include "engine/pictures/texture.h"

namespace engine {

class Menu;

class ImageButton : public Node, public TouchTarget {
  public:
    using Callback = std::function<void(ImageButton* sender)>;

    // Sized by the normal picture; a missing one is logged by name and the pressed picture, or
    // else the stand-in of missing_picture.h, takes its place, so the button stays pressable.
    static std::unique_ptr<ImageButton> create(const std::string& normalFile,
                                               const std::string& pressedFile, Callback callback);
    ImageButton();

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Showing the pressed picture (a touch is on it).
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback as a release inside the button would.
    void activate();

    const std::string& normalFile() const { return normalFile_; }
    const std::string& pressedFile() const { return pressedFile_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const override;

    // Touch routing (touch_target.h): a press, taken where the button shows (see above).
    TouchTarget* touchTarget() override { return this; }
    Kind touchKind() const override { return Kind::Press; }
    bool takesTouchAt(Vec2 worldPoint) const override;
    void touchBegan(Vec2 worldPoint) override;
    void touchMoved(Vec2 worldPoint) override;
    bool touchReleased(Vec2 worldPoint) override;
    void touchLifted() override;

  private:
    // On its picture, or (taken already) within its reach.
    bool holdsTouchAt(Vec2 worldPoint) const;

    friend class Menu;
    Menu* menu_ = nullptr;  // the menu it is an item of (a button outside one takes no touch)
    std::string normalFile_, pressedFile_;
    std::shared_ptr<Texture> normal_, pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
