// Director: the stage. Runs one scene at a time, replaces scenes (optionally with a slide), owns
// the scheduler, actions, event dispatch and the service interfaces, and turns the host's frame
// time into fixed ticks. It composes one piece per concern: SceneSwap (scene_swap.h) with its
// SlideHold (slide_hold.h), FrameClock (frame_clock.h), the draw policy (draw_policy.h), the
// CaptureQueue (screen_capture.h) and the StageServices (stage_services.h).
//
// Replacement rules: at most one replacement at a time; a request while one is pending or in
// transition is ignored (logged). The outgoing scene is frozen at once (no input, timers or
// actions), drawn during the slide and destroyed at its end. The incoming scene is on the stage
// from the start of the transition (its actions and timers run) but no input is delivered until it
// ends. Where pictures are decoded ahead (TextureCache::setDecodeAhead), a slide first waits, at
// most 0.75 s, for the pages the incoming scene shows to be decoded and uploaded, and the incoming
// scene enters when the slide begins. During a slide both scenes move: the incoming one from the
// edge it enters by, the outgoing one away. A replacement without a slide completes (the outgoing
// scene is destroyed) at the end of the next tick, or of the current one when asked from inside a
// tick; until then it counts as a transition. Nodes removed while engine callbacks run are
// destroyed when the callback returns to the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/stage/draw_policy.h"
#include "engine/stage/frame_clock.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene_swap.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class AudioPlayer;
class HostServices;
class Renderer;
class DrawList;

class Director {
  public:
    static constexpr float kTickSeconds = FrameClock::kTickSeconds;
    static constexpr float kMaxFrameSeconds = FrameClock::kMaxFrameSeconds;

    // Installs itself as the current director; the destructor uninstalls it and destroys the
    // scenes.
    Director();
    ~Director();
    static Director* current();

    // --- view ---
    GLView* openGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<GLView> view);
    // The design size once the application set it, the frame size before (the view's, else the
    // host's default frame size; nothing when neither was given).
    Size winSize() const;

    // --- scenes ---
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::None,
                      float seconds = 0);
    Scene* runningScene() const;
    // The scene being replaced while a transition is drawn, else nullptr.
    Scene* outgoingScene() const;
    bool isInTransition() const;
    // A slide is waiting for the incoming scene's pictures to be ready (only where pictures are
    // decoded ahead): the outgoing scene stays where it is and the incoming one has not entered.
    // The outgoing scene's keys still act: a replacement it asks for takes the held one's place.
    bool isHoldingSlide() const;
    // Getting ready for a screen that is about to come (a button's leave pulse is playing): the
    // atlas pages of these picture groups are decoded and uploaded in the frames before its slide,
    // within each frame's upload share, so the slide need not wait for them. Only where pages are
    // decoded ahead and a renderer is set; a later call replaces an earlier one, and the next scene
    // change lets go of what its scene does not show.
    void prepareAhead(const std::vector<std::string>& groups);
    // Called after every scene change starts (traces, tests).
    void setSceneObserver(std::function<void(const SceneChange&)> observer);
    // The stage is at rest: no scene change under way (slide or slide hold), no action that will
    // end, no once-call or other timer with calls left, no capture waiting. Repeat-forever and
    // ambient actions and timers repeating forever do not count. Hosts tell tests with it that
    // what an input started is over.
    bool isSettled() const;

    // --- loop ---
    // The host calls this once per displayed frame with the real elapsed seconds. The time is
    // clamped to kMaxFrameSeconds and run as whole kTickSeconds ticks (the remainder carries over);
    // then, if a renderer is set and the draw policy wants it, the frame is drawn once, and pending
    // captures are served. True when a frame was drawn: only then has the host something new to
    // present.
    bool mainLoop(float elapsedSeconds);
    void setDrawPolicy(DrawPolicy policy);
    DrawPolicy drawPolicy() const;
    // The next frame is drawn whatever the policy says (the target was resized, uncovered or
    // lost its contents). Cleared once a frame is drawn.
    void setNeedsRedraw();
    // Frames drawn by mainLoop and frames it left undrawn since the director was made.
    std::uint64_t framesDrawn() const;
    std::uint64_t framesSkipped() const;
    // Runs exactly n ticks without drawing (tests).
    void tick(int n = 1);
    // Draws the current frame into a draw list (both scenes during a slide; where the view's
    // surface is of another shape than its frame, the scenes' surrounds around the frame).
    void buildFrame(DrawList& list) const;
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    void end();
    bool isEndRequested() const;
    // A host that can bring an ended game back (the web page's "play again") takes the request
    // back; the running scene carries on.
    void cancelEnd();
    // Seconds of game time run so far (ticks · kTickSeconds).
    double gameTime() const;

    // --- capture ---
    // After the next frame is drawn, writes it as a PNG at `path` and calls back with success or
    // failure. Always calls back; without a renderer able to read pixels it fails.
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;
    void captureScreen(CaptureCallback callback, const std::string& path);

    // --- services ---
    Scheduler& scheduler();
    ActionManager& actionManager();
    EventDispatcher& eventDispatcher();
    AudioPlayer& audio();               // a silent recorder unless the host sets one
    HostServices& hostServices();       // services that do nothing unless the host sets its own
    void setAudio(AudioPlayer* audio);  // not owned; must outlive the director
    void setHostServices(HostServices* services);  // not owned
    void setRenderer(Renderer* renderer);          // not owned; nullptr: no drawing
    Renderer* renderer() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<GLView> view_;
};

// Shortcuts to the current director and its services.
Director& director();
AudioPlayer& audio();
HostServices& hostServices();

}  // namespace engine
