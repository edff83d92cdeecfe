// ScrollView: a clipped window onto an inner container that can be larger than the view.
//
// The view's content size is its view size; children that scroll are added to the inner container
// (addToContent). Whatever lies outside the view's rectangle is neither drawn nor touchable.
// Inner container position: (0, 0) shows its bottom-left corner at the view's bottom-left; the top
// end of a vertical list is at y = viewHeight - innerHeight; the right end of a horizontal strip at
// x = viewWidth - innerWidth.
#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/node/node.h"
#include "engine/node/touch_target.h"

namespace engine {

class ScrollView : public Node, public TouchTarget {
  public:
    enum class Direction { Vertical, Horizontal, Both };

    static std::unique_ptr<ScrollView> create(Size viewSize);
    ScrollView();

    void setViewSize(Size size);  // also the content size
    Size viewSize() const { return contentSize(); }

    // A solid background drawn behind the content; opacity 0 leaves it transparent.
    void setBackgroundColor(Color4B color) { background_ = color; }
    Color4B backgroundColor() const { return background_; }
    // A thin bar along the edge showing where the view lies in the content (on by default).
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction direction() const { return direction_; }

    void setInnerContainerSize(Size size);
    Size innerContainerSize() const;
    Node* innerContainer() const { return container_; }
    template <class T>
    T* addToContent(std::unique_ptr<T> child, int localZOrder = 0) {
        return container_->addChild(std::move(child), localZOrder);
    }

    // Dragging the content with a finger; off means only code moves it.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Moves the container as an action over `seconds` (so the container runs an action meanwhile).
    // Vertical: 0 % is the top end, 100 % the bottom end. Horizontal: 0 % left, 100 % right.
    // attenuated = false moves at constant speed.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);

    // The view's rectangle in world space (for clipping draws and touches).
    Rect worldViewRect() const;
    // The lowest container x and y that still keep the view covered (0 when the content is not
    // larger than the view); the highest are 0.
    Vec2 minContainerPosition() const;

    // A finger dragging the content (the event dispatcher calls these while touch is enabled):
    // the container follows the finger's motion along the scroll direction, within the bounds.
    void dragBegan(Vec2 worldPoint);
    void dragMoved(Vec2 worldPoint);
    void dragEnded();

    // Touch routing (touch_target.h): a drag, taken inside the visible area while touch is
    // enabled; nothing outside that area reaches the content.
    TouchTarget* touchTarget() override { return this; }
    Kind touchKind() const override { return Kind::Drag; }
    bool takesTouchAt(Vec2 worldPoint) const override;
    void touchBegan(Vec2 worldPoint) override { dragBegan(worldPoint); }
    void touchMoved(Vec2 worldPoint) override;
    bool touchReleased(Vec2) override;
    bool letsTouchesThrough(Vec2 worldPoint) const override;

    void visit(DrawList& list, const AffineTransform& parentToWorld,
               float parentOpacity) const override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const override;

  private:
    void drawScrollBars(DrawList& list, const AffineTransform& toWorld, float opacity) const;

    Node* container_ = nullptr;
    Color4B background_{0, 0, 0, 0};
    bool scrollBar_ = true;
    bool touchEnabled_ = true;
    Direction direction_ = Direction::Vertical;
    bool dragging_ = false;
    Vec2 dragLast_;
};

}  // namespace engine
