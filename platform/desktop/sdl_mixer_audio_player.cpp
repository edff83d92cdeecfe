// SDL_mixer music and effects, read from the game's assets as bytes.
#include "platform/desktop/sdl_mixer_audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/mix_levels.h"
#include "platform/desktop/desktop_log.h"

namespace desktop {
namespace {

constexpr int kChannels = 16;

// Pan -1 (left) .. 1 (right) as SDL_mixer's two channel volumes; 0 leaves both full.
void setPan(int channel, float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

// Points the standard error stream at /dev/null while it lives.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

SdlMixerAudioPlayer::SdlMixerAudioPlayer() : owners_(kChannels, 0) {
    bool started = false;
    int opened = -1;
    {
        // A machine without a sound card makes the sound libraries SDL tries print a screenful
        // of their own complaints; our one line below says what they amount to.
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (started) {
            Mix_Init(MIX_INIT_MP3);
            opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
        }
    }
    if (!started) {
        DESKTOP_LOG("Audio: no audio device (%s); the game plays silently", SDL_GetError());
        return;
    }
    sdlAudioStarted_ = true;
    if (opened != 0) {
        DESKTOP_LOG("Audio: no audio device (%s); the game plays silently", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    // SDL_mixer clamps as it adds each channel: the headroom has to be left before the mix.
    Mix_VolumeMusic(static_cast<int>(std::lround(engine::kMusicMixLevel * MIX_MAX_VOLUME)));
    open_ = true;
}

SdlMixerAudioPlayer::~SdlMixerAudioPlayer() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [name, music] : music_) {
        Mix_FreeMusic(music->music);
        SDL_RWclose(music->source);
    }
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<engine::Bytes> SdlMixerAudioPlayer::read(const std::string& file) {
    if (broken_.count(file) != 0) return std::nullopt;
    auto bytes = engine::fileUtils().readAsset(file);
    if (!bytes || bytes->empty()) {
        broken_.insert(file);
        engine::logEngineWarning("Audio: sound '%s' is missing", file.c_str());
        return std::nullopt;
    }
    return bytes;
}

Mix_Music* SdlMixerAudioPlayer::music(const std::string& file) {
    if (!open_) return nullptr;
    auto known = music_.find(file);
    if (known != music_.end()) return known->second->music;
    auto bytes = read(file);
    if (!bytes) return nullptr;
    auto entry = std::make_unique<Music>();
    entry->bytes = std::move(*bytes);
    // The source stays ours (freesrc 0): SDL_mixer 2.6 does not close it on every path where it
    // refuses a file, and each one it forgets is 72 bytes lost.
    entry->source = SDL_RWFromConstMem(entry->bytes.data(), static_cast<int>(entry->bytes.size()));
    entry->music = entry->source != nullptr ? Mix_LoadMUS_RW(entry->source, 0) : nullptr;
    if (entry->music == nullptr) {
        if (entry->source != nullptr) SDL_RWclose(entry->source);
        broken_.insert(file);
        engine::logEngineWarning("Audio: music '%s' cannot be decoded (%s)", file.c_str(),
                                 Mix_GetError());
        return nullptr;
    }
    Mix_Music* loaded = entry->music;
    music_[file] = std::move(entry);
    return loaded;
}

Mix_Chunk* SdlMixerAudioPlayer::chunk(const std::string& file) {
    if (!open_) return nullptr;
    auto known = chunks_.find(file);
    if (known != chunks_.end()) return known->second;
    auto bytes = read(file);
    if (!bytes) return nullptr;
    // Closed here whatever the decoder made of it (see music()); a chunk holds its own samples.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* decoded = source != nullptr ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source != nullptr) SDL_RWclose(source);
    if (decoded == nullptr) {
        broken_.insert(file);
        engine::logEngineWarning("Audio: sound '%s' cannot be decoded (%s)", file.c_str(),
                                 Mix_GetError());
        return nullptr;
    }
    chunks_[file] = decoded;
    return decoded;
}

void SdlMixerAudioPlayer::preloadBackgroundMusic(const std::string& file) { music(file); }

void SdlMixerAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    Mix_Music* track = music(file);
    if (track == nullptr) return;
    // SDL_mixer counts plays, not repeats: 1 plays once, -1 for ever.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        engine::logEngineWarning("Audio: music '%s' does not play (%s)", file.c_str(),
                                 Mix_GetError());
    }
}

void SdlMixerAudioPlayer::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudioPlayer::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlMixerAudioPlayer::preloadEffect(const std::string& file) { chunk(file); }

int SdlMixerAudioPlayer::freeChannel() const {
    const int idle = Mix_GroupAvailable(-1);
    if (idle >= 0) return idle;
    // All busy: the sound started longest ago gives way, so the newest press is always heard.
    // Our own ids say which that is (SDL_mixer's start times tie within a millisecond).
    int oldest = 0;
    for (int channel = 1; channel < kChannels; ++channel) {
        if (owners_[static_cast<std::size_t>(channel)] <
            owners_[static_cast<std::size_t>(oldest)]) {
            oldest = channel;
        }
    }
    return oldest;
}

unsigned SdlMixerAudioPlayer::playEffect(const std::string& file, bool loop, float /*pitch*/,
                                         float pan, float gain) {
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 means "no sound" to callers; skip it on wrap-around
    Mix_Chunk* sound = chunk(file);
    if (sound == nullptr) return id;
    const int channel = freeChannel();
    if (channel < 0 || channel >= kChannels) return id;
    Mix_HaltChannel(channel);
    const float level = std::clamp(gain, 0.0f, 1.0f) * engine::kEffectMixLevel;
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    setPan(channel, pan);
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return id;
    owners_[static_cast<std::size_t>(channel)] = id;
    return id;
}

void SdlMixerAudioPlayer::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel since taken by a newer sound belongs to that sound: only the owner stops it.
        if (owners_[static_cast<std::size_t>(channel)] == id) {
            if (Mix_Playing(channel)) Mix_HaltChannel(channel);
            owners_[static_cast<std::size_t>(channel)] = 0;
        }
    }
}

bool SdlMixerAudioPlayer::isMusicPlaying() const { return open_ && Mix_PlayingMusic() == 1; }

bool SdlMixerAudioPlayer::isMusicPaused() const { return open_ && Mix_PausedMusic() == 1; }

bool SdlMixerAudioPlayer::isEffectPlaying(unsigned id) const {
    if (!open_ || id == 0) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (owners_[static_cast<std::size_t>(channel)] == id && Mix_Playing(channel)) return true;
    }
    return false;
}

}  // namespace desktop
