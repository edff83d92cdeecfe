// Rectangles, affine transforms, node transforms, bounding boxes and point conversion.
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "engine/node/node.h"
#include "engine/stage/director.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"

using namespace engine;

namespace {

// Compares the lower-left corner and the size within a small tolerance, because float sines and
// cosines leave tiny residues at quarter turns that an exact comparison would reject.
void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

void expectPointNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// The size is the node's own, before any scale. The caller owns the node until it is moved into a
// parent with addChild.
std::unique_ptr<Node> sized(float w, float h) {
    auto node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

}  // namespace

// The rectangle spans x 10 to 40 and y 20 to 60, with both ends included on each axis. A rectangle
// with no width is refused even for a point lying on its line.
TEST(Rect, ContainsIncludesEdgesAndZeroAreaContainsNothing) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 30}));
    EXPECT_FALSE(r.containsPoint({9.99f, 30}));
    EXPECT_FALSE(Rect(5, 5, 0, 10).containsPoint({5, 7}));
    EXPECT_FALSE(Rect(5, 5, 0, 0).containsPoint({5, 5}));
}

// Edges count as overlapping here too, but unlike containsPoint this test accepts a box without
// area.
TEST(Rect, IntersectionAndTouchingEdges) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));  // corners touch
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    // A point-sized box inside counts (an emitter with no size over a mask).
    EXPECT_TRUE(a.intersectsRect(Rect(4, 4, 0, 0)));
    // The overlap runs over x 5 to 10 and y 0 to 5. Boxes that don't meet give the default Rect,
    // not one with a negative size.
    EXPECT_EQ(a.intersection(Rect(5, -5, 10, 10)), Rect(5, 0, 5, 5));
    EXPECT_EQ(a.intersection(Rect(20, 20, 1, 1)), Rect());
}

TEST(AffineTransform, RotationIsClockwiseAndComposesInOrder) {
    const auto r = AffineTransform::rotationClockwise(90);
    // With y pointing up, a clockwise quarter turn takes the x axis to minus y. Checking the y
    // axis as well tells a turn from a mirroring.
    expectPointNear(r.apply({1, 0}), {0, -1});
    expectPointNear(r.apply({0, 1}), {1, 0});
    // Scale first, then move: (1, 1) -> (2, 3) -> (12, 3).
    const auto t = AffineTransform::scaling(2, 3).then(AffineTransform::translation(10, 0));
    // The opposite order would move first, to (11, 1), and then scale to (22, 3).
    expectPointNear(t.apply({1, 1}), {12, 3});
    const auto composed = AffineTransform::rotationClockwise(30)
                              .then(AffineTransform::scaling(2, 0.5f))
                              .then(AffineTransform::translation(-4, 7));
    // Going there and back holds only if the inverse undoes the move, the scale and the turn in
    // reverse order.
    expectPointNear(composed.inverse().apply(composed.apply({3, -8})), {3, -8});
}

// The expected box is the smallest upright one around the node after it is scaled and turned about
// its anchor, with the anchor placed at the position. For the scaled quarter turn, 200 x 50
// becomes 50 x 200 around the origin, so its corner is (-25, -100). At 45 degrees the half extent
// is (50 + 25) * 0.7071 = 53.033 on both axes.
TEST(NodeTransform, BoundingBoxUnderScaleRotationAndAnchor) {
    struct Case {
        const char* name;
        Vec2 position, anchor;
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // A 100 x 50 node.
    const Case cases[] = {
        {"plain, anchor bottom-left", {10, 20}, {0, 0}, 1, 1, 0, {10, 20, 100, 50}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {50, 75, 100, 50}},
        {"non-uniform scale about the anchor", {100, 100}, {0.5f, 0}, 2, 3, 0, {0, 100, 200, 150}},
        {"negative scale mirrors", {0, 0}, {0, 0}, -1, 1, 0, {-100, 0, 100, 50}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        {"quarter turn of a scaled node", {0, 0}, {0.5f, 0.5f}, 2, 1, 90, {-25, -100, 50, 200}},
        {"half turn", {0, 0}, {0, 0}, 1, 1, 180, {-100, -50, 100, 50}},
        {"45 degrees, centred",
         {0, 0},
         {0.5f, 0.5f},
         1,
         1,
         45,
         {-53.033f, -53.033f, 106.066f, 106.066f}},
    };
    for (const Case& c : cases) {
        // The checks sit in a shared helper, so a failure would point there. The trace adds which
        // case was running.
        SCOPED_TRACE(c.name);
        auto node = sized(100, 50);
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectRectNear(node->boundingBox(), c.box);
        node->setVisible(false);
        expectRectNear(node->boundingBox(), c.box);  // hidden nodes keep their box
    }
}

TEST(NodeTransform, IgnoringTheAnchorPlacesTheCornerButTurnsAboutTheAnchor) {
    auto node = sized(100, 50);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setIgnoreAnchorPointForPosition(true);
    node->setPosition(10, 20);
    // The position names the lower-left corner here. Had the anchor been honoured, the box would
    // start at (10 - 50, 20 - 25) = (-40, -5).
    expectRectNear(node->boundingBox(), Rect(10, 20, 100, 50));
    // A turn about the placed corner instead would give a box at (10, -80).
    node->setRotation(90);
    // Turning about the centre (60, 45): a 50 x 100 box around it.
    expectRectNear(node->boundingBox(), Rect(35, -5, 50, 100));
}

TEST(NodeTransform, PointConversionThroughANestedTree) {
    // Layer::create returns null when there is no director, so one must exist before the layer
    // below is made. Declared first, it also outlives the scene.
    Director director;
    auto scene = Scene::create();
    // The scene owns the nodes added to it, and the raw pointers returned stay usable while it
    // lives.
    Node* parent = scene->addChild(sized(200, 200));
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(400, 300);
    parent->setScale(2, 0.5f);
    parent->setRotation(90);
    Node* child = parent->addChild(sized(10, 10));
    child->setAnchorPoint({0, 0});
    child->setPosition(150, 100);

    // Child origin in parent space is (150, 100): from the parent's centre (+50, 0), scaled to
    // (+100, 0), turned clockwise to (0, -100), placed at (400, 200).
    expectPointNear(child->convertToWorldSpace({0, 0}), {400, 200});
    expectPointNear(child->convertToNodeSpace({400, 200}), {0, 0});
    // These points also exercise the parent's y scale, which the child's origin can't, being level
    // with the parent's centre. (3, 4) is (53, 4) from that centre, scales to (106, 2), turns to
    // (2, -106) and lands at (402, 194).
    for (Vec2 p : {Vec2(3, 4), Vec2(-20, 7.5f), Vec2(1000, -3)}) {
        expectPointNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
    }
    // A layer (anchor ignored) at the origin changes nothing.
    Layer* layer = scene->addChild(Layer::create());
    // The unchanged point also shows that the scene above the layer adds no offset of its own.
    expectPointNear(layer->convertToWorldSpace({12, 34}), {12, 34});
}
