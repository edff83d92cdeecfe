// Touch reach: small buttons and pictures take the touches close around them, never one on another
// control's own area, the nearer centre winning where two reaches meet; a touch taken that way is
// held while it stays within the reach.
#include "engine/node/touch_reach.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/node/sprite.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/scene.h"
#include "engine/ui/menu.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

struct CountingLayer : Layer {
    int began = 0;
    void onTouchesBegan(const Touches&) override { ++began; }
};

// Buttons A and B (60 square, reach 96) 80 apart, small D beside big C (200 x 100, no reach),
// picture P (60 square, reach 96, the layer's to test) and button E above it, reaches touching.
//   A (100, 100)  B (180, 100)  D (260, 100)  C (400, 100)  P (100, 250)  E (100, 330)
class Reach : public ::testing::Test {
  public:
    void SetUp() override {
        tree_test::addPicture("reach_small.png", 60, 60);
        tree_test::addPicture("reach_big.png", 200, 100);
        auto scene = Scene::create();
        screen_ = scene->addChild(createInitialized<CountingLayer>());
        screen_->setTouchEnabled(true);
        Menu* menu = screen_->addChild(Menu::create());
        menu->setPosition(0, 0);
        add(menu, "A", "reach_small.png", {100, 100}, 96);
        add(menu, "B", "reach_small.png", {180, 100}, 96);
        add(menu, "D", "reach_small.png", {260, 100}, 96);
        add(menu, "C", "reach_big.png", {400, 100}, 0);
        add(menu, "E", "reach_small.png", {100, 330}, 96);
        picture_ = screen_->addChild(Sprite::create("reach_small.png"));
        picture_->setPosition(100, 250);
        picture_->setTouchReach(96);
        director_.runWithScene(std::move(scene));
    }
    void add(Menu* menu, const std::string& name, const char* file, Vec2 at, float reach) {
        ImageButton* b = menu->addItem(
            ImageButton::create(file, file, [this, name](ImageButton*) { ++presses_[name]; }));
        b->setPosition(at);
        b->setTouchReach(reach);
        buttons_[name] = b;
    }
    EventDispatcher& input() { return director_.eventDispatcher(); }
    // Who a tap at p went to: a button's name, "P" (the layer, its picture reached), "layer".
    std::string tapAt(Vec2 p) {
        presses_.clear();
        const int began = screen_->began;
        input().touchesBegan({{1, p}});
        input().touchesEnded({{1, p}});
        for (const auto& [name, count] : presses_)
            if (count > 0) return name;
        if (screen_->began == began) return "nobody";
        return reachedControlAt(*director_.runningScene(), p) == picture_ ? "P" : "layer";
    }

    Director director_;
    CountingLayer* screen_ = nullptr;
    Sprite* picture_ = nullptr;
    std::map<std::string, ImageButton*> buttons_;
    std::map<std::string, int> presses_;
};

struct TapCase {
    const char* name;
    Vec2 at;
    const char* goesTo;
};

class ReachTap : public Reach, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ReachTap, GoesWhereTheRulesSay) { EXPECT_EQ(tapAt(GetParam().at), GetParam().goesTo); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReachTap,
    ::testing::Values(TapCase{"OnItsPicture", {100, 100}, "A"},
                      TapCase{"JustInsideTheReachAbove", {100, 147.5f}, "A"},
                      TapCase{"JustOutsideTheReachAbove", {100, 148.5f}, "layer"},
                      TapCase{"JustInsideTheReachLeft", {52.5f, 100}, "A"},
                      TapCase{"JustOutsideTheReachLeft", {51.5f, 100}, "layer"},
                      TapCase{"BetweenTwoReachesNearerTheFirst", {139, 100}, "A"},
                      TapCase{"BetweenTwoReachesNearerTheSecond", {141, 100}, "B"},
                      TapCase{"InAReachOnABigNeighboursPicture", {305, 100}, "C"},
                      TapCase{"InAReachBesideTheBigNeighbour", {295, 100}, "D"},
                      TapCase{"BigButtonHasNoReach", {400, 155}, "layer"},
                      TapCase{"InAButtonsReachOnAPicturesBox", {100, 278}, "layer"},
                      TapCase{"PictureNearerThanAButton", {100, 289}, "P"},
                      TapCase{"ButtonNearerThanAPicture", {100, 291}, "E"},
                      TapCase{"PicturesReachBesideIt", {145, 250}, "P"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Reach, ADisabledOrHiddenButtonReachesNothingAndLeavesItToItsNeighbour) {
    buttons_["A"]->setEnabled(false);
    EXPECT_EQ(tapAt({100, 145}), "layer");
    EXPECT_EQ(tapAt({139, 100}), "B");
    buttons_["A"]->setEnabled(true);
    buttons_["A"]->setVisible(false);
    EXPECT_EQ(tapAt({139, 100}), "B");
}

TEST_F(Reach, AHiddenPictureStillHoldsItsPlaceForItsScreen) {
    picture_->setVisible(false);  // a screen may still take it where it lies
    EXPECT_EQ(tapAt({100, 278}), "layer");
    EXPECT_EQ(tapAt({100, 289}), "P");
    screen_->setVisible(false);  // but not through a hidden parent (the layer still hears it)
    EXPECT_EQ(tapAt({100, 289}), "layer");
}

TEST_F(Reach, ATouchTakenByTheReachIsHeldWithinItAndActsOnReleaseThere) {
    ImageButton* a = buttons_["A"];
    input().touchesBegan({{1, {100, 140}}});
    EXPECT_TRUE(a->isHighlighted());
    input().touchesMoved({{1, {60, 60}}});  // still within the reach
    EXPECT_TRUE(a->isHighlighted());
    input().touchesMoved({{1, {100, 160}}});  // out of it
    EXPECT_FALSE(a->isHighlighted());
    input().touchesEnded({{1, {100, 160}}});
    EXPECT_EQ(presses_["A"], 0);

    input().touchesBegan({{2, {100, 140}}});
    input().touchesEnded({{2, {140, 100}}});  // within A's reach: B's is no matter once A has it
    EXPECT_EQ(presses_["A"], 1);
    EXPECT_EQ(screen_->began, 0);
    EXPECT_EQ(input().buttonAt({100, 140}), a);
}

}  // namespace
