// Director: the pieces of the stage put together: scenes and their replacement, the fixed-tick
// frame loop, drawing and capture, and the services.
#include "engine/stage/director.h"

#include "engine/node/action_manager.h"
#include "engine/node/callback_scope.h"
#include "engine/node/scheduler.h"
#include "engine/pictures/texture.h"
#include "engine/stage/scene.h"
#include "engine/stage/screen_capture.h"
#include "engine/stage/stage_services.h"

namespace engine {
namespace {
// The most recently made director. Each one keeps its predecessor in Impl::previous, so they nest
// like a stack: make A, then B, and current() is B; destroy B and it is A again. They must go in
// the reverse order of their making, as previous is a plain pointer.
Director* g_current = nullptr;
}  // namespace

struct Director::Impl {
    // Declared first: the scenes' nodes unregister from the services as they die.
    StageServices services;
    // Built from services, so it has to stay declared below it: members are initialised in
    // declaration order.
    SceneSwap scenes{services};
    FrameClock clock;
    FrameDrawing drawing;
    CaptureQueue captures;
    Director* previous = nullptr;
    // Only a flag: mainLoop does not look at it, so ticks and frames go on until the host acts on
    // isEndRequested().
    bool endRequested = false;
};

// The pieces are built before this director becomes current, so code their constructors run still
// sees the previous one.
Director::Director() : impl_(std::make_unique<Impl>()) {
    impl_->previous = g_current;
    g_current = this;
}

Director::~Director() {
    // Scenes die while this is still the current director, so their nodes can unregister.
    impl_->scenes.destroyScenes();
    // After the scenes, whose end may retire nodes, and while the services still exist: impl_ is
    // released only once this body has finished.
    destroyRetiredNodes();
    // Pending captures are dropped: whoever asked for them is gone with the scenes.
    impl_->captures.drop();
    if (g_current == this) g_current = impl_->previous;
}

Director* Director::current() { return g_current; }

void Director::setOpenGLView(std::unique_ptr<GLView> view) { view_ = std::move(view); }

Size Director::winSize() const { return view_ ? view_->visibleSize() : GLView::defaultFrameSize(); }

// --- scenes -------------------------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    impl_->scenes.run(std::move(scene), impl_->services.renderer(), winSize());
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition transition, float seconds) {
    impl_->scenes.replace(std::move(scene), transition, seconds, impl_->services.renderer(),
                          winSize());
}

Scene* Director::runningScene() const { return impl_->scenes.running(); }
Scene* Director::outgoingScene() const { return impl_->scenes.outgoing(); }
bool Director::isInTransition() const { return impl_->scenes.replacing(); }
bool Director::isHoldingSlide() const { return impl_->scenes.holding(); }

// A waiting capture counts as unrest, and captures are served only from mainLoop, so calling
// tick() alone does not settle a stage that has one queued.
bool Director::isSettled() const {
    StageServices& services = impl_->services;
    return !impl_->scenes.replacing() && !impl_->captures.waiting() &&
           !services.actionManager().hasActionsThatEnd() &&
           !services.scheduler().hasTimersThatEnd();
}

void Director::prepareAhead(const std::vector<std::string>& groups) {
    impl_->scenes.hold().prepareAhead(groups, impl_->services.renderer());
}

void Director::setSceneObserver(std::function<void(const SceneChange&)> observer) {
    impl_->scenes.setObserver(std::move(observer));
}

// --- loop ---------------------------------------------------------------------------------------

bool Director::mainLoop(float elapsedSeconds) {
    // A stopped clock skips everything below, captures included: they stay queued until the
    // animation starts again.
    if (!impl_->clock.isRunning()) return false;
    // A frame shorter than a tick may have none due; preparing and drawing still go on.
    if (const int due = impl_->clock.ticksFor(elapsedSeconds); due > 0) tick(due);
    textureCache().decodeAhead();
    Renderer* renderer = impl_->services.renderer();
    // Gets the host's elapsed time as it came, not the ticked time, and a null renderer when none
    // is set.
    impl_->scenes.prepareFrame(renderer, elapsedSeconds);

    bool drawn = false;
    if (renderer) {
        FrameDrawing& drawing = impl_->drawing;
        const bool capturing = impl_->captures.waiting();
        // Read before the list is built, so that a fallback during either building or presenting
        // shows up as a changed count: 3 here and 4 after present() means one page broke in this
        // frame.
        const std::uint64_t fallbacks = textureCache().pageFallbacks();
        if (drawing.wantsList(capturing)) buildFrame(drawing.freshList());
        drawn = drawing.present(*renderer, winSize(), capturing);
        // A page found broken while this frame was drawn has handed its pictures to their own
        // files: the frame is drawn again from them, so neither the screen nor a capture shows
        // the gap.
        if (drawn && textureCache().pageFallbacks() != fallbacks) {
            buildFrame(drawing.freshList());
            // Without this the draw policy could skip the second present. Its result is not
            // needed, as drawn is already true, and the count is not compared again, so one call
            // presents at most twice.
            drawing.setNeedsRedraw();
            drawing.present(*renderer, winSize(), capturing);
        }
    }
    // Comes last so that a capture reads the finished frame, redrawn if need be. It is called even
    // when nothing was drawn, and is told so.
    impl_->captures.serve(drawn, renderer);
    return drawn;
}

void Director::setDrawPolicy(DrawPolicy policy) { impl_->drawing.setPolicy(policy); }
DrawPolicy Director::drawPolicy() const { return impl_->drawing.policy(); }
void Director::setNeedsRedraw() { impl_->drawing.setNeedsRedraw(); }
std::uint64_t Director::framesDrawn() const { return impl_->drawing.framesDrawn(); }
std::uint64_t Director::framesSkipped() const { return impl_->drawing.framesSkipped(); }

// Does not ask whether the clock is running, so stopAnimation() called from inside a tick does not
// cut the batch short: if 3 are due, all 3 run.
void Director::tick(int n) {
    for (int i = 0; i < n; ++i) {
        // One scope per tick rather than one around the loop, so it closes before the next tick
        // begins.
        CallbackScope scope;
        impl_->scenes.beginTick();
        impl_->services.actionManager().update(kTickSeconds);
        impl_->services.scheduler().update(kTickSeconds);
        // Counted after actions and timers have run, so in the very first tick their callbacks
        // read gameTime() as 0, and in the second as one kTickSeconds.
        impl_->clock.countTick();
        impl_->scenes.endTick(kTickSeconds);
    }
    impl_->scenes.forgetPicturesOfScenesGone();
}

// Without a view the surface is taken to be the design area itself, which leaves no surround to
// draw.
void Director::buildFrame(DrawList& list) const {
    const Size win = winSize();
    impl_->scenes.draw(list, win, view_ ? view_->surfaceInDesign() : Rect(Vec2(), win));
}

void Director::stopAnimation() { impl_->clock.stop(); }
void Director::startAnimation() { impl_->clock.start(); }
bool Director::isAnimating() const { return impl_->clock.isRunning(); }
void Director::end() { impl_->endRequested = true; }
bool Director::isEndRequested() const { return impl_->endRequested; }
void Director::cancelEnd() { impl_->endRequested = false; }
double Director::gameTime() const { return impl_->clock.gameTime(); }

void Director::captureScreen(CaptureCallback callback, const std::string& path) {
    impl_->captures.add(std::move(callback), path);
}

// --- services -----------------------------------------------------------------------------------

Scheduler& Director::scheduler() { return impl_->services.scheduler(); }
ActionManager& Director::actionManager() { return impl_->services.actionManager(); }
EventDispatcher& Director::eventDispatcher() { return impl_->services.eventDispatcher(); }
AudioPlayer& Director::audio() { return impl_->services.audio(); }
HostServices& Director::hostServices() { return impl_->services.hostServices(); }
void Director::setAudio(AudioPlayer* audio) { impl_->services.setAudio(audio); }
void Director::setHostServices(HostServices* services) {
    impl_->services.setHostServices(services);
}

void Director::setRenderer(Renderer* renderer) {
    // Compared before the new pointer is stored, or the two would always match. Setting the same
    // renderer again leaves the drawing state alone.
    if (renderer != impl_->services.renderer()) impl_->drawing.rendererChanged();
    impl_->services.setRenderer(renderer);
}
Renderer* Director::renderer() const { return impl_->services.renderer(); }

// Needs a live director: current() is dereferenced unchecked, here and through the two shortcuts
// below.
Director& director() { return *Director::current(); }
AudioPlayer& audio() { return director().audio(); }
HostServices& hostServices() { return director().hostServices(); }

}  // namespace engine
