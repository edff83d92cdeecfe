// SceneSwap: the running scene and its replacement, at once or with a slide.
//
// The rules are the director's (engine/stage/director.h): one replacement at a time; the outgoing
// scene frozen at once, drawn while it slides away and destroyed at the end; the incoming scene on
// the stage from the start of its slide (or, when the slide holds for its pictures, from the
// moment the hold ends). A replacement without a slide completes at the end of the next tick.
// While a slide holds for its pictures nothing has moved yet and the outgoing scene still shows:
// a replacement it asks for then (its back key) takes the held one's place, whose scene never
// entered, so the player sees one scene change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/stage/slide_hold.h"

namespace engine {

class DrawList;
class NodeStage;
class Renderer;
class Scene;

enum class Transition { None, SlideInFromTop, SlideInFromBottom };
const char* transitionName(Transition t);  // "none", "from-top", "from-bottom"

struct SceneChange {
    std::string screen;  // type name of the scene's first child ("MainScreen"), or "Scene"
    Transition transition = Transition::None;
    float duration = 0;
};

class SceneSwap {
  public:
    // The scenes it runs join `stage` (their nodes' actions and timers run there).
    explicit SceneSwap(NodeStage& stage);
    ~SceneSwap();

    // The first scene, at once; with a scene already running, a replacement without a slide.
    // `renderer` and `win` (the window's size) tell a slide whether and what to hold for.
    void run(std::unique_ptr<Scene> scene, const Renderer* renderer, Size win);
    void replace(std::unique_ptr<Scene> scene, Transition transition, float seconds,
                 const Renderer* renderer, Size win);
    Scene* running() const { return running_.get(); }
    // The scene sliding away, else nullptr.
    Scene* outgoing() const;
    bool replacing() const { return replacing_; }
    bool holding() const { return hold_.active(); }
    void setObserver(std::function<void(const SceneChange&)> observer);
    SlideHold& hold() { return hold_; }

    // Brackets a tick's callbacks: a replacement asked for inside one starts its slide with the
    // next tick, and one without a slide completes at the end of this one.
    void beginTick() { inTick_ = true; }
    // After a tick's actions and timers: completes a replacement without a slide, or moves the
    // slide on by a tick.
    void endTick(float tickSeconds);
    // Outside every callback: once the scene that went is really destroyed, the pictures only it
    // showed are let go.
    void forgetPicturesOfScenesGone();
    // Once a frame, before drawing: a held slide's pages, or the ones got ready ahead.
    // `frameSeconds` is the host's time since the last frame.
    void prepareFrame(Renderer* renderer, float frameSeconds);

    // Draws the running scene into the list, and during a slide both scenes where they are; where
    // `surface` (the host's whole surface in design units) reaches past the frame of `win`, the
    // scenes' surrounds around it.
    void draw(DrawList& list, Size win, const Rect& surface) const;
    // Both scenes leave the stage and are destroyed (the director going).
    void destroyScenes();

  private:
    void finish();
    void endHold();
    void announce(const Scene& scene, Transition transition, float seconds);

    NodeStage& stage_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> outgoing_;  // frozen; drawn while sliding, destroyed when done
    Transition transition_ = Transition::None;
    float seconds_ = 0;
    double elapsed_ = 0;
    bool replacing_ = false;  // a replacement is under way (slide, or one without a slide)
    bool inTick_ = false;
    bool skipAdvance_ = false;  // the slide began inside the current tick, which does not count
    bool picturesToForget_ = false;  // a scene went: its pictures may be held by nothing now
    SlideHold hold_;
    std::function<void(const SceneChange&)> observer_;
};

}  // namespace engine
