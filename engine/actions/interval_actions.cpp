// Actions that change a node over time: move, jump, scale, rotate, fade, wait, frame animation.
#include <algorithm>
#include <cmath>

#include "engine/actions/timed_action.h"
#include "engine/base/log.h"
#include "engine/node/sprite.h"

namespace engine {
namespace {

using detail::IntervalAction;

// Gives exactly `from` at t = 0, but float rounding can miss `to` at t = 1: from 1e8 to 1 it
// yields 0. That is why the actions below set their end value directly when t reaches 1.
float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Moves to a point (absolute) or by a delta read at start (relative); optional parabolic hops.
class Move : public IntervalAction {
  public:
    // A negative jump count becomes 0, which makes a plain straight move.
    Move(float seconds, Vec2 value, bool relative, float height = 0, int jumps = 0)
        : IntervalAction(seconds),
          value_(value),
          relative_(relative),
          height_(height),
          jumps_(jumps < 0 ? 0 : jumps) {}
    // Copies the parameters but not start_ and end_, which the copy works out when it is started.
    // A repeated relative move therefore goes on from where the last round ended.
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Move>(duration(), value_, relative_, height_, jumps_);
    }

  protected:
    void begin() override {
        // Read at start and not in the constructor, so a relative move inside a sequence adds to
        // the place the part before it reached.
        start_ = target_->position();
        end_ = relative_ ? start_ + value_ : value_;
    }
    void apply(float t) override {
        if (t >= 1.0f) {
            target_->setPosition(end_);
            return;
        }
        Vec2 p(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
        if (jumps_ > 0) {
            // The whole part of `hops` counts finished hops and f runs from 0 to 1 within the
            // present one. The factor 4 makes the peak equal height_, since f * (1 - f) is at most
            // 0.25. With 2 jumps of height 40, t = 0.25 gives f = 0.5 and a lift of 40; t = 0.5
            // gives f = 0, back on the straight line.
            float hops = t * static_cast<float>(jumps_);
            float f = hops - std::floor(hops);
            p.y += height_ * 4.0f * f * (1.0f - f);
        }
        // Written from start_ each time, not added to the present position, so two moves running
        // together on one node don't add up: the later write wins.
        target_->setPosition(p);
    }

  private:
    Vec2 value_;
    bool relative_;
    float height_;
    int jumps_;
    Vec2 start_, end_;
};

class Scale : public IntervalAction {
  public:
    Scale(float seconds, float sx, float sy) : IntervalAction(seconds), endX_(sx), endY_(sy) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Scale>(duration(), endX_, endY_);
    }

  protected:
    void begin() override {
        startX_ = target_->scaleX();
        startY_ = target_->scaleY();
    }
    void apply(float t) override {
        if (t >= 1.0f)
            target_->setScale(endX_, endY_);
        else
            target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }

  private:
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Angles are not wrapped: from 350, an absolute turn to 10 runs back through 340 degrees, while a
// relative turn by 20 ends at 370.
class Rotate : public IntervalAction {
  public:
    Rotate(float seconds, float degrees, bool relative)
        : IntervalAction(seconds), value_(degrees), relative_(relative) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Rotate>(duration(), value_, relative_);
    }

  protected:
    void begin() override {
        start_ = target_->rotation();
        end_ = relative_ ? start_ + value_ : value_;
    }
    void apply(float t) override { target_->setRotation(t >= 1.0f ? end_ : lerp(start_, end_, t)); }

  private:
    float value_;
    bool relative_;
    float start_ = 0, end_ = 0;
};

class Fade : public IntervalAction {
  public:
    Fade(float seconds, int opacity) : IntervalAction(seconds), end_(opacity) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Fade>(duration(), end_);
    }

  protected:
    void begin() override { start_ = target_->opacity(); }
    void apply(float t) override {
        if (t >= 1.0f) {
            target_->setOpacity(end_);
            return;
        }
        // Interpolated from the stored start value, so rounding to whole opacities does not build
        // up over the ticks. Fading from 255 to 0, t = 0.5 gives 127.5, which lround makes 128.
        float value = lerp(static_cast<float>(start_), static_cast<float>(end_), t);
        target_->setOpacity(static_cast<int>(std::lround(value)));
    }

  private:
    int end_;
    int start_ = 255;
};

class Delay : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(duration()); }

  protected:
    // Nothing to change: the base class counts the time, and a sequence waits until it is done.
    void apply(float) override {}
};

// A sprite shows each picture of a list in turn, ending on the last one.
class Animate : public IntervalAction {
  public:
    // The base class is initialised before the members, so frames.size() is read before the list
    // is moved away. An empty list gives a duration of 0.
    Animate(std::vector<std::string> frames, float secondsPerFrame)
        : IntervalAction(secondsPerFrame * static_cast<float>(frames.size())),
          frames_(std::move(frames)),
          secondsPerFrame_(secondsPerFrame) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Animate>(frames_, secondsPerFrame_);
    }

  protected:
    // On a node that is not a sprite the action only warns; it still takes its full time, so the
    // parts after it in a sequence keep their timing. Resetting shown_ to -1 makes the first apply
    // set a picture.
    void begin() override {
        sprite_ = dynamic_cast<Sprite*>(target_);
        shown_ = -1;
        if (!sprite_ && !frames_.empty())
            logEngineWarning("frame animation of '%s' runs on a %s, which has no picture",
                             frames_.front().c_str(), target_->typeName().c_str());
    }
    void apply(float t) override {
        if (!sprite_ || frames_.empty()) return;
        // With 3 frames, t = 0.5 gives 1.5 and so index 1. The small addition keeps a product such
        // as 0.99999 from staying a frame behind, and the min turns the 3 reached at t = 1 into
        // index 2.
        int count = static_cast<int>(frames_.size());
        // Frame i covers [i, i + 1) of the duration split in `count` slices; t = 1 is the last.
        int index = std::min(count - 1, static_cast<int>(std::floor(t * count + 1e-4f)));
        // Several ticks usually fall within one frame; the picture is set only when the index
        // changes.
        if (index == shown_) return;
        shown_ = index;
        sprite_->setTexture(frames_[static_cast<std::size_t>(index)]);
    }

  private:
    std::vector<std::string> frames_;
    float secondsPerFrame_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<Move>(seconds, position, false);
}
ActionPtr moveBy(float seconds, Vec2 delta) { return std::make_unique<Move>(seconds, delta, true); }
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return std::make_unique<Move>(seconds, position, false, height, jumps);
}
ActionPtr jumpBy(float seconds, Vec2 delta, float height, int jumps) {
    return std::make_unique<Move>(seconds, delta, true, height, jumps);
}
ActionPtr scaleTo(float seconds, float scale) {
    return std::make_unique<Scale>(seconds, scale, scale);
}
ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return std::make_unique<Scale>(seconds, scaleX, scaleY);
}
ActionPtr rotateTo(float seconds, float degrees) {
    return std::make_unique<Rotate>(seconds, degrees, false);
}
ActionPtr rotateBy(float seconds, float degrees) {
    return std::make_unique<Rotate>(seconds, degrees, true);
}
ActionPtr fadeTo(float seconds, int opacity) { return std::make_unique<Fade>(seconds, opacity); }
ActionPtr delay(float seconds) { return std::make_unique<Delay>(seconds); }
// A negative frame time counts as 0. The duration is then 0 too, so the first tick goes straight
// to the last picture and the others are never shown.
ActionPtr animate(std::vector<std::string> frameFiles, float secondsPerFrame) {
    return std::make_unique<Animate>(std::move(frameFiles), std::max(0.0f, secondsPerFrame));
}

}  // namespace engine
