// Touch and key routing: buttons first, then the screens' layers; clipping, freezing, lifetimes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/scene.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

// A screen layer that writes down what reached it.
struct RecordingLayer : Layer {
    std::vector<std::string> seen;  // "began:1,2" ...
    // Puts a colon before the first id and commas before the rest, in the order the touches
    // arrive, so ids 2 and 3 become "began:2,3". One entry is written per call, which lets tests
    // see how touches were grouped.
    void note(const char* what, const Touches& t) {
        std::string s = what;
        for (std::size_t i = 0; i < t.size(); ++i) s += (i ? "," : ":") + std::to_string(t[i].id);
        seen.push_back(s);
    }
    void onTouchesBegan(const Touches& t) override { note("began", t); }
    void onTouchesMoved(const Touches& t) override { note("moved", t); }
    void onTouchesEnded(const Touches& t) override { note("ended", t); }
    void onTouchesCancelled(const Touches& t) override { note("cancelled", t); }
};

// The members are public because the spoiler functions further down change them from outside the
// class.
class Routing : public ::testing::Test {
  public:
    // The 100 x 50 button is centred on the menu's position, so it covers x from 150 to 250 and y
    // from 275 to 325. The touch points in the tests are chosen against that box.
    void SetUp() override {
        tree_test::addPicture("tree_button.png", 100, 50);
        tree_test::addPicture("tree_pressed.png", 100, 50);
        auto scene = Scene::create();
        screen_ = scene->addChild(createInitialized<RecordingLayer>());
        screen_->setTouchEnabled(true);
        menu_ = screen_->addChild(Menu::create());
        menu_->setPosition(200, 300);
        button_ = menu_->addItem(ImageButton::create("tree_button.png", "tree_pressed.png",
                                                     [this](ImageButton*) { ++presses_; }));
        director_.runWithScene(std::move(scene));
    }
    EventDispatcher& input() { return director_.eventDispatcher(); }
    // Presses and releases at the same point, so a button there fires once and a listening layer
    // gets two entries.
    void tap(Vec2 p, int id = 1) {
        input().touchesBegan({{id, p}});
        input().touchesEnded({{id, p}});
    }

    Director director_;
    RecordingLayer* screen_ = nullptr;
    Menu* menu_ = nullptr;
    // Borrowed from the scene tree, like the two pointers above. After a test has removed the
    // button this pointer must not be used again.
    ImageButton* button_ = nullptr;
    int presses_ = 0;
};

}  // namespace

// The button holds on to its touch from press to release. Sliding off only drops the highlight,
// and coming back restores it, so the place of the release decides whether it fires.
TEST_F(Routing, AButtonTakesItsTouchAndFiresOnReleaseInside) {
    input().touchesBegan({{1, {210, 310}}});
    EXPECT_TRUE(button_->isHighlighted());
    input().touchesMoved({{1, {400, 400}}});  // slides off: pressed picture goes away
    EXPECT_FALSE(button_->isHighlighted());
    input().touchesMoved({{1, {160, 280}}});
    EXPECT_TRUE(button_->isHighlighted());
    // The point (160, 280) is near the corner of the box but still inside it, so this counts as a
    // press.
    input().touchesEnded({{1, {160, 280}}});
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_EQ(presses_, 1);
    EXPECT_TRUE(screen_->seen.empty());  // never reaches the layer

    input().touchesBegan({{2, {200, 300}}});
    input().touchesEnded({{2, {500, 300}}});  // released outside: no press
    EXPECT_EQ(presses_, 1);
    EXPECT_TRUE(screen_->seen.empty());
}

TEST_F(Routing, TouchesOffEveryButtonGoToTheLayerAsOneList) {
    input().touchesBegan({{1, {210, 310}}, {2, {10, 10}}, {3, {700, 900}}});
    input().touchesMoved({{1, {211, 310}}, {2, {12, 10}}});
    input().touchesEnded({{1, {211, 310}}, {2, {12, 10}}, {3, {700, 900}}});
    // Touch 1 belongs to the button and is cut out of each list. Touch 3 did not move, so the
    // middle entry names touch 2 alone.
    EXPECT_EQ(screen_->seen, (std::vector<std::string>{"began:2,3", "moved:2", "ended:2,3"}));
    EXPECT_EQ(presses_, 1);
}

// One way to make the button unavailable. The plain function pointer accepts only lambdas without
// captures, so each one gets the fixture as an argument.
struct Spoiler {
    const char* name;
    void (*spoil)(Routing&);
};

class ButtonThatTakesNothing : public Routing, public ::testing::WithParamInterface<Spoiler> {};

// The lookup is checked first and the full route after it: a button that takes nothing must also
// not swallow the touch, so the layer behind it hears both the press and the release.
TEST_P(ButtonThatTakesNothing, LetsTheTouchThroughToTheLayer) {
    GetParam().spoil(*this);
    EXPECT_EQ(input().buttonAt({210, 310}), nullptr);
    tap({210, 310});
    EXPECT_EQ(presses_, 0);
    EXPECT_EQ(screen_->seen, (std::vector<std::string>{"began:1", "ended:1"}));
}

// The cases cover state on the button itself and on the nodes above it. In HiddenScreen the layer
// is hidden too and is still expected to hear the touch, so visibility matters for buttons but not
// for layers. The names become part of the test names, where GoogleTest allows letters, digits and
// underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonThatTakesNothing,
    ::testing::Values(Spoiler{"DisabledButton", [](Routing& r) { r.button_->setEnabled(false); }},
                      Spoiler{"DisabledMenu", [](Routing& r) { r.menu_->setEnabled(false); }},
                      Spoiler{"HiddenMenu", [](Routing& r) { r.menu_->setVisible(false); }},
                      Spoiler{"HiddenScreen", [](Routing& r) { r.screen_->setVisible(false); }},
                      Spoiler{"ScaleZero", [](Routing& r) { r.button_->setScale(0); }},
                      Spoiler{"ScaleZeroInX", [](Routing& r) { r.button_->setScaleX(0); }},
                      Spoiler{"Parked", [](Routing& r) { r.button_->setPosition(1e9f, 1e9f); }},
                      Spoiler{"FrozenMenu", [](Routing& r) { r.menu_->setFrozen(true); }},
                      Spoiler{"OutsideAMenu",
                              [](Routing& r) {
                                  // This destroys the fixture's button at once, so its replacement
                                  // is reached through the tree and not through button_. The new
                                  // one has the same place and picture and counts into the same
                                  // presses_, so the missing menu is what makes the difference.
                                  r.button_->removeFromParent();
                                  r.screen_
                                      ->addChild(
                                          ImageButton::create("tree_button.png", "",
                                                              [&r](ImageButton*) { ++r.presses_; }))
                                      ->setPosition(200, 300);
                              }}),
    [](const auto& param) { return std::string(param.param.name); });

// The content is 400 high in a view of 100, so it starts shifted by 100 - 400 = -300. A content y
// of 350 is then 500 - 300 + 350 = 550 in the world.
TEST_F(Routing, AButtonOutsideItsScrollViewsVisibleAreaTakesNothing) {
    auto view = ScrollView::create({300, 100});
    view->setPosition(0, 500);
    view->setInnerContainerSize({300, 400});  // shows the content's top quarter
    // Switching off the list's own touch handling leaves the buttons inside it reachable, as the
    // lookups below show.
    view->setTouchEnabled(false);
    ScrollView* list = screen_->addChild(std::move(view));
    Menu* inner = list->addToContent(Menu::create());
    ImageButton* shown = inner->addItem(ImageButton::create("tree_button.png", "", nullptr));
    ImageButton* clipped = inner->addItem(ImageButton::create("tree_button.png", "", nullptr));
    shown->setPosition(100, 350);   // world (100, 550): inside the view
    clipped->setPosition(100, 50);  // world (100, 250): scrolled out of sight
    EXPECT_EQ(input().buttonAt({100, 550}), shown);
    EXPECT_EQ(input().buttonAt({100, 250}), nullptr);
    // The part of a button that sticks out of the view is not touchable either.
    shown->setPosition(100, 300);  // box from world 475 to 525, view from 500
    // The point y = 490 is inside the button's box but below the view's lower edge at 500, so the
    // clip decides.
    EXPECT_EQ(input().buttonAt({100, 490}), nullptr);
    EXPECT_EQ(input().buttonAt({100, 510}), shown);
    // The shift becomes 0, which brings the lower button to 500 + 50 = 550 and carries the other
    // one up to 800, out of the view.
    list->jumpToBottom();  // now the lower part of the content shows
    EXPECT_EQ(input().buttonAt({100, 550}), clipped);
}

TEST_F(Routing, TheTopmostButtonInDrawingOrderWins) {
    ImageButton* above = menu_->addItem(ImageButton::create("tree_button.png", "", nullptr));
    // The offset puts this button at x from 170 to 270 while the first covers 150 to 250, so 230
    // lies in both and 160 in the first alone.
    above->setPosition(20, 0);
    EXPECT_EQ(input().buttonAt({230, 300}), above);    // both contain it
    EXPECT_EQ(input().buttonAt({160, 300}), button_);  // only the first one
    // The z order is changed after insertion, so the lookup has to follow the current drawing
    // order and not the order of arrival.
    above->setLocalZOrder(-1);
    EXPECT_EQ(input().buttonAt({230, 300}), button_);
    // A later menu on a higher layer beats both.
    Layer* panel = screen_->addChild(Layer::create(), 100);
    Menu* top = panel->addChild(Menu::create());
    top->setPosition(230, 300);
    ImageButton* panelButton = top->addItem(ImageButton::create("tree_button.png", "", nullptr));
    EXPECT_EQ(input().buttonAt({230, 300}), panelButton);
}

// Layers do not take touches away from each other: both enabled layers hear the same press. Who
// hears the rest is settled at the press, and a layer must also still be enabled when the later
// event comes.
TEST_F(Routing, LayersHearTopmostFirstAndKeepTheirTouchesToTheEnd) {
    auto* panel = screen_->addChild(createInitialized<RecordingLayer>(), 100);
    panel->setTouchEnabled(true);
    auto* quiet = screen_->addChild(createInitialized<RecordingLayer>(), 50);  // touch off
    input().touchesBegan({{7, {5, 5}}});
    EXPECT_EQ(panel->seen.size(), 1u);
    EXPECT_EQ(screen_->seen.size(), 1u);
    EXPECT_TRUE(quiet->seen.empty());
    // Switched on mid-touch: it did not take the touch, so it hears none of its rest.
    quiet->setTouchEnabled(true);
    // Switched off mid-touch: no more events for it.
    panel->setTouchEnabled(false);
    input().touchesMoved({{7, {6, 6}}});
    input().touchesEnded({{7, {6, 6}}});
    EXPECT_EQ(screen_->seen, (std::vector<std::string>{"began:7", "moved:7", "ended:7"}));
    // Switching a layer off sends it no closing event, neither ended nor cancelled, so a layer
    // that tracks touches has to tidy up by itself.
    EXPECT_EQ(panel->seen, (std::vector<std::string>{"began:7"}));
    EXPECT_TRUE(quiet->seen.empty());
}

TEST_F(Routing, TopmostLayerIsCalledFirst) {
    std::vector<std::string> calls;
    // Each layer writes its name into one shared list, because separate lists per layer could not
    // show the order between layers.
    struct Caller : Layer {
        std::vector<std::string>* calls = nullptr;
        std::string name;
        void onTouchesBegan(const Touches&) override { calls->push_back(name); }
    };
    auto make = [&](const char* name, int z) {
        auto* l = screen_->addChild(createInitialized<Caller>(), z);
        l->calls = &calls;
        l->name = name;
        l->setTouchEnabled(true);
    };
    // They are added in neither the expected order nor its reverse, so only sorting by z can give
    // the right result.
    make("middle", 5);
    make("top", 10);
    make("bottom", -1);
    screen_->setTouchEnabled(false);
    input().touchesBegan({{1, {1, 1}}});
    EXPECT_EQ(calls, (std::vector<std::string>{"top", "middle", "bottom"}));
}

TEST_F(Routing, ADraggableScrollViewMovesItsContentWithinBounds) {
    auto view = ScrollView::create({300, 100});
    view->setPosition(0, 500);
    view->setInnerContainerSize({300, 400});
    ScrollView* list = screen_->addChild(std::move(view));
    Node* content = list->innerContainer();
    // The list shows its top first: 100 - 400 = -300. A drag moves the content by the same
    // distance as the finger, within the range from -300 to 0.
    ASSERT_FLOAT_EQ(content->position().y, -300);
    input().touchesBegan({{1, {50, 550}}});
    input().touchesMoved({{1, {50, 650}}});  // drag up by 100
    EXPECT_FLOAT_EQ(content->position().y, -200);
    input().touchesMoved({{1, {80, 2000}}});  // far past the end: stops at the bottom end
    // Unbounded, the drag would reach -200 + 1350 = 1150, but it stops at 0. The sideways move of
    // 30 has no effect, since the content is exactly as wide as the view.
    EXPECT_EQ(content->position(), Vec2(0, 0));
    input().touchesEnded({{1, {80, 2000}}});
    // The list claims the touch for itself, so the screen hears nothing of it although its own
    // touch is on.
    EXPECT_TRUE(screen_->seen.empty());
    list->setTouchEnabled(false);  // as every game list is: then the screen gets the touch
    tap({50, 550});
    EXPECT_EQ(screen_->seen.size(), 2u);
}

// The listener is tied to its owner node. Keys released while the owner is frozen are lost and not
// delivered later, and removing the owner ends the listening without a separate call.
TEST_F(Routing, KeyListenersLiveWithTheirOwnerAndHearOnlyWhileOnStage) {
    std::vector<int> keys;
    Node* owner = screen_->addChild(Node::create());
    input().addKeyReleasedListener(owner, [&](int code) { keys.push_back(code); });
    input().keyReleased(kKeyBack);
    owner->setFrozen(true);
    input().keyReleased(1);
    owner->setFrozen(false);
    input().keyReleased(2);
    owner->removeFromParent();
    input().keyReleased(3);
    EXPECT_EQ(keys, (std::vector<int>{kKeyBack, 2}));
}

TEST_F(Routing, ACallbackThatRemovesItsButtonIsSafe) {
    // The callback belongs to the button it removes, so the button has to outlive the call.
    // Destroying it at once would pull the running function away from under itself.
    button_->setCallback([this](ImageButton* b) {
        ++presses_;
        b->removeFromParent();
        b->setHighlighted(false);  // still alive until the event is over
    });
    tap({210, 310});
    EXPECT_EQ(presses_, 1);
    EXPECT_TRUE(menu_->items().empty());
    tap({210, 310});
    EXPECT_EQ(presses_, 1);
    // Both entries come from the second tap. The first belonged to the button to its end, even
    // though the button left the tree during the release.
    EXPECT_EQ(screen_->seen.size(), 2u);
}
