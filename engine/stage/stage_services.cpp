// StageServices: the stage's own timers, actions and dispatcher, and the host's services or the
// recorders standing in for them.
#include "engine/stage/stage_services.h"

#include "engine/audio/recording_audio_player.h"
#include "engine/host/host_services.h"
#include "engine/node/action_manager.h"
#include "engine/node/scheduler.h"
#include "engine/stage/event_dispatcher.h"

namespace engine {

// Keeps the per-node registries and the fallback services in one heap block, so the header needs
// only forward declarations. Accessors return references into that block, or to the host's object
// when one is set.
struct StageServices::Owned {
    explicit Owned(NodeStage* stage) : scheduler(stage), actions(stage), dispatcher(stage) {}
    Scheduler scheduler;
    ActionManager actions;
    EventDispatcher dispatcher;
    RecordingAudioPlayer silentAudio;
    NoHostServices noHost;
};

// The members receive this stage before owned_ is set, so their constructors must not call back
// into its accessors.
StageServices::StageServices() : owned_(std::make_unique<Owned>(this)) {}
StageServices::~StageServices() = default;

Scheduler& StageServices::scheduler() { return owned_->scheduler; }
ActionManager& StageServices::actionManager() { return owned_->actions; }
EventDispatcher& StageServices::eventDispatcher() { return owned_->dispatcher; }

// Work is registered under the raw node pointer, so a registry added to Owned needs clearing here
// too.
void StageServices::forgetNode(Node* node) {
    owned_->actions.removeAllFor(node);
    owned_->scheduler.unscheduleAllFor(node);
    owned_->dispatcher.removeListenersFor(node);
}
// Chosen on each call: setAudio(nullptr) brings the recorder back, but a reference taken earlier
// still names the old player.
AudioPlayer& StageServices::audio() { return audio_ ? *audio_ : owned_->silentAudio; }
void StageServices::setAudio(AudioPlayer* audio) { audio_ = audio; }
HostServices& StageServices::hostServices() { return host_ ? *host_ : owned_->noHost; }
void StageServices::setHostServices(HostServices* services) { host_ = services; }

}  // namespace engine
