// ScrollView: a clipped view onto a movable inner container; percent scrolls run as actions.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// A move that slows down towards its end (the "attenuated" scroll).
class EaseOutMove : public Action {
  public:
    EaseOutMove(float seconds, Vec2 end) : seconds_(seconds), end_(end) {}
    void start(Node* target) override {
        Action::start(target);
        // The start point is read here, not when the action is made, so the move begins wherever
        // the target stands once it runs.
        from_ = target ? target->position() : Vec2();
        elapsed_ = 0;
    }
    void step(float dt) override {
        elapsed_ += dt;
        // A duration of zero or less counts as finished at once, which also keeps the division
        // from meeting a zero.
        const float t = seconds_ > 0 ? std::min(1.0f, elapsed_ / seconds_) : 1.0f;
        // Cubic ease-out: halfway through the time, t = 0.5 gives 1 - 0.125 = 0.875 of the
        // distance.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        // Once isDone() holds, the full factor replaces the eased one, so the last step lands on
        // the end point even if the summed time is a hair short.
        if (target_) target_->setPosition(from_ + (end_ - from_) * (isDone() ? 1.0f : eased));
    }
    // The small tolerance absorbs the rounding that builds up when many frame times are added.
    bool isDone() const override { return elapsed_ >= seconds_ - 1e-4f; }
    float duration() const override { return seconds_; }
    // Only the duration and end point are carried over; start() sets the start point and the
    // elapsed time.
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<EaseOutMove>(seconds_, end_);
    }

  private:
    float seconds_;
    Vec2 end_;
    Vec2 from_;
    float elapsed_ = 0;
};

}  // namespace

ScrollView::ScrollView() {
    auto container = Node::create();
    // With a bottom-left anchor the container's position is that of its bottom-left corner, which
    // the limits in minContainerPosition() rely on.
    container->setAnchorPoint(Vec2(0, 0));
    container_ = addChild(std::move(container));
}

std::unique_ptr<ScrollView> ScrollView::create(Size viewSize) {
    auto view = std::make_unique<ScrollView>();
    view->setViewSize(viewSize);
    return view;
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
    // Passing the current inner size again grows the container where the new view is larger and
    // brings its position back within the new limits.
    setInnerContainerSize(innerContainerSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = viewSize();
    const Size old = container_->contentSize();
    // The content never is smaller than the view, so the view is always covered.
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    container_->setContentSize(inner);
    // Keep what was at the top of the view at the top (a new list starts showing its top end).
    Vec2 p = container_->position();
    // Growing from 300 to 1000 in a 300-high view moves y from 0 to -700, exactly the top-end
    // limit of 300 - 1000.
    p.y += old.height - inner.height;
    const Vec2 low = minContainerPosition();
    // std::clamp needs its lower bound not above the upper one; minContainerPosition() caps both
    // values at 0 to ensure that.
    p.x = std::clamp(p.x, low.x, 0.0f);
    p.y = std::clamp(p.y, low.y, 0.0f);
    container_->setPosition(p);
}

Size ScrollView::innerContainerSize() const { return container_->contentSize(); }

Vec2 ScrollView::minContainerPosition() const {
    const Size view = viewSize();
    const Size inner = innerContainerSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

void ScrollView::jumpToTop() {
    // A scroll still running would overwrite the new position on its next step, so each jump stops
    // it first.
    container_->stopAllActions();
    container_->setPositionY(minContainerPosition().y);
}

void ScrollView::jumpToBottom() {
    container_->stopAllActions();
    container_->setPositionY(0);
}

void ScrollView::jumpToLeft() {
    container_->stopAllActions();
    container_->setPositionX(0);
}

void ScrollView::jumpToRight() {
    container_->stopAllActions();
    container_->setPositionX(minContainerPosition().x);
}

namespace {

void moveContainer(Node* container, Vec2 target, float seconds, bool attenuated) {
    // The new scroll replaces the old one, since two moves at once would both set the position.
    // This ends every action on the container, not just scrolls.
    container->stopAllActions();
    if (seconds <= 0) {
        container->setPosition(target);
        return;
    }
    if (attenuated) {
        container->runAction(std::make_unique<EaseOutMove>(seconds, target));
    } else {
        container->runAction(moveTo(seconds, target));
    }
}

}  // namespace

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float t = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // The vertical percentage counts down from the top, where y is lowest: with a lower limit of
    // -700, 25 % gives -700 * 0.75 = -525.
    const float y = minContainerPosition().y * (1.0f - t);
    // The other axis is held at its present value. A horizontal scroll still under way is
    // therefore stopped where it is, not finished alongside this one.
    moveContainer(container_, Vec2(container_->position().x, y), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float t = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Left is x = 0, so this axis needs no inversion: with a limit of -400, 25 % gives -100.
    const float x = minContainerPosition().x * t;
    moveContainer(container_, Vec2(x, container_->position().y), seconds, attenuated);
}

Rect ScrollView::worldViewRect() const {
    return nodeToWorldTransform().apply(Rect(Vec2(), viewSize()));
}

void ScrollView::dragBegan(Vec2 worldPoint) {
    dragging_ = true;
    dragLast_ = worldPoint;
    // The finger takes over from a percent scroll in progress, which would otherwise pull the
    // content away from it.
    container_->stopAllActions();
}

void ScrollView::dragMoved(Vec2 worldPoint) {
    // Without a drag begun there is no valid previous point to measure from.
    if (!dragging_) return;
    // The finger's motion in this view's own units (the view may be scaled).
    const AffineTransform toLocal = worldToNodeTransform();
    // Subtracting two converted points cancels the view's own offset and leaves only the motion:
    // in a view scaled by 2, ten world units of finger travel move the content by five.
    const Vec2 delta = toLocal.apply(worldPoint) - toLocal.apply(dragLast_);
    dragLast_ = worldPoint;
    Vec2 p = container_->position();
    if (direction_ != Direction::Vertical) p.x += delta.x;
    if (direction_ != Direction::Horizontal) p.y += delta.y;
    const Vec2 low = minContainerPosition();
    // The finger's last point has already been updated, so travel beyond an end is not saved up
    // and turning back moves the content at once.
    p.x = std::clamp(p.x, low.x, 0.0f);
    p.y = std::clamp(p.y, low.y, 0.0f);
    container_->setPosition(p);
}

void ScrollView::dragEnded() { dragging_ = false; }

bool ScrollView::takesTouchAt(Vec2 p) const {
    return touchEnabled_ && takesInput(*this) && touchReaches(*this, p, true);
}

void ScrollView::touchMoved(Vec2 p) {
    if (takesInput(*this)) dragMoved(p);
}

bool ScrollView::touchReleased(Vec2) {
    // The content stays where the finger left it; no further motion is started.
    dragEnded();
    return false;
}

// This looks at the rectangle alone, so switching dragging off does not shut touches out of the
// content.
bool ScrollView::letsTouchesThrough(Vec2 p) const { return worldViewRect().containsPoint(p); }

void ScrollView::visit(DrawList& list, const AffineTransform& parentToWorld,
                       float parentOpacity) const {
    if (!isVisible()) return;
    const AffineTransform toWorld = nodeToParentTransform().then(parentToWorld);
    const float drawn = parentOpacity * static_cast<float>(opacity()) / 255.0f;
    // The background goes in before the clip is pushed, the children after it, and the scroll bars
    // last so that they lie over the content.
    draw(list, toWorld, drawn);
    // Each push needs its popClip() below, so an early return must not be added between them.
    list.pushClip(toWorld.apply(Rect(Vec2(), viewSize())));
    for (Node* child : children()) child->visit(list, toWorld, drawn);
    if (scrollBar_) drawScrollBars(list, toWorld, drawn);
    list.popClip();
}

void ScrollView::drawScrollBars(DrawList& list, const AffineTransform& toWorld,
                                float opacity) const {
    constexpr float kThickness = 6, kMargin = 2;
    const Size view = viewSize();
    const Size inner = innerContainerSize();
    const Vec2 at = container_->position();
    // The bars fade with the view: at half opacity their alpha is 60.
    const auto alpha = static_cast<std::uint8_t>(std::lround(120 * opacity));
    if (alpha == 0) return;
    const Color4B grey{80, 80, 80, alpha};
    // A bar as long as the visible share of the content, where the visible part lies in it.
    if (direction_ != Direction::Horizontal && inner.height > view.height) {
        // A 300-high view of 1200-high content gets a bar of 300 * 300 / 1200 = 75.
        const float length = view.height * view.height / inner.height;
        // The check that the content is larger than the view also keeps this divisor above zero.
        // At the top end, y = -900 gives 900 / 900 = 1 and puts the 75-long bar at 225, flush with
        // the top.
        const float shownFromBottom = -at.y / (inner.height - view.height);
        const float y = std::clamp(shownFromBottom, 0.0f, 1.0f) * (view.height - length);
        const auto place = AffineTransform::translation(view.width - kThickness - kMargin, y);
        list.addSprite(nullptr, place.then(toWorld), Size(kThickness, length), grey);
    }
    if (direction_ != Direction::Vertical && inner.width > view.width) {
        const float length = view.width * view.width / inner.width;
        // The same share counted from the left: x = 0 puts the bar at the left end.
        const float shownFromLeft = -at.x / (inner.width - view.width);
        const float x = std::clamp(shownFromLeft, 0.0f, 1.0f) * (view.width - length);
        const auto place = AffineTransform::translation(x, kMargin);
        list.addSprite(nullptr, place.then(toWorld), Size(length, kThickness), grey);
    }
}

void ScrollView::draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const {
    // The colour's own alpha is multiplied by the drawn opacity, so 128 at half opacity becomes
    // 64. The default background has alpha 0 and adds nothing to the list.
    const auto alpha = static_cast<std::uint8_t>(std::lround(background_.a * opacity));
    if (alpha == 0) return;
    Color4B color = background_;
    color.a = alpha;
    list.addSprite(nullptr, nodeToWorld, viewSize(), color);
}

}  // namespace engine
