// Actions and the stage: waiting off stage, frozen nodes, destroyed nodes, callbacks that stop,
// start or destroy work (run under ASan: nothing may touch a dead node or action).
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node/action_manager.h"
#include "engine/node/scheduler.h"
#include "motion_stage.h"

namespace {

using namespace engine;
using motion_test::Stage;

using ActionLife = Stage;

// A tick is a sixtieth of a second: the move takes 6 ticks and the timer 3, so the 30 ticks spent
// waiting would finish both if work ran off the stage.
TEST_F(ActionLife, WorkCreatedBeforeTheSceneEntersWaitsForIt) {
    auto next = Scene::create();
    Node* node = next->addChild(Node::create());
    node->setPosition(0, 0);
    int timerCalls = 0;
    node->runAction(moveBy(0.1f, {60, 0}));
    node->scheduleOnce([&](float) { ++timerCalls; }, 0.05f, "soon");
    EXPECT_EQ(node->numberOfRunningActions(), 1) << "a waiting action counts";
    ticks(30);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(timerCalls, 0);

    // The move is relative, so begun from x = 10 it ends at 70; a start value taken at runAction
    // would give 60.
    node->setPosition(10, 0);  // start values are read once it advances
    director_.replaceScene(std::move(next));
    ticks(1);  // the replacement without a slide completes on this tick
    ticks(3);
    EXPECT_GT(node->position().x, 10);
    EXPECT_EQ(timerCalls, 1);
    ticks(10);
    EXPECT_EQ(node->position(), Vec2(70, 0));
}

// A tree off the stage keeps the work of its nodes until it joins: work a node had before it was
// added, and work of nodes made in it, joins in the order it was asked for; a node removed from
// it first takes its work along (it dies, and so does the work).
TEST_F(ActionLife, ATreeOffTheStageKeepsItsNodesWorkUntilItJoins) {
    auto tree = Node::create();
    auto loose = Node::create();
    std::vector<std::string> order;
    // Asked for first although its node joins the tree last, so the expected order tells request
    // order from tree order.
    loose->schedule([&](float) { order.push_back("loose"); }, "t");
    Node* inner = tree->addChild(Node::create());
    inner->schedule([&](float) { order.push_back("inner"); }, "t");
    Node* dropped = tree->addChild(Node::create());
    dropped->schedule([&](float) { order.push_back("dropped"); }, "t");
    dropped->runAction(moveBy(1, {1, 0}));
    Node* added = tree->addChild(std::move(loose));
    EXPECT_TRUE(added->isScheduled("t"));
    EXPECT_EQ(dropped->numberOfRunningActions(), 1);
    // Destroys the node, so the pointer must not be used after this.
    dropped->removeFromParent();
    EXPECT_EQ(inner->stage(), nullptr);
    scene_->addChild(std::move(tree));
    EXPECT_EQ(inner->stage(), added->stage());
    ticks(2);
    EXPECT_EQ(order, (std::vector<std::string>{"loose", "inner", "loose", "inner"}));
}

// The move covers 10 units a tick: x goes from 100 to 130, holds for 20 ticks, then reaches 160.
// Frozen time is not made up afterwards.
TEST_F(ActionLife, FrozenNodesHoldTheirActionsAndTimers) {
    Node* node = addNode();
    int timerCalls = 0;
    node->runAction(moveBy(0.1f, {60, 0}));
    node->schedule([&](float) { ++timerCalls; }, "every");
    ticks(3);
    node->setFrozen(true);
    ticks(20);
    EXPECT_EQ(node->position(), Vec2(130, 200));
    EXPECT_EQ(timerCalls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->setFrozen(false);
    ticks(3);
    EXPECT_EQ(node->position(), Vec2(160, 200));
    EXPECT_EQ(timerCalls, 6);
}

// Alive, the sequence would call back after 12 ticks and the timer after 30; the 60 ticks outlast
// both.
TEST_F(ActionLife, DestroyedNodeNeverRunsItsWorkAgain) {
    Node* node = addNode();
    bool called = false;
    node->runAction(sequence(moveBy(0.2f, {10, 0}), callFunc([&] { called = true; })));
    node->schedule([&](float) { called = true; }, "late", 0.5f);
    ticks(3);
    node->removeFromParent();
    ticks(60);
    EXPECT_FALSE(called);
}

TEST_F(ActionLife, NodeRemovedFromItsOwnCallbackStopsTheRestOfTheSequence) {
    Node* node = addNode();
    bool after = false;
    // Neither callback takes time, so an intact sequence would run both in one tick. The first
    // destroys the node whose sequence is still running.
    node->runAction(
        sequence(callFunc([&] { node->removeFromParent(); }), callFunc([&] { after = true; })));
    ticks(5);
    EXPECT_FALSE(after);
    EXPECT_TRUE(scene_->children().empty());
}

TEST_F(ActionLife, ParentDestroyedFromAChildsCallback) {
    Node* parent = addNode();
    Node* child = parent->addChild(Node::create());
    bool after = false;
    // Added before the parent's move, so the parent is destroyed ahead of that move's turn in the
    // same tick, and the child dies while its own action is running.
    child->runAction(repeatForever(
        sequence(callFunc([&] { parent->removeFromParent(); }), callFunc([&] { after = true; }))));
    parent->runAction(moveBy(1, {1, 1}));
    ticks(5);
    EXPECT_FALSE(after);
}

TEST_F(ActionLife, StoppingAllActionsFromTheirOwnCallback) {
    Node* node = addNode();
    // Added first, so it runs before the rotation has its turn. The stop must also end the
    // sequence it is called from, or the move would take x to 110.
    node->runAction(sequence(callFunc([&] { node->stopAllActions(); }), moveBy(0.1f, {10, 0})));
    node->runAction(repeatForever(rotateBy(0.1f, 10)));
    ticks(10);
    EXPECT_EQ(node->position(), Vec2(100, 200));
    EXPECT_EQ(node->rotation(), 30) << "stopped on the first tick, before the rotation advanced";
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionLife, StoppingOneActionFromItsOwnCallbackLeavesTheOthers) {
    Node* node = addNode();
    Action* self = nullptr;
    int rounds = 0;
    // A round lasts 3 ticks, so the stop comes at tick 6; unstopped, 30 ticks would hold 10
    // rounds. The lambda reads self by reference, and runAction has set it before the first tick.
    self = node->runAction(repeatForever(sequence(delay(0.05f), callFunc([&] {
                                                      if (++rounds == 2) node->stopAction(self);
                                                  }))));
    node->runAction(moveBy(0.5f, {30, 0}));
    ticks(30);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(node->position(), Vec2(130, 200));
}

TEST_F(ActionLife, CallbacksMayStartActionsOnAnyNode) {
    Node* a = addNode();
    Node* b = addNode();
    // Fires on tick 3 and adds actions while the manager is updating. Three more ticks complete
    // the 0.05 s moves even if they first advance on the tick after.
    a->runAction(sequence(delay(0.05f), callFunc([&] {
                              a->runAction(moveBy(0.05f, {30, 0}));
                              b->runAction(moveBy(0.05f, {0, 30}));
                          })));
    ticks(3);
    EXPECT_EQ(a->numberOfRunningActions(), 1) << "the new action counts, the finished one does not";
    EXPECT_EQ(b->numberOfRunningActions(), 1);
    ticks(3);
    EXPECT_EQ(a->position(), Vec2(130, 200));
    EXPECT_EQ(b->position(), Vec2(100, 230));
}

TEST_F(ActionLife, ReplacingTheSceneFromACallbackFreezesTheRest) {
    Node* node = addNode();
    bool after = false;
    int timerCalls = 0;
    node->schedule([&](float) { ++timerCalls; }, "every");
    node->runAction(sequence(callFunc([&] { director_.replaceScene(Scene::create()); }),
                             callFunc([&] { after = true; })));
    ticks(30);
    EXPECT_FALSE(after);
    // Timers come after actions in a tick, so the one in the replacing tick may or may not still
    // fire; no later one may.
    EXPECT_LE(timerCalls, 1);
}

TEST_F(ActionLife, NodesMadeAfterOthersDiedStartClean) {
    // Stopped work is swept lazily; a new node (perhaps at a dead one's address) must not see it.
    for (int round = 0; round < 50; ++round) {
        Node* doomed = addNode();
        // A flag per round: a callback surviving into a later round would write to a variable that
        // is gone.
        bool ran = false;
        doomed->runAction(sequence(delay(0.05f), callFunc([&ran] { ran = true; })));
        doomed->scheduleOnce([&ran](float) { ran = true; }, 0.05f, "k");
        doomed->removeFromParent();
        Node* fresh = addNode();
        EXPECT_EQ(fresh->numberOfRunningActions(), 0);
        EXPECT_FALSE(fresh->isScheduled("k"));
        fresh->runAction(moveBy(0.05f, {5, 0}));
        // Long enough for the dead node's work to have fired and for the new move to finish.
        ticks(3);
        EXPECT_FALSE(ran);
        EXPECT_EQ(fresh->position(), Vec2(105, 200));
        fresh->removeFromParent();
    }
}

TEST_F(ActionLife, StopAllForgetsWaitingActions) {
    auto off = Node::create();
    off->runAction(moveBy(1, {1, 0}));
    off->runAction(delay(1));
    EXPECT_EQ(off->numberOfRunningActions(), 2);
    off->stopAllActions();
    EXPECT_EQ(off->numberOfRunningActions(), 0);
}

// The manager on its own, without a director.
TEST(ActionManagerAlone, NullActionsAndNodesAreRefused) {
    ActionManager manager;
    auto node = Node::create();
    EXPECT_EQ(manager.add(nullptr, node.get()), nullptr);
    EXPECT_EQ(manager.add(delay(1), nullptr), nullptr);
    EXPECT_EQ(manager.countFor(node.get()), 0);
    manager.remove(nullptr);
    manager.update(1.0f / 60);
}

}  // namespace
