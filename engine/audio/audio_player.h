// AudioPlayer: background music and sound effects, by asset name.
//
// Every playEffect returns a fresh id, never reused; stopping an id that is not playing does
// nothing. A missing or undecodable sound is logged once by name and plays nothing.
#pragma once

#include <string>

namespace engine {

class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
};

}  // namespace engine
