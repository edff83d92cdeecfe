// SceneSwap: replacement rules, the slide's progress tick by tick, and the frame of one or two
// scenes.
#include "engine/stage/scene_swap.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/node/callback_scope.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/stage/scene.h"

namespace engine {

const char* transitionName(Transition t) {
    switch (t) {
        case Transition::None:
            return "none";
        case Transition::SlideInFromTop:
            return "from-top";
        case Transition::SlideInFromBottom:
            return "from-bottom";
    }
    return "none";
}

SceneSwap::SceneSwap(NodeStage& stage) : stage_(stage) {}
SceneSwap::~SceneSwap() = default;

void SceneSwap::run(std::unique_ptr<Scene> scene, const Renderer* renderer, Size win) {
    if (!scene) {
        logEngineWarning("runWithScene without a scene ignored");
        return;
    }
    if (running_) {
        replace(std::move(scene), Transition::None, 0, renderer, win);
        return;
    }
    running_ = std::move(scene);
    running_->joinStage(stage_);
    running_->onEnter();
    announce(*running_, Transition::None, 0);
}

void SceneSwap::replace(std::unique_ptr<Scene> scene, Transition transition, float seconds,
                        const Renderer* renderer, Size win) {
    if (!scene) {
        logEngineWarning("replaceScene without a scene ignored");
        return;
    }
    if (!running_) {
        run(std::move(scene), renderer, win);
        return;
    }
    if (replacing_ && !hold_.active()) {
        logEngineWarning("scene replacement ignored: another one is under way");
        return;  // the unused scene dies here; it never entered
    }
    if (transition != Transition::None && !(seconds > 0)) transition = Transition::None;
    if (transition == Transition::None) seconds = 0;

    if (replacing_) {
        // The held slide had not begun: the new replacement takes its place.
        hold_.end();
        retireNode(std::move(running_));
        picturesToForget_ = true;
    } else {
        outgoing_ = std::move(running_);
        outgoing_->setFrozen(true);
    }
    running_ = std::move(scene);
    running_->joinStage(stage_);
    transition_ = transition;
    seconds_ = seconds;
    elapsed_ = 0;
    replacing_ = true;
    skipAdvance_ = inTick_;
    const bool holds = transition != Transition::None && hold_.begin(*running_, renderer, win);
    hold_.dropAhead();
    if (!holds) running_->onEnter();
    // A replacement without a slide completes on the next tick, so the code that asked for it
    // (usually a callback of the outgoing screen) can still return safely.
    announce(*running_, transition, seconds);
}

Scene* SceneSwap::outgoing() const {
    return transition_ != Transition::None ? outgoing_.get() : nullptr;
}

void SceneSwap::setObserver(std::function<void(const SceneChange&)> observer) {
    observer_ = std::move(observer);
}

void SceneSwap::endTick(float tickSeconds) {
    inTick_ = false;
    if (!replacing_) return;
    if (transition_ == Transition::None) {
        finish();
        return;
    }
    if (skipAdvance_) {
        skipAdvance_ = false;
        return;
    }
    if (hold_.active()) return;
    elapsed_ += tickSeconds;
    if (elapsed_ + 1e-4 >= seconds_) finish();
}

void SceneSwap::forgetPicturesOfScenesGone() {
    if (!picturesToForget_ || CallbackScope::active()) return;
    picturesToForget_ = false;
    textureCache().releaseUnused();
}

void SceneSwap::prepareFrame(Renderer* renderer, float frameSeconds) {
    if (hold_.active()) {
        if (hold_.frame(renderer, frameSeconds)) endHold();
    } else {
        hold_.frameAhead(renderer);
    }
}

void SceneSwap::draw(DrawList& list, Size win, const Rect& surface) const {
    const Rect frame(Vec2(), win);
    const bool sliding = replacing_ && transition_ != Transition::None && outgoing_;
    const double p = sliding ? std::clamp(elapsed_ / seconds_, 0.0, 1.0) : 1.0;
    // Where the surface is of another shape, the scenes' surrounds fill the bands (the incoming
    // one fading in over the outgoing one during a slide) and the scenes keep to the frame.
    const bool bands = Surround::showsBands(win, surface);
    list.setCullRect(bands ? surface : frame);
    if (bands) {
        if (sliding) outgoing_->surround().draw(list, win, surface, 1.0f);
        if (running_) running_->surround().draw(list, win, surface, static_cast<float>(p));
        list.pushClip(frame);
    }
    if (sliding) {
        // From the top: the new scene comes down from above and the old one leaves downwards.
        const float dir = transition_ == Transition::SlideInFromTop ? 1.0f : -1.0f;
        const float incomingY = static_cast<float>(dir * win.height * (1.0 - p));
        const float outgoingY = static_cast<float>(-dir * win.height * p);
        outgoing_->visit(list, AffineTransform::translation(0, outgoingY), 1.0f);
        if (running_) running_->visit(list, AffineTransform::translation(0, incomingY), 1.0f);
    } else if (running_) {
        running_->visit(list, AffineTransform::identity(), 1.0f);
    }
    if (bands) list.popClip();
}

void SceneSwap::destroyScenes() {
    CallbackScope scope;
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
    if (running_ && running_->isRunning()) running_->onExit();
    retireNode(std::move(outgoing_));
    retireNode(std::move(running_));
}

void SceneSwap::finish() {
    if (outgoing_) {
        if (outgoing_->isRunning()) outgoing_->onExit();
        retireNode(std::move(outgoing_));
        picturesToForget_ = true;
    }
    transition_ = Transition::None;
    elapsed_ = 0;
    seconds_ = 0;
    replacing_ = false;
}

void SceneSwap::endHold() {
    hold_.end();
    if (running_ && !running_->isRunning()) running_->onEnter();
}

void SceneSwap::announce(const Scene& scene, Transition transition, float seconds) {
    if (!observer_) return;
    SceneChange change;
    const auto& kids = scene.children();
    change.screen = kids.empty() ? "Scene" : kids.front()->typeName();
    change.transition = transition;
    change.duration = seconds;
    auto copy = observer_;
    copy(change);
}

}  // namespace engine
