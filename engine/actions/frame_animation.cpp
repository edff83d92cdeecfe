// Frame animation: a sprite shows each picture of a list in turn, ending on the last one.
#include <algorithm>
#include <cmath>

#include "engine/actions/timed_action.h"
#include "engine/base/log.h"
#include "engine/node/sprite.h"

namespace engine {
namespace {

class Animate : public detail::IntervalAction {
public:
    Animate(std::vector<std::string> frames, float secondsPerFrame)
        : IntervalAction(secondsPerFrame * static_cast<float>(frames.size())),
          frames_(std::move(frames)), secondsPerFrame_(secondsPerFrame) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Animate>(frames_, secondsPerFrame_);
    }

protected:
    void begin() override {
        sprite_ = dynamic_cast<Sprite*>(target_);
        shown_ = -1;
        if (!sprite_ && !frames_.empty())
            logEngineWarning("frame animation of '%s' runs on a %s, which has no picture",
                             frames_.front().c_str(), target_->typeName().c_str());
    }
    void apply(float t) override {
        if (!sprite_ || frames_.empty()) return;
        int count = static_cast<int>(frames_.size());
        // Frame i covers [i, i + 1) of the duration split in `count` slices; t = 1 is the last.
        int index = std::min(count - 1, static_cast<int>(std::floor(t * count + 1e-4f)));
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

ActionPtr animate(std::vector<std::string> frameFiles, float secondsPerFrame) {
    return std::make_unique<Animate>(std::move(frameFiles), std::max(0.0f, secondsPerFrame));
}

}  // namespace engine
