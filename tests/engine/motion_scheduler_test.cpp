// Timers: every tick, intervals, once after a delay, cancel and replace by key, order of a tick.
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node/scheduler.h"
#include "motion_stage.h"

namespace {

using namespace engine;
using motion_test::Stage;

using Timers = Stage;

TEST_F(Timers, EveryTickGetsTheTickLength) {
    Node* node = addNode();
    std::vector<float> elapsed;
    node->schedule([&](float dt) { elapsed.push_back(dt); }, "tick");
    ticks(3);
    ASSERT_EQ(elapsed.size(), 3u);
    for (float dt : elapsed) EXPECT_NEAR(dt, Director::kTickSeconds, 1e-6f);
}

// 0.5 s is 30 ticks. The timer must fire on tick 30 itself, even though thirty float steps of 1/60
// need not add up to exactly 0.5, and again on tick 60.
TEST_F(Timers, IntervalFiresOnTheTickItIsDue) {
    Node* node = addNode();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "half", 0.5f);
    ticks(29);
    EXPECT_EQ(calls, 0);
    ticks(1);
    EXPECT_EQ(calls, 1);
    ticks(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, OnceFiresAfterItsDelayAndIsGone) {
    Node* node = addNode();
    std::vector<float> calls;
    // 0.4 s is 24 ticks. The callback receives the time waited, about 0.4, not the length of the
    // last tick.
    node->scheduleOnce([&](float e) { calls.push_back(e); }, 0.4f, "later");
    ticks(23);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(node->isScheduled("later"));
    ticks(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.4f, 1e-3f);
    EXPECT_FALSE(node->isScheduled("later"));
    ticks(60);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Timers, CancelledTimerNeverFires) {
    Node* node = addNode();
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0.1f, "k");
    ticks(3);
    node->unschedule("k");
    EXPECT_FALSE(node->isScheduled("k"));
    ticks(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(Timers, SameKeyReplacesAndRestartsTheWait) {
    Node* node = addNode();
    std::vector<std::string> calls;
    node->scheduleOnce([&](float) { calls.push_back("first"); }, 0.1f, "k");
    ticks(4);
    // Replaces the first timer, due on tick 6, at tick 4, so the new one is due on tick 10. Tick 9
    // is past the old due time with no call made, and tick 10 brings the second.
    node->scheduleOnce([&](float) { calls.push_back("second"); }, 0.1f, "k");
    ticks(5);
    EXPECT_TRUE(calls.empty());
    ticks(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(Timers, KeysBelongToTheirNode) {
    Node* a = addNode();
    Node* b = addNode();
    int calls = 0;
    a->schedule([&](float) { ++calls; }, "k");
    b->schedule([&](float) { ++calls; }, "k");
    // Cancels b's timer and leaves a's under the same key, so two ticks give 2 calls, not 4.
    b->unschedule("k");
    EXPECT_TRUE(a->isScheduled("k"));
    ticks(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, CallbackMayCancelOrRescheduleItself) {
    Node* node = addNode();
    int everyCalls = 0;
    node->schedule(
        [&](float) {
            if (++everyCalls == 3) node->unschedule("every");
        },
        "every");
    int chainCalls = 0;
    // The lambda reaches itself through a reference to this variable, which must therefore live as
    // long as the timer may fire.
    std::function<void(float)> chain = [&](float) {
        ++chainCalls;
        // Takes the key again while the timer holding it is firing; clearing the finished timer
        // must not remove the new one. With 6 ticks a link, 60 ticks give 10 calls and one more is
        // waiting.
        node->scheduleOnce(chain, 0.1f, "chain");
    };
    node->scheduleOnce(chain, 0.1f, "chain");
    ticks(60);
    EXPECT_EQ(everyCalls, 3);
    EXPECT_EQ(chainCalls, 10);
    EXPECT_TRUE(node->isScheduled("chain"));
}

TEST_F(Timers, CallbackMayRemoveItsOwnNode) {
    Node* node = addNode();
    int calls = 0;
    node->schedule(
        [&](float) {
            // The count comes before the removal, which destroys the node while its timer is being
            // called.
            ++calls;
            node->removeFromParent();
        },
        "bye");
    ticks(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, ActionsComeFirstThenTimersInRegistrationOrder) {
    Node* a = addNode();
    Node* b = addNode();
    std::vector<std::string> order;
    // b asks first although a was added to the scene first, so the result separates registration
    // order from scene order.
    b->schedule([&](float) { order.push_back("timer b"); }, "t");
    a->schedule([&](float) { order.push_back("timer a"); }, "t");
    b->runAction(callFunc([&] { order.push_back("action b"); }));
    a->runAction(callFunc([&] { order.push_back("action a"); }));
    ticks(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action b", "action a", "timer b", "timer a"}));
}

TEST_F(Timers, TimersAddedDuringATickStartOnTheNext) {
    Node* node = addNode();
    int inner = 0;
    // Delay 0 fires on the first tick. The timer it adds must wait for the next, so three ticks in
    // all give 2 calls.
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++inner; }, "inner"); }, 0,
                       "outer");
    ticks(1);
    EXPECT_EQ(inner, 0);
    ticks(2);
    EXPECT_EQ(inner, 2);
}

// A node off the stage keeps its work; once it joins, the work runs where it was asked for among
// the stage's: a timer asked for before the joining one's place fires from the next tick, one
// asked for after it but before the tick began fires in that very tick.
TEST_F(Timers, WorkKeptOffTheStageRunsInTheOrderItWasAskedFor) {
    auto kept = Node::create();
    // Held separately because the move in the callback below empties kept.
    Node* off = kept.get();
    Node* on = addNode();
    std::vector<std::string> order;
    off->schedule([&](float) { order.push_back("off, asked first"); }, "first");
    on->schedule(
        [&](float) {
            order.push_back("on");
            // The timer repeats, but the node can be handed over once; the later call finds kept
            // empty.
            if (kept) scene_->addChild(std::move(kept));
        },
        "adds");
    off->schedule([&](float) { order.push_back("off, asked last"); }, "last");
    off->runAction(callFunc([&] { order.push_back("off, action"); }));
    EXPECT_TRUE(off->isScheduled("first"));
    EXPECT_EQ(off->numberOfRunningActions(), 1);
    EXPECT_EQ(off->stage(), nullptr);
    ticks(1);
    EXPECT_EQ(off->stage(), on->stage());
    // When the node joins, the tick's actions and the place of "first" are already past, while the
    // place of "last" is still ahead.
    EXPECT_EQ(order, (std::vector<std::string>{"on", "off, asked last"}));
    order.clear();
    ticks(1);
    EXPECT_EQ(order, (std::vector<std::string>{"off, action", "off, asked first", "on",
                                               "off, asked last"}));
}

// The scheduler on its own: timers without a node always run.
TEST(SchedulerAlone, NodelessTimersRunAndCancelByKey) {
    Scheduler scheduler;
    int calls = 0;
    // A key is looked up together with its node, here null. The null callback on the next line
    // registers nothing.
    scheduler.schedule([&](float) { ++calls; }, nullptr, "global", 0, 3, 0);
    scheduler.schedule(nullptr, nullptr, "empty", 0, 0, 0);
    EXPECT_FALSE(scheduler.isScheduled("empty", nullptr));
    for (int i = 0; i < 5; ++i) scheduler.update(Director::kTickSeconds);
    EXPECT_EQ(calls, 3) << "repeat 3 means three calls";
    EXPECT_FALSE(scheduler.isScheduled("global", nullptr));
}

}  // namespace
