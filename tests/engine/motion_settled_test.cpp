// The stage at rest: what keeps it busy (actions and timers that will end, a scene change, a
// capture) and what does not (repeat-forever and ambient actions, timers repeating forever, work
// of nodes off the stage).
#include <functional>
#include <memory>
#include <string>

#include "engine/actions/action.h"
#include "engine/render/renderer.h"
#include "engine/stage/scene.h"
#include "motion_stage.h"

namespace {

using namespace engine;
using motion_test::Stage;

using Settled = Stage;

struct BusyCase {
    const char* what;
    std::function<void(Node&)> start;
    // Ticks from the start of the work to rest, at 60 a second: 0.5 s is 30, 0.25 s is 15, 0.4 s
    // is 24.
    int ticksToRest;  // -1: it never keeps the stage busy
};

TEST_F(Settled, WorkThatWillEndKeepsTheStageBusyUntilItEnds) {
    const BusyCase cases[] = {
        {"a finite action",
         [](Node& n) {
             n.runAction(moveTo(0.5f, {0, 0}));
         },
         30},
        {"a sequence", [](Node& n) { n.runAction(sequence(delay(0.25f), show())); }, 15},
        {"a once-call", [](Node& n) { n.scheduleOnce([](float) {}, 0.4f, "later"); }, 24},
        {"a repeat-forever pulse",
         [](Node& n) { n.runAction(repeatForever(sequence(scaleTo(0.2f, 2), scaleTo(0.2f, 1)))); },
         -1},
        {"an ambient blink", [](Node& n) { n.runAction(ambient(delay(3.5f))); }, -1},
        {"a timer every tick", [](Node& n) { n.schedule([](float) {}, "every"); }, -1},
    };
    // A case that ends is checked on both sides of its limit: busy one tick before, at rest on the
    // tick itself. A case of -1 is at rest straight after its start, even the ambient delay, which
    // would end after 3.5 s.
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        ASSERT_TRUE(director_.isSettled());
        c.start(*node);
        if (c.ticksToRest < 0) {
            EXPECT_TRUE(director_.isSettled());
        } else {
            EXPECT_FALSE(director_.isSettled()) << "busy from the moment it is asked";
            ticks(c.ticksToRest - 1);
            EXPECT_FALSE(director_.isSettled());
            ticks(1);
            EXPECT_TRUE(director_.isSettled());
        }
        // Takes this case's work away with its node, endless work included, before the next case
        // begins.
        node->removeFromParent();
    }
}

TEST_F(Settled, WorkOfANodeOffTheStageWaitsAndDoesNotCount) {
    auto loose = Node::create();
    loose->runAction(moveTo(1.0f, {0, 0}));
    loose->scheduleOnce([](float) {}, 1.0f, "later");
    // Both pieces of work would end and so would count on the stage; what exempts them is that
    // their node has not joined it.
    EXPECT_TRUE(director_.isSettled());
    Node* node = scene_->addChild(std::move(loose));
    EXPECT_FALSE(director_.isSettled()) << "on the stage its work runs";
    node->removeFromParent();
}

TEST_F(Settled, ASceneChangeIsBusyUntilItsSlideEnds) {
    director_.replaceScene(Scene::create(), Transition::SlideInFromBottom, 0.5f);
    EXPECT_FALSE(director_.isSettled());
    // The slide lasts 30 ticks; one more is allowed for.
    ticks(31);
    EXPECT_FALSE(director_.isInTransition());
    EXPECT_TRUE(director_.isSettled());
    director_.replaceScene(Scene::create());
    EXPECT_FALSE(director_.isSettled()) << "a change without a slide completes on the next tick";
    ticks(1);
    EXPECT_TRUE(director_.isSettled());
}

TEST_F(Settled, ACaptureIsBusyUntilAFrameAnswersIt) {
    RecordingRenderer renderer;
    // The capture is answered when a frame is drawn, so the director needs a renderer and a pass
    // of mainLoop.
    director_.setRenderer(&renderer);
    bool answered = false;
    director_.captureScreen([&](bool, const std::string&) { answered = true; }, "shot.png");
    EXPECT_FALSE(director_.isSettled());
    director_.mainLoop(Director::kTickSeconds);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(director_.isSettled());
    // The renderer is local to this test and the fixture's director outlives it, so the director
    // must let go of it first.
    director_.setRenderer(nullptr);
}

}  // namespace
