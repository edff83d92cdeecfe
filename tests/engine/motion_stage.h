// Shared fixture of the motion tests: a director running an empty scene, advanced tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/node/node.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"

namespace motion_test {

class Stage : public ::testing::Test {
  protected:
    Stage() {
        director_.setOpenGLView(std::make_unique<engine::GLView>("test", engine::Size(768, 1024)));
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        director_.runWithScene(std::move(scene));
    }

    // A plain node on the stage at (100, 200), rotated 30 degrees.
    engine::Node* addNode() {
        engine::Node* node = scene_->addChild(engine::Node::create());
        node->setPosition(100, 200);
        node->setRotation(30);
        return node;
    }
    void ticks(int n) { director_.tick(n); }

    engine::Director director_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace motion_test
