// A silent AudioPlayer that records every call (tests, headless runs, hosts without a device).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/base/bounded_record.h"

namespace engine {

struct AudioEvent {
    enum class Kind {
        MusicPreload,
        MusicPlay,
        MusicPause,
        MusicResume,
        EffectPreload,
        EffectPlay,
        EffectStop
    };
    Kind kind;
    std::string file;  // empty for pause / resume / stop
    unsigned id = 0;   // play and stop
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
};

class RecordingAudioPlayer : public AudioPlayer {
  public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

    // The newest events, at most the limit (kRecordLimit unless set): a long session stays bounded.
    const std::vector<AudioEvent>& events() const { return events_; }
    void setLimit(std::size_t limit) { limit_ = limit; }
    void clear() { events_.clear(); }
    // Called after each event is recorded (traces).
    void setObserver(std::function<void(const AudioEvent&)> observer) {
        observer_ = std::move(observer);
    }
    bool musicPaused() const { return paused_; }

  private:
    void record(AudioEvent event);

    std::vector<AudioEvent> events_;
    std::size_t limit_ = kRecordLimit;
    std::function<void(const AudioEvent&)> observer_;
    unsigned nextId_ = 1;
    bool paused_ = false;
};

}  // namespace engine
