// MakeUp: placeholder activity screen until the real one lands.
#pragma once

#include <memory>

#include "engine/node/layer.h"
#include "engine/node/scene.h"

class MakeUp : public engine::Layer {
public:
    static std::unique_ptr<MakeUp> create();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;
};
