// ScrollView: inner container bounds, jumps, percent scrolls as actions, clipping of drawing.
#include <gtest/gtest.h>

#include "engine/node/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"
#include "engine/ui/scroll_view.h"
#include "tree_test_support.h"

using namespace engine;

namespace {

class ScrollStage : public ::testing::Test {
  protected:
    ScrollView* addView(Size view, Size inner) {
        auto sv = ScrollView::create(view);
        sv->setInnerContainerSize(inner);
        return scene_->addChild(std::move(sv));
    }
    void SetUp() override {
        director_.setOpenGLView(std::make_unique<GLView>("test", Size(768, 1024)));
        auto scene = Scene::create();
        scene_ = scene.get();
        director_.runWithScene(std::move(scene));
    }
    Director director_;
    Scene* scene_ = nullptr;
};

}  // namespace

TEST_F(ScrollStage, VerticalListStartsAtItsTopAndJumpsToEitherEnd) {
    ScrollView* list = addView({150, 583}, {150, 1150});
    Node* content = list->innerContainer();
    EXPECT_EQ(list->innerContainerSize(), Size(150, 1150));
    EXPECT_FLOAT_EQ(content->position().y, 583 - 1150);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(content->position().y, 0);
    list->jumpToTop();
    EXPECT_FLOAT_EQ(content->position().y, -567);
    // Content smaller than the view is stretched to cover it and cannot move.
    ScrollView* small = addView({100, 100}, {50, 40});
    EXPECT_EQ(small->innerContainerSize(), Size(100, 100));
    small->jumpToTop();
    small->jumpToRight();
    EXPECT_EQ(small->innerContainer()->position(), Vec2(0, 0));
}

TEST_F(ScrollStage, PercentScrollsRunAsALinearActionOnTheContainer) {
    ScrollView* list = addView({150, 583}, {150, 1150});
    Node* content = list->innerContainer();
    list->jumpToBottom();
    list->scrollToPercentVertical(0, 1.0f, false);  // roll in from the bottom to the top
    EXPECT_EQ(content->numberOfRunningActions(), 1);
    director_.tick(30);
    EXPECT_NEAR(content->position().y, -283.5f, 0.01f);  // halfway, at constant speed
    director_.tick(30);
    EXPECT_FLOAT_EQ(content->position().y, -567);
    EXPECT_EQ(content->numberOfRunningActions(), 0);

    const struct {
        float percent, y;
    } steps[] = {{25, -425.25f}, {50, -283.5f}, {75, -141.75f}, {100, 0}, {0, -567}, {150, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.percent);
        list->scrollToPercentVertical(s.percent, 0.3f, false);
        director_.tick(18);
        EXPECT_NEAR(content->position().y, s.y, 0.01f);
        EXPECT_EQ(content->numberOfRunningActions(), 0);
    }
}

TEST_F(ScrollStage, HorizontalPercentAndAttenuatedScroll) {
    ScrollView* bar = addView({600, 300}, {900, 300});
    bar->setDirection(ScrollView::Direction::Horizontal);
    Node* content = bar->innerContainer();
    EXPECT_EQ(content->position(), Vec2(0, 0));
    bar->scrollToPercentHorizontal(100, 0.3f, false);
    director_.tick(18);
    EXPECT_FLOAT_EQ(content->position().x, -300);
    bar->scrollToPercentHorizontal(50, 0.6f, true);
    director_.tick(18);
    // Slowing down: at half the time it is well past the halfway point (-225), not yet there.
    EXPECT_GT(content->position().x, -200);
    EXPECT_LT(content->position().x, -150);
    director_.tick(18);
    EXPECT_FLOAT_EQ(content->position().x, -150);
}

TEST_F(ScrollStage, DrawingIsClippedToTheViewsWorldRectangle) {
    tree_test::addPicture("tree_thumb.png", 90, 100);
    ScrollView* list = addView({150, 583}, {150, 1150});
    list->setAnchorPoint({1, 0.5f});
    list->setPosition(768, 562);
    list->setBackgroundColor({0, 0, 0, 0});
    list->setScrollBarEnabled(false);
    // Near the content's top, which a new list shows.
    list->addToContent(Sprite::create("tree_thumb.png"))->setPosition(75, 1100);
    Node* holder = scene_->addChild(Node::create());
    holder->setPosition(10, 10);
    ScrollView* inner = holder->addChild(ScrollView::create({1000, 20}));
    inner->setInnerContainerSize({3000, 20});
    inner->setDirection(ScrollView::Direction::Horizontal);
    inner->setBackgroundColor({255, 0, 0, 255});

    DrawList frame;
    director_.buildFrame(frame);
    std::vector<Rect> clips;
    for (const DrawBatch& b : frame.batches()) {
        if (b.kind == DrawBatch::Kind::PushClip) clips.push_back(b.clip);
    }
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], Rect(618, 270.5f, 150, 583));
    EXPECT_EQ(clips[0], list->worldViewRect());
    EXPECT_EQ(clips[1], Rect(10, 10, 1000, 20));
    EXPECT_EQ(inner->worldViewRect(), clips[1]);
    // The thumbnail; the list's transparent background and switched-off bar draw nothing; the
    // strip draws its red background and its bar: a third of the width, at the left end.
    ASSERT_EQ(frame.quadCount(), 3u);
    EXPECT_EQ(frame.vertices()[4].color, (Color4B{255, 0, 0, 255}));
    const Vertex* bar = &frame.vertices()[8];
    EXPECT_EQ(bar[0].x, 10);
    EXPECT_NEAR(bar[1].x - bar[0].x, 1000.0f / 3, 0.01f);
    EXPECT_EQ(frame.batches().back().kind, DrawBatch::Kind::PopClip);
}
