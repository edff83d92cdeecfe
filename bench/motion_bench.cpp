// What a frame costs: a tree of 1,000 sprites each running an endless sequence, building and
// destroying such a tree, and a busy particle system.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/node/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;
constexpr const char* kPicture = "bench_dot.png";

void addPicture() { textureCache().add(kPicture, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)); }

// 1,000 sprites under one container, each bobbing for ever like the spa's water drops.
std::unique_ptr<Node> buildTree() {
    auto root = Node::create();
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = root->addChild(Sprite::create(kPicture));
        sprite->setPosition(static_cast<float>(i % 40) * 19, static_cast<float>(i / 40) * 40);
        sprite->runAction(
            repeatForever(sequence(delay(0.1f + 0.001f * static_cast<float>(i % 100)),
                                   moveBy(0.3f, {0, -5}), hide(), moveBy(0.3f, {0, 5}), show())));
    }
    return root;
}

class Stage {
  public:
    Stage() {
        addPicture();
        auto scene = Scene::create();
        scene_ = scene.get();
        director_.runWithScene(std::move(scene));
        director_.tick();
    }
    Scene& scene() { return *scene_; }
    Director& director() { return director_; }

  private:
    Director director_;
    Scene* scene_ = nullptr;
};

void BM_TickThousandSpritesWithActions(benchmark::State& state) {
    Stage stage;
    stage.scene().addChild(buildTree());
    for (auto _ : state) stage.director().tick();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_TickThousandSpritesWithActions);

// A whole frame: the tick plus the draw list a renderer would get.
void BM_FrameThousandSpritesWithActions(benchmark::State& state) {
    Stage stage;
    stage.scene().addChild(buildTree());
    DrawList list;
    for (auto _ : state) {
        stage.director().tick();
        list.clear();
        stage.director().buildFrame(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
}
BENCHMARK(BM_FrameThousandSpritesWithActions);

void BM_BuildAndDestroyThousandSpriteTree(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        Node* tree = stage.scene().addChild(buildTree());
        tree->removeFromParent();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BuildAndDestroyThousandSpriteTree);

// A spray at its busiest: a full system emitting and moving `range(0)` particles every tick.
void BM_TickParticleSystem(benchmark::State& state) {
    Stage stage;
    ParticleDescription d;
    d.maxParticles = static_cast<int>(state.range(0));
    d.lifespan = 1;
    d.speedVariance = 40;
    d.angleVariance = 30;
    d.gravityY = -300;
    d.startColorVariance = {0.2f, 0.2f, 0.2f, 0};
    stage.scene().addChild(std::make_unique<ParticleSystem>(d));
    stage.director().tick(120);
    for (auto _ : state) stage.director().tick();
}
BENCHMARK(BM_TickParticleSystem)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
