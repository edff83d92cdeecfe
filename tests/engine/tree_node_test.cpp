// The node tree: ownership, stable z-order, drawing order, stage entry, deferred destruction.
#include <gtest/gtest.h>

#include "engine/actions/action.h"
#include "engine/node/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

// Counts its destruction, so tests can see when a node really dies.
struct Probe : Node {
    // The counter is borrowed, not owned, so it has to outlive every probe that points at it: the
    // destructor writes through this pointer.
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }
    int* deaths_;
};

// Reads the children in the order the parent stores them, with no sorting here, so a test that
// compares the result checks the parent's own ordering.
std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.children()) tags.push_back(child->tag());
    return tags;
}

}  // namespace

// Each tag is the child's insertion index, so the expected lists show both the z groups and the
// arrival order inside each group.
TEST(NodeTree, EqualZKeepsInsertionOrderAndReorderingIsStable) {
    auto root = Node::create();
    const int zs[] = {0, -1, 0, 2, -1, 0};
    for (int i = 0; i < 6; ++i) {
        auto child = Node::create();
        child->setTag(i);
        root->addChild(std::move(child), zs[i]);
    }
    // The z values group as -1 for tags 1 and 4, 0 for tags 0, 2 and 5, and 2 for tag 3.
    EXPECT_EQ(tagsOf(*root), (std::vector<int>{1, 4, 0, 2, 5, 3}));
    // Moving a node to a z that others share keeps the original arrival order among them.
    root->childByTag(3)->setLocalZOrder(0);
    // Tag 3 arrived after 2 and before 5, so it lands between them. Appending it to the end of the
    // z 0 group would give 0, 2, 5, 3 instead.
    EXPECT_EQ(tagsOf(*root), (std::vector<int>{1, 4, 0, 2, 3, 5}));
    EXPECT_EQ(root->childByTag(2)->parent(), root.get());
    EXPECT_EQ(root->childByTag(42), nullptr);
    // A null child is refused with a null result, and the count below stays at six.
    EXPECT_EQ(root->addChild(std::unique_ptr<Node>()), nullptr);
    EXPECT_EQ(root->children().size(), 6u);
}

// The pictures are put into the cache by name first, so the sprites need no files on disk. Two
// different pictures let the drawn pages tell most of the sprites apart.
TEST(NodeTree, DrawOrderFollowsZWithNegativeChildrenBehindTheParent) {
    tree_test::addPicture("tree_a.png", 4, 4);
    tree_test::addPicture("tree_b.png", 4, 4);
    auto root = Sprite::create("tree_a.png");
    root->setTag(0);
    Sprite* behind = root->addChild(Sprite::create("tree_b.png"), -1);
    Sprite* front1 = root->addChild(Sprite::create("tree_b.png"), 1);
    Sprite* front2 = root->addChild(Sprite::create("tree_a.png"), 1);
    Sprite* hidden = front1->addChild(Sprite::create("tree_a.png"));
    front1->setVisible(false);  // its child is not drawn either
    (void)hidden;

    DrawList list;
    root->visit(list, AffineTransform::identity(), 1.0f);
    ASSERT_EQ(list.quadCount(), 3u);
    std::vector<const TexturePage*> drawn;
    for (const DrawBatch& b : list.batches()) {
        // A batch can hold several quads of one page, so the page is repeated once per quad. The
        // comparison then holds whether or not root and front2, which share a picture, end up in
        // one batch.
        for (std::size_t q = 0; q < b.quadCount; ++q) drawn.push_back(b.page);
    }
    EXPECT_EQ(drawn, (std::vector<const TexturePage*>{behind->texture()->page.get(),
                                                      root->texture()->page.get(),
                                                      front2->texture()->page.get()}));
}

TEST(NodeTree, OpacityMultipliesDownTheTreeAndIsClamped) {
    tree_test::addPicture("tree_a.png", 4, 4);
    auto root = Node::create();
    root->setOpacity(128);
    Sprite* child = root->addChild(Sprite::create("tree_a.png"));
    child->setOpacity(300);
    EXPECT_EQ(child->opacity(), 255);
    child->setOpacity(-5);
    EXPECT_EQ(child->opacity(), 0);
    child->setOpacity(128);
    DrawList list;
    root->visit(list, AffineTransform::identity(), 1.0f);
    ASSERT_EQ(list.quadCount(), 1u);
    // The picture is opaque, so only the two opacities count: 128 * 128 / 255 is about 64.25,
    // stored as 64.
    EXPECT_EQ(list.vertices()[0].color.a, 64);
}

TEST(NodeStage, ActionsAndTimersWaitUntilTheSceneEnters) {
    Director director;
    auto scene = Scene::create();
    // The raw pointer stays valid after the scene is moved into the director, because the move
    // hands over ownership and leaves the nodes where they are.
    Node* node = scene->addChild(Node::create());
    node->runAction(moveTo(0.5f, {100, 0}));
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0.1f, "once");
    // An action that is waiting for the stage is already counted as running, although the node
    // itself is not.
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    EXPECT_FALSE(node->isRunning());

    director.tick(60);  // nothing runs off the stage
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(calls, 0);

    director.runWithScene(std::move(scene));
    EXPECT_TRUE(node->isRunning());
    // Sixty ticks are one second of game time, enough for the 0.5 s move and for ten timer
    // intervals, yet a timer set with scheduleOnce fires a single time.
    director.tick(60);
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);

    // A child added to a running node enters at once.
    Node* late = node->addChild(Node::create());
    EXPECT_TRUE(late->isRunning());
}

TEST(NodeStage, RemovalInsideACallbackIsDeferredAndKillsTheNodesWork) {
    Director director;
    int deaths = 0;
    auto scene = Scene::create();
    Probe* probe = scene->addChild(std::make_unique<Probe>(&deaths));
    Node* child = probe->addChild(Node::create());
    child->runAction(repeatForever(moveBy(1.0f, {1, 0})));
    bool alive = false;
    // The action is queued before the scene runs, so it fires inside the first tick. The state is
    // captured in the callback because the probe no longer exists once that tick returns.
    probe->runAction(callFunc([&] {
        probe->removeFromParent();
        // Still safe to touch right after removing itself.
        alive = deaths == 0 && !probe->isRunning() && probe->parent() == nullptr;
    }));
    director.runWithScene(std::move(scene));
    director.tick();
    EXPECT_TRUE(alive);
    EXPECT_EQ(deaths, 1);  // destroyed at the end of the tick
    EXPECT_TRUE(director.runningScene()->children().empty());
    director.tick(10);  // the child's endless action died with it
}

TEST(NodeStage, RemovalOutsideCallbacksDestroysAtOnce) {
    Director director;
    int deaths = 0;
    auto root = Node::create();
    root->addChild(std::make_unique<Probe>(&deaths));
    root->addChild(std::make_unique<Probe>(&deaths));
    // No callback is in progress here, so the probe is gone as soon as the call returns and the
    // count can be checked on the next line.
    root->children().front()->removeFromParent();
    EXPECT_EQ(deaths, 1);
    root->removeAllChildren();
    EXPECT_EQ(deaths, 2);
    EXPECT_TRUE(root->children().empty());
}

TEST(NodeStage, TypeNameIsTheClassWithoutNamespaces) {
    EXPECT_EQ(Node::create()->typeName(), "Node");
    EXPECT_EQ(Sprite::create("")->typeName(), "Sprite");
    int deaths = 0;
    // The temporary dies at the end of this statement and still writes to the counter, which is
    // why one is needed even for a name check.
    EXPECT_EQ(Probe(&deaths).typeName(), "Probe");
}

TEST(NodeStage, AnExitHandlerThatRemovesASiblingLeavesTheWalkSafe) {
    // The first child, on leaving the stage, removes the second one.
    struct Remover : Node {
        Node* victim = nullptr;
        void onExit() override {
            Node::onExit();
            // The remover was added first, so it leaves the stage while its sibling is still
            // waiting its turn in the holder's walk over its children.
            if (victim) victim->removeFromParent();
        }
    };
    Director director;
    auto scene = Scene::create();
    Node* holder = scene->addChild(Node::create());
    auto* remover = holder->addChild(std::make_unique<Remover>());
    remover->victim = holder->addChild(Node::create());
    director.runWithScene(std::move(scene));
    holder->removeFromParent();  // walks both children while the first removes the second
    // Getting here is the main point: the walk has finished although its list of children changed
    // underway.
    EXPECT_EQ(director.runningScene()->children().size(), 0u);
}
