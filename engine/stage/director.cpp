// Director: scenes and their replacement, the fixed-tick frame loop, drawing and capture.
#include "engine/stage/director.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/recording_audio_player.h"
#include "engine/base/log.h"
#include "engine/host/host_bridge.h"
#include "engine/node/scene.h"
#include "engine/node/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/stage/callback_scope.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/scheduler.h"

namespace engine {
namespace {
Director* g_current = nullptr;
// Float frame times summed in ticks; this much short of a tick still counts as one.
constexpr double kTickSlack = 1e-6;
// The longest a slide waits for its pictures (0.75 s); past it the frames that need them wait.
constexpr int kMaxHoldFrames = 45;

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

bool sameBatch(const DrawBatch& a, const DrawBatch& b) {
    if (a.kind != b.kind || a.firstVertex != b.firstVertex) return false;
    if (a.kind == DrawBatch::Kind::Quads)
        return a.page == b.page && a.blend == b.blend && a.opaque == b.opaque &&
               a.quadCount == b.quadCount;
    return a.clip == b.clip;
}

// Two lists draw the same pixels when every quad, clip and picture is the same, in order.
bool sameDrawing(const DrawList& a, const DrawList& b) {
    return std::equal(a.vertices().begin(), a.vertices().end(), b.vertices().begin(),
                      b.vertices().end(), sameVertex) &&
           std::equal(a.batches().begin(), a.batches().end(), b.batches().begin(),
                      b.batches().end(), sameBatch);
}
}  // namespace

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

struct Director::Impl {
    Scheduler scheduler;
    ActionManager actions;
    EventDispatcher dispatcher;
    RecordingAudioPlayer silentAudio;
    RecordingHostBridge emptyBridge;
    AudioPlayer* audio = nullptr;
    HostBridge* bridge = nullptr;
    Renderer* renderer = nullptr;

    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> outgoing;  // frozen; drawn while sliding, destroyed when done
    Transition transition = Transition::None;
    float transitionSeconds = 0;
    double transitionElapsed = 0;
    bool replacing = false;  // a replacement is under way (slide, or one without a slide)
    bool inTick = false;
    bool picturesToForget = false;  // a scene went: its pictures may be held by nothing now
    // A slide waits to begin until the pages the incoming scene shows are on the GPU, so no
    // frame of it stalls on a decode or an upload; the incoming scene enters when it begins.
    bool holding = false;
    int heldFrames = 0;
    std::vector<const TexturePage*> incomingPages;
    // Pages got ready ahead of a scene change (prepareAhead), kept alive until it comes.
    std::vector<std::shared_ptr<TexturePage>> aheadPages;
    std::vector<const TexturePage*> aheadList;

    void endHold() {
        holding = false;
        heldFrames = 0;
        incomingPages.clear();
        if (running && !running->isRunning()) running->onEnter();
    }

    // Once the scene that went is really destroyed, the pictures only it showed are let go.
    void forgetPicturesOfScenesGone() {
        if (!picturesToForget || CallbackScope::active()) return;
        picturesToForget = false;
        textureCache().releaseUnused();
    }
    bool skipAdvance = false;  // the slide began inside the current tick, which does not count

    std::function<void(const SceneChange&)> observer;
    std::vector<std::pair<CaptureCallback, std::string>> captures;

    DrawPolicy drawPolicy = DrawPolicy::EveryFrame;
    DrawList building;  // this frame's list; kept to reuse its storage
    DrawList shown;     // the last list drawn (WhenChanged compares against it)
    bool haveShown = false;
    bool redraw = false;
    std::uint64_t framesDrawn = 0, framesSkipped = 0;

    // Whether this frame, whose list is in `building`, is drawn.
    bool wantsDraw() const {
        if (!captures.empty() || redraw) return true;
        switch (drawPolicy) {
            case DrawPolicy::EveryFrame:
                return true;
            case DrawPolicy::CapturesOnly:
                return false;
            case DrawPolicy::WhenChanged:
                return !haveShown || !sameDrawing(building, shown);
        }
        return true;
    }

    Director* previous = nullptr;
    double carried = 0;
    std::uint64_t ticks = 0;
    bool animating = true;
    bool endRequested = false;

    void finishReplacement() {
        if (outgoing) {
            if (outgoing->isRunning()) outgoing->onExit();
            retireNode(std::move(outgoing));
            picturesToForget = true;
        }
        transition = Transition::None;
        transitionElapsed = 0;
        transitionSeconds = 0;
        replacing = false;
    }

    void announce(const Scene& scene, Transition t, float seconds) {
        if (!observer) return;
        SceneChange change;
        const auto& kids = scene.children();
        change.screen = kids.empty() ? "Scene" : kids.front()->typeName();
        change.transition = t;
        change.duration = seconds;
        auto copy = observer;
        copy(change);
    }
};

Director::Director() : impl_(std::make_unique<Impl>()) {
    impl_->previous = g_current;
    g_current = this;
}

Director::~Director() {
    {
        // Scenes die while this is still the current director, so their nodes can unregister.
        CallbackScope scope;
        if (impl_->outgoing && impl_->outgoing->isRunning()) impl_->outgoing->onExit();
        if (impl_->running && impl_->running->isRunning()) impl_->running->onExit();
        retireNode(std::move(impl_->outgoing));
        retireNode(std::move(impl_->running));
    }
    destroyRetiredNodes();
    // Pending captures are dropped: whoever asked for them is gone with the scenes.
    impl_->captures.clear();
    if (g_current == this) g_current = impl_->previous;
}

Director* Director::current() { return g_current; }

void Director::setOpenGLView(std::unique_ptr<GLView> view) { view_ = std::move(view); }

Size Director::winSize() const { return view_ ? view_->visibleSize() : GLView::defaultFrameSize(); }

// --- scenes
// ---------------------------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        logEngineWarning("runWithScene without a scene ignored");
        return;
    }
    if (impl_->running) {
        replaceScene(std::move(scene));
        return;
    }
    impl_->running = std::move(scene);
    impl_->running->onEnter();
    impl_->announce(*impl_->running, Transition::None, 0);
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition transition, float seconds) {
    if (!scene) {
        logEngineWarning("replaceScene without a scene ignored");
        return;
    }
    if (!impl_->running) {
        runWithScene(std::move(scene));
        return;
    }
    if (impl_->replacing) {
        logEngineWarning("scene replacement ignored: another one is under way");
        return;  // the unused scene dies here; it never entered
    }
    if (transition != Transition::None && !(seconds > 0)) transition = Transition::None;
    if (transition == Transition::None) seconds = 0;

    impl_->outgoing = std::move(impl_->running);
    impl_->outgoing->setFrozen(true);
    impl_->running = std::move(scene);
    impl_->transition = transition;
    impl_->transitionSeconds = seconds;
    impl_->transitionElapsed = 0;
    impl_->replacing = true;
    impl_->skipAdvance = impl_->inTick;
    impl_->holding = false;
    if (transition != Transition::None && impl_->renderer && textureCache().decodingAhead()) {
        // The pages of the incoming scene as it will rest on the screen.
        DrawList atRest;
        atRest.setCullRect(Rect(Vec2(), winSize()));
        impl_->running->visit(atRest, AffineTransform::identity(), 1.0f);
        impl_->incomingPages.clear();
        for (const DrawBatch& batch : atRest.batches()) {
            if (batch.page && std::find(impl_->incomingPages.begin(), impl_->incomingPages.end(),
                                        batch.page) == impl_->incomingPages.end())
                impl_->incomingPages.push_back(batch.page);
        }
        impl_->holding = !impl_->incomingPages.empty();
    }
    impl_->aheadPages.clear();
    impl_->aheadList.clear();
    if (!impl_->holding) impl_->running->onEnter();
    // A replacement without a slide completes on the next tick, so the code that asked for it
    // (usually a callback of the outgoing screen) can still return safely.
    impl_->announce(*impl_->running, transition, seconds);
}

Scene* Director::runningScene() const { return impl_->running.get(); }

Scene* Director::outgoingScene() const {
    return impl_->transition != Transition::None ? impl_->outgoing.get() : nullptr;
}

bool Director::isInTransition() const { return impl_->replacing; }

void Director::setSceneObserver(std::function<void(const SceneChange&)> observer) {
    impl_->observer = std::move(observer);
}

// --- loop
// -----------------------------------------------------------------------------------------

bool Director::mainLoop(float elapsedSeconds) {
    if (!impl_->animating) return false;
    const float dt =
        std::isfinite(elapsedSeconds) ? std::clamp(elapsedSeconds, 0.0f, kMaxFrameSeconds) : 0.0f;
    impl_->carried += dt;
    int due = 0;
    while (impl_->carried + kTickSlack >= kTickSeconds) {
        impl_->carried -= kTickSeconds;
        ++due;
    }
    if (impl_->carried < 0) impl_->carried = 0;
    if (due > 0) tick(due);
    textureCache().decodeAhead();
    if (impl_->holding) {
        ++impl_->heldFrames;
        const bool ready = !impl_->renderer || impl_->renderer->preparePages(impl_->incomingPages);
        if (ready || impl_->heldFrames >= kMaxHoldFrames) impl_->endHold();
    } else if (!impl_->aheadList.empty() && impl_->renderer) {
        impl_->renderer->preparePages(impl_->aheadList);
    }

    bool drawn = false;
    if (impl_->renderer) {
        Impl& state = *impl_;
        // Scripted runs skip even building the list: nothing would look at it.
        const bool needsList =
            state.drawPolicy != DrawPolicy::CapturesOnly || !state.captures.empty() || state.redraw;
        if (needsList) {
            state.building.clear();
            buildFrame(state.building);
        }
        if (needsList && state.wantsDraw()) {
            state.renderer->drawFrame(state.building, winSize());
            std::swap(state.building, state.shown);
            state.haveShown = true;
            state.redraw = false;
            drawn = true;
            ++state.framesDrawn;
        } else {
            ++state.framesSkipped;
        }
    }
    if (impl_->captures.empty()) return drawn;
    auto captures = std::move(impl_->captures);
    impl_->captures.clear();
    CallbackScope scope;
    for (auto& [callback, path] : captures) {
        const bool ok = drawn && impl_->renderer->captureLastFrame(path);
        if (callback) callback(ok, path);
    }
    return drawn;
}

void Director::setDrawPolicy(DrawPolicy policy) { impl_->drawPolicy = policy; }
DrawPolicy Director::drawPolicy() const { return impl_->drawPolicy; }
void Director::setNeedsRedraw() { impl_->redraw = true; }
std::uint64_t Director::framesDrawn() const { return impl_->framesDrawn; }
std::uint64_t Director::framesSkipped() const { return impl_->framesSkipped; }

void Director::tick(int n) {
    for (int i = 0; i < n; ++i) {
        CallbackScope scope;
        impl_->inTick = true;
        impl_->actions.update(kTickSeconds);
        impl_->scheduler.update(kTickSeconds);
        impl_->inTick = false;
        ++impl_->ticks;
        if (!impl_->replacing) continue;
        if (impl_->transition == Transition::None) {
            impl_->finishReplacement();
            continue;
        }
        if (impl_->skipAdvance) {
            impl_->skipAdvance = false;
            continue;
        }
        if (impl_->holding) continue;
        impl_->transitionElapsed += kTickSeconds;
        if (impl_->transitionElapsed + 1e-4 >= impl_->transitionSeconds) {
            impl_->finishReplacement();
        }
    }
    impl_->forgetPicturesOfScenesGone();
}

void Director::buildFrame(DrawList& list) const {
    const Size win = winSize();
    const AffineTransform none = AffineTransform::identity();
    list.setCullRect(Rect(Vec2(), win));
    if (impl_->replacing && impl_->transition != Transition::None && impl_->outgoing) {
        const double p = std::clamp(impl_->transitionElapsed / impl_->transitionSeconds, 0.0, 1.0);
        // From the top: the new scene comes down from above and the old one leaves downwards.
        const float dir = impl_->transition == Transition::SlideInFromTop ? 1.0f : -1.0f;
        const float incomingY = static_cast<float>(dir * win.height * (1.0 - p));
        const float outgoingY = static_cast<float>(-dir * win.height * p);
        impl_->outgoing->visit(list, AffineTransform::translation(0, outgoingY), 1.0f);
        if (impl_->running) {
            impl_->running->visit(list, AffineTransform::translation(0, incomingY), 1.0f);
        }
        return;
    }
    if (impl_->running) impl_->running->visit(list, none, 1.0f);
}

void Director::stopAnimation() { impl_->animating = false; }

void Director::startAnimation() {
    // Time spent stopped is not made up for.
    impl_->carried = 0;
    impl_->animating = true;
}

bool Director::isAnimating() const { return impl_->animating; }
void Director::end() { impl_->endRequested = true; }
bool Director::isEndRequested() const { return impl_->endRequested; }
void Director::cancelEnd() { impl_->endRequested = false; }
double Director::gameTime() const { return static_cast<double>(impl_->ticks) * kTickSeconds; }

void Director::captureScreen(CaptureCallback callback, const std::string& path) {
    impl_->captures.emplace_back(std::move(callback), path);
}

// --- services
// -------------------------------------------------------------------------------------

Scheduler& Director::scheduler() { return impl_->scheduler; }
ActionManager& Director::actionManager() { return impl_->actions; }
EventDispatcher& Director::eventDispatcher() { return impl_->dispatcher; }
AudioPlayer& Director::audio() { return impl_->audio ? *impl_->audio : impl_->silentAudio; }
HostBridge& Director::hostBridge() { return impl_->bridge ? *impl_->bridge : impl_->emptyBridge; }
void Director::setAudio(AudioPlayer* audio) { impl_->audio = audio; }
void Director::setHostBridge(HostBridge* bridge) { impl_->bridge = bridge; }
bool Director::isHoldingSlide() const { return impl_->holding; }

void Director::prepareAhead(const std::vector<std::string>& groups) {
    impl_->aheadPages.clear();
    impl_->aheadList.clear();
    if (!impl_->renderer || !textureCache().decodingAhead()) return;
    for (const std::string& group : groups) {
        for (std::shared_ptr<TexturePage>& page : textureCache().pagesOf(group)) {
            impl_->aheadList.push_back(page.get());
            impl_->aheadPages.push_back(std::move(page));
        }
    }
}

void Director::setRenderer(Renderer* renderer) {
    // A new renderer has shown nothing yet.
    if (renderer != impl_->renderer) impl_->haveShown = false;
    impl_->renderer = renderer;
}
Renderer* Director::renderer() const { return impl_->renderer; }

Director& director() { return *Director::current(); }
AudioPlayer& audio() { return director().audio(); }
HostBridge& hostBridge() { return director().hostBridge(); }

}  // namespace engine
