// SdlMixerAudioPlayer: the game's music and sound effects through SDL_mixer.
//
// Music streams from the asset's bytes (kept while loaded) and loops as asked; effects are
// decoded chunks played on mixer channels with pan and gain, both at the mix levels that leave
// headroom (engine/audio/mix_levels.h). Pitch is not supported by SDL_mixer
// and is ignored (the game always plays at 1.0). Without an audio device every call is silent;
// one log line says so.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/base/file_utils.h"

struct Mix_Chunk;
struct SDL_RWops;
typedef struct _Mix_Music Mix_Music;

namespace desktop {

class SdlMixerAudioPlayer : public engine::AudioPlayer {
  public:
    // Opens the default audio device (SDL_AUDIODRIVER chooses the driver).
    SdlMixerAudioPlayer();
    ~SdlMixerAudioPlayer() override;
    SdlMixerAudioPlayer(const SdlMixerAudioPlayer&) = delete;
    SdlMixerAudioPlayer& operator=(const SdlMixerAudioPlayer&) = delete;

    bool hasDevice() const { return open_; }

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

    // Music state as the mixer sees it (tests).
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    bool isEffectPlaying(unsigned id) const;

  private:
    struct Music {
        engine::Bytes bytes;          // SDL_mixer reads music from here while it plays
        SDL_RWops* source = nullptr;  // over `bytes`; ours to close, after the music is freed
        Mix_Music* music = nullptr;
    };
    Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    std::optional<engine::Bytes> read(const std::string& file);
    int freeChannel() const;

    bool open_ = false;
    bool sdlAudioStarted_ = false;
    std::map<std::string, std::unique_ptr<Music>> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> broken_;  // reported once, never retried
    std::vector<unsigned> owners_;  // per channel: the id last started on it
    unsigned nextId_ = 1;
};

}  // namespace desktop
