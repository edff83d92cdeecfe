// AudioPlayer over Web Audio (the page's library decodes the mp3 files with the browser). Music and
// effects play at the mix levels that leave headroom (engine/audio/mix_levels.h).
#pragma once

#include <set>
#include <string>

#include "engine/audio/audio_player.h"

class WebAudioPlayer : public engine::AudioPlayer {
  public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

  private:
    // A missing sound is reported once by name and then plays nothing.
    bool available(const std::string& file);

    unsigned nextId_ = 1;
    std::set<std::string> missing_;
};
