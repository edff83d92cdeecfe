// Smoke test: a scene with a layer runs ticks and draws through the recording renderer.
#include <gtest/gtest.h>

#include "engine/node/layer.h"
#include "engine/node/scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"

using namespace engine;

TEST(TreeSmoke, SceneRunsAndDraws) {
    Director director;
    RecordingRenderer renderer;
    director.setRenderer(&renderer);
    auto scene = Scene::create();
    scene->addChild(Layer::create());
    director.runWithScene(std::move(scene));
    director.mainLoop(1.0f / 60);
    EXPECT_EQ(renderer.framesDrawn(), 1);
    EXPECT_NEAR(director.gameTime(), 1.0 / 60, 1e-9);
}
