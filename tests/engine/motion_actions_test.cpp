// Actions tick by tick: values at start, middle and end, composition, and frame animation.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "motion_stage.h"

namespace {

using namespace engine;
using motion_test::Stage;

// A reading expected at one moment. Ticks count from the start of the action, not from the
// previous checkpoint, so a case must list them in rising order: the test runs only the difference
// between neighbours.
struct Checkpoint {
    int ticks;  // total ticks run so far
    float value;
};

struct ActionCase {
    const char* name;
    // A maker rather than a ready action, because the table is const and shared while runAction
    // takes over the action handed to it. Each test therefore builds its own.
    std::function<ActionPtr()> make;
    // Picks the single number a case compares. An action that changes two values needs two rows,
    // as moveTo has for x and y.
    std::function<float(const Node&)> read;
    std::vector<Checkpoint> checkpoints;  // the last one is the end: the action is over then
};

float x(const Node& n) { return n.position().x; }
float y(const Node& n) { return n.position().y; }

// Nodes start at (100, 200), scale 1, rotation 30, opacity 255; each action lasts 12 ticks.
// clang-format off
const std::vector<ActionCase>& actionCases() {
    // Middle values follow from the start state. moveTo y after 3 of 12 ticks is 200 + 200 * 3/12
    // = 250. The single hop of jumpTo is a parabola, so a quarter of the way through it stands at
    // 4 * 10 * 0.25 * 0.75 = 7.5 above the ground. fadeTo is halfway at 127.5, and opacity is
    // expected as the whole number 128.
    static const std::vector<ActionCase> cases = {
        {"moveTo x", [] { return moveTo(0.2f, {300, 400}); }, x, {{0, 100}, {6, 200}, {12, 300}}},
        {"moveTo y", [] { return moveTo(0.2f, {300, 400}); }, y, {{0, 200}, {3, 250}, {12, 400}}},
        {"moveBy", [] { return moveBy(0.2f, {50, -20}); }, x, {{6, 125}, {12, 150}}},
        {"jumpBy x", [] { return jumpBy(0.2f, {120, 0}, 40, 2); }, x, {{6, 160}, {12, 220}}},
        // Two hops: tops at a quarter and three quarters, on the ground in between.
        {"jumpBy y", [] { return jumpBy(0.2f, {120, 0}, 40, 2); }, y,
         {{3, 240}, {6, 200}, {9, 240}, {12, 200}}},
        {"jumpTo own place", [] { return jumpTo(0.2f, {100, 200}, 10, 1); }, y,
         {{3, 207.5f}, {6, 210}, {12, 200}}},
        {"scaleTo uniform", [] { return scaleTo(0.2f, 2); }, [](const Node& n) { return n.scaleY(); },
         {{6, 1.5f}, {12, 2}}},
        {"scaleTo x", [] { return scaleTo(0.2f, 0.5f, 3); },
         [](const Node& n) { return n.scaleX(); }, {{6, 0.75f}, {12, 0.5f}}},
        {"scaleTo y", [] { return scaleTo(0.2f, 0.5f, 3); },
         [](const Node& n) { return n.scaleY(); }, {{6, 2}, {12, 3}}},
        {"rotateTo far", [] { return rotateTo(0.2f, 1720); },
         [](const Node& n) { return n.rotation(); }, {{0, 30}, {6, 875}, {12, 1720}}},
        // No short way round: from 30 down to -90 straight.
        {"rotateTo back", [] { return rotateTo(0.2f, -90); },
         [](const Node& n) { return n.rotation(); }, {{6, -30}, {12, -90}}},
        {"rotateBy", [] { return rotateBy(0.2f, 90); }, [](const Node& n) { return n.rotation(); },
         {{6, 75}, {12, 120}}},
        {"fadeTo", [] { return fadeTo(0.2f, 0); },
         [](const Node& n) { return static_cast<float>(n.opacity()); },
         {{0, 255}, {6, 128}, {12, 0}}},
        {"delay", [] { return delay(0.2f); }, x, {{6, 100}, {12, 100}}},
    };
    return cases;
}
// clang-format on

class ActionValues : public Stage, public ::testing::WithParamInterface<ActionCase> {};

// Plays one row of the table on a fresh node. The last checkpoint must be the very tick on which
// the action ends, because the running count is expected to be zero straight after the loop.
TEST_P(ActionValues, StartMiddleAndExactEnd) {
    const ActionCase& c = GetParam();
    Node* node = addNode();
    node->runAction(c.make());
    int done = 0;
    for (const Checkpoint& point : c.checkpoints) {
        // A checkpoint at 0 runs no ticks, so it reads the node after runAction but before the
        // action has advanced.
        ticks(point.ticks - done);
        done = point.ticks;
        // The last checkpoint is recognised by its address, which works only while the loop
        // variable is a reference; a copy would match no element.
        if (&point == &c.checkpoints.back()) {
            EXPECT_EQ(c.read(*node), point.value) << "the end value is exact";
        } else {
            EXPECT_NEAR(c.read(*node), point.value, 0.01f) << "after " << point.ticks << " ticks";
            EXPECT_EQ(node->numberOfRunningActions(), 1);
        }
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0) << "over on the tick elapsed reaches 0.2 s";
}

INSTANTIATE_TEST_SUITE_P(Motion, ActionValues, ::testing::ValuesIn(actionCases()),
                         [](const auto& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "moveTo x" becomes "moveTo_x"; a
                             // row name with other punctuation would need replacing here too.
                             std::string name = p.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

using ActionTiming = Stage;

TEST_F(ActionTiming, ElevenTicksAreNotEnoughForPointTwoSeconds) {
    Node* node = addNode();
    node->runAction(moveBy(0.2f, {12, 0}));
    ticks(11);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    // Eleven of twelve equal steps: 100 + 12 * 11/12 = 111.
    EXPECT_NEAR(node->position().x, 111, 0.01f);
    ticks(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTiming, StartValuesAreReadOnTheFirstTickNotWhenRun) {
    Node* node = addNode();
    node->runAction(moveBy(0.1f, {10, 0}));
    node->runAction(fadeTo(0.1f, 0));
    node->setPosition(500, 0);  // moved after the action was run, before it advanced
    node->setOpacity(100);
    ticks(3);
    // Halfway through six ticks: 500 + 5 = 505. A start taken at runAction would give 105 here.
    // Both actions run side by side on the node, each with its own start value.
    EXPECT_NEAR(node->position().x, 505, 0.01f);
    EXPECT_NEAR(node->opacity(), 50, 1);
    ticks(3);
    EXPECT_EQ(node->position(), Vec2(510, 0));
}

TEST_F(ActionTiming, ZeroLengthIntervalsActOnTheirFirstTick) {
    Node* node = addNode();
    node->runAction(fadeTo(0, 0));
    node->runAction(moveTo(0, {1, 2}));
    // Even an action without length leaves the node alone until the next tick, so code that runs
    // one can't rely on its result at once.
    EXPECT_EQ(node->opacity(), 255) << "nothing happens before a tick";
    ticks(1);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->position(), Vec2(1, 2));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTiming, LongJumpLandsExactlyWhereItBegan) {
    // The title's hop: four hops of height 20 in place over 2 s, wrapped in a sequence.
    Node* node = addNode();
    // Fractions that float can't hold exactly, so a landing computed by adding and removing
    // offsets could miss by a rounding step. The equality check at the end would catch that.
    node->setPosition(384.3f, 700.7f);
    node->runAction(sequence(jumpBy(2.0f, {0, 0}, 20, 4)));
    float highest = 0;
    // Stops one tick short of the 120 that make 2 s. Each hop takes 30 ticks, so its top falls on
    // a whole tick, the 15th, and the loop does sample the full height.
    for (int i = 0; i < 119; ++i) {
        ticks(1);
        EXPECT_GE(node->position().y, 700.7f - 1e-3f);
        highest = std::max(highest, node->position().y - 700.7f);
    }
    EXPECT_NEAR(highest, 20, 0.1f);
    ticks(1);
    EXPECT_EQ(node->position(), Vec2(384.3f, 700.7f));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

using Composition = Stage;

TEST_F(Composition, TitleWiggleAndHopEndUprightInPlaceAfterTwoSeconds) {
    Node* title = addNode();
    // Nodes start at 30 degrees; without this the first turn would begin there instead of upright.
    title->setRotation(0);
    // The three turns add up to 0.5 + 1.0 + 0.5 = 2 s, the same as the jump, so both branches
    // finish on tick 120.
    title->runAction(spawn(sequence(rotateTo(0.5f, -10), rotateTo(1.0f, 10), rotateTo(0.5f, 0)),
                           sequence(jumpBy(2.0f, {0, 0}, 20, 4))));
    ticks(30);
    EXPECT_NEAR(title->rotation(), -10, 1e-3f);
    // Halfway through the one-second turn from -10 to 10, which passes upright.
    ticks(30);
    EXPECT_NEAR(title->rotation(), 0, 1e-3f);
    ticks(59);
    EXPECT_EQ(title->numberOfRunningActions(), 1);
    ticks(1);
    EXPECT_EQ(title->numberOfRunningActions(), 0);
    EXPECT_EQ(title->rotation(), 0);
    EXPECT_EQ(title->position(), Vec2(100, 200));
}

TEST_F(Composition, SequenceRunsPartsInTurnEachFromWhereThePreviousEnded) {
    Node* node = addNode();
    node->runAction(sequence(moveTo(0.1f, {0, 0}), moveBy(0.1f, {0, 60})));
    ticks(6);
    EXPECT_NEAR(node->position().x, 0, 1e-3f);
    EXPECT_NEAR(node->position().y, 0, 1e-3f);
    ticks(3);
    EXPECT_NEAR(node->position().y, 30, 0.01f);
    ticks(3);
    // The second part reads its start when its turn comes. Had it read (100, 200) when the
    // sequence began, it would have ended at (100, 260).
    EXPECT_EQ(node->position(), Vec2(0, 60));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, LeftoverTimeFlowsIntoTheNextPartOnTheSameTick) {
    Node* node = addNode();
    // 0.025 s is a tick and a half: the second tick has half a tick left for the move.
    node->runAction(sequence(delay(0.025f), moveBy(0.1f, {60, 0})));
    ticks(2);
    // Two ticks are 0.0333 s, of which the delay uses 0.025. The remaining 0.0083 s is a twelfth
    // of the move, 5 of 60; if it were dropped, x would still be 100.
    EXPECT_NEAR(node->position().x, 105, 0.01f);
}

TEST_F(Composition, InstantPartsRunOnTheTickTheyAreReached) {
    Node* node = addNode();
    std::vector<int> calledAt;
    int tick = 0;
    // The callbacks capture the tick counter by reference, so it has to be set before each tick is
    // run. The instant parts take no time of their own: the move still fills ticks 1 to 6, and
    // what follows it runs on tick 6 as well.
    node->runAction(sequence(hide(), callFunc([&] { calledAt.push_back(tick); }),
                             moveBy(0.1f, {1, 0}), show(),
                             callFunc([&] { calledAt.push_back(tick); })));
    tick = 1;
    ticks(1);
    EXPECT_FALSE(node->isVisible());
    for (tick = 2; tick <= 6; ++tick) ticks(1);
    EXPECT_EQ(calledAt, (std::vector<int>{1, 6}));
    EXPECT_TRUE(node->isVisible());
}

// The action is removed only after its callback returns, so a callback that counts running actions
// must reckon with the one that called it.
TEST_F(Composition, CallbackSeesItsOwnActionStillRunning) {
    Node* node = addNode();
    int seen = -1;
    node->runAction(
        sequence(delay(0.05f), callFunc([&] { seen = node->numberOfRunningActions(); })));
    ticks(3);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, SpawnRunsPartsTogetherAndLastsAsLongAsTheLongest) {
    Node* node = addNode();
    bool after = false;
    node->runAction(sequence(spawn(moveBy(0.1f, {60, 0}), rotateBy(0.2f, 90)),
                             callFunc([&] { after = true; })));
    // The move is complete while the turn is halfway, at 30 + 45 = 75. The spawn holds back the
    // callback until its longer part is over, on tick 12.
    ticks(6);
    EXPECT_EQ(node->position(), Vec2(160, 200));
    EXPECT_NEAR(node->rotation(), 75, 0.01f);
    ticks(5);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    ticks(1);
    EXPECT_TRUE(after);
    EXPECT_EQ(node->rotation(), 120);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, RepeatForeverKeepsGoingAndCarriesLeftoverTime) {
    Node* node = addNode();
    int rounds = 0;
    // A round of a tick and a half: without the carried time each would take two ticks.
    node->runAction(repeatForever(sequence(delay(0.025f), callFunc([&] { ++rounds; }))));
    ticks(59);
    // 59 ticks are 0.983 s, or 39.3 rounds of 0.025 s. At two ticks a round there would be only
    // 29. A 60th tick would land on exactly 40 rounds, where float rounding could tip the count.
    EXPECT_EQ(rounds, 39);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(Composition, RepeatForeverRestartsFromTheNodesCurrentState) {
    Node* node = addNode();
    node->runAction(repeatForever(sequence(moveBy(0.1f, {10, 0}), moveBy(0.1f, {-10, 5}))));
    // A round lasts 12 ticks and leaves the node 5 higher with x unchanged, so ten rounds add 50
    // to y. Returning to the first start each time would lose that gain.
    ticks(120);  // ten rounds
    EXPECT_NEAR(node->position().x, 100, 1e-3f);
    EXPECT_NEAR(node->position().y, 250, 1e-3f);
    ticks(6);
    EXPECT_NEAR(node->position().x, 110, 1e-3f);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

// A round without length uses up no time, so repeating until the tick's time is spent would not
// end. One round per tick is the limit.
TEST_F(Composition, RepeatForeverOfAnInstantRunsOncePerTick) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(repeatForever(callFunc([&] { ++calls; })));
    ticks(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Composition, DurationsAddUpInSequencesAndTakeTheLongestInSpawns) {
    EXPECT_FLOAT_EQ(sequence(delay(0.3f), moveBy(0.2f, {}), show())->duration(), 0.5f);
    EXPECT_FLOAT_EQ(spawn(delay(0.3f), moveBy(0.7f, {}))->duration(), 0.7f);
    // Endless repetition reports an infinite duration, so a sequence or spawn containing it has no
    // finite length either.
    EXPECT_TRUE(std::isinf(repeatForever(delay(1))->duration()));
}

TEST_F(Composition, ClonesAreIndependent) {
    Node* a = addNode();
    Node* b = addNode();
    ActionPtr original = sequence(moveBy(0.1f, {10, 0}), moveBy(0.1f, {0, 10}));
    // The clone has to be taken before the original is moved into runAction, after which this
    // pointer must not be used.
    ActionPtr copy = original->clone();
    a->runAction(std::move(original));
    ticks(6);
    b->runAction(std::move(copy));
    ticks(6);
    // Node a has had 12 ticks and finished both parts; b started 6 ticks later and has finished
    // only the first. Progress or start values shared between the two would show up here.
    EXPECT_EQ(a->position(), Vec2(110, 210));
    EXPECT_EQ(b->position(), Vec2(110, 200));
}

class FrameAnimation : public Stage {
  protected:
    // Registers the pictures before a test names them: 4 by 2 pixels of four bytes, all 255, with
    // no files needed.
    FrameAnimation() {
        for (const char* name : {"motion_frame_a.png", "motion_frame_b.png", "motion_frame_c.png"})
            textureCache().add(name, 4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255));
    }
};

TEST_F(FrameAnimation, ShowsEachPictureInTurnAndEndsOnTheLast) {
    // Starts on the picture the animation shows last, so seeing the first one after a single tick
    // proves that the animation set it.
    Sprite* sprite = scene_->addChild(Sprite::create("motion_frame_c.png"));
    sprite->setPosition(10, 20);
    sprite->runAction(
        animate({"motion_frame_a.png", "motion_frame_b.png", "motion_frame_c.png"}, 0.1f));
    // Each picture lasts 0.1 s, or 6 ticks, and the whole animation 18. The readings avoid ticks 6
    // and 12, where one picture gives way to the next.
    const std::vector<std::pair<int, std::string>> expected = {{1, "motion_frame_a.png"},
                                                               {5, "motion_frame_a.png"},
                                                               {7, "motion_frame_b.png"},
                                                               {13, "motion_frame_c.png"},
                                                               {18, "motion_frame_c.png"}};
    int done = 0;
    for (const auto& [at, file] : expected) {
        ticks(at - done);
        done = at;
        EXPECT_EQ(sprite->file(), file) << "after " << at << " ticks";
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
    EXPECT_EQ(sprite->position(), Vec2(10, 20));
}

}  // namespace
