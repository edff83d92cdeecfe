// StageServices: what the stage offers the nodes and screens on it: timers, actions, input
// dispatch, and the host's audio player, host services and renderer.
//
// The audio player and the host services are the host's (not owned; they must outlive the stage);
// until a host sets them, a silent recorder and services that do nothing stand in, so a stage
// without a host stays quiet and asks no one.
#pragma once

#include <memory>

#include "engine/node/node_stage.h"

namespace engine {

class ActionManager;
class AudioPlayer;
class EventDispatcher;
class HostServices;
class Renderer;
class Scheduler;

// The nodes' stage (node_stage.h): their actions, timers and key listeners live here.
class StageServices : public NodeStage {
  public:
    StageServices();
    ~StageServices();
    StageServices(const StageServices&) = delete;
    StageServices& operator=(const StageServices&) = delete;

    Scheduler& scheduler() override;
    ActionManager& actionManager() override;
    EventDispatcher& eventDispatcher();
    void forgetNode(Node* node) override;

    AudioPlayer& audio();
    void setAudio(AudioPlayer* audio);
    HostServices& hostServices();
    void setHostServices(HostServices* services);
    Renderer* renderer() const { return renderer_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }

  private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
    AudioPlayer* audio_ = nullptr;
    HostServices* host_ = nullptr;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
