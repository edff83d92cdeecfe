#include "platform/web/web_audio_player.h"

#include "engine/audio/mix_levels.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"

extern "C" {
void belvia_audio_preload(const char* file);
void belvia_audio_play_music(const char* file, int loop, float level);
void belvia_audio_pause_music();
void belvia_audio_resume_music();
void belvia_audio_play_effect(unsigned id, const char* file, int loop, float pitch, float pan,
                              float gain);
void belvia_audio_stop_effect(unsigned id);
int belvia_asset_coming(const char* file);
}

bool WebAudioPlayer::available(const std::string& file) {
    if (missing_.count(file)) return false;
    // A sound still on its way in a download pack plays once it lands.
    if (engine::fileUtils().assetExists(file) || belvia_asset_coming(file.c_str())) return true;
    missing_.insert(file);
    engine::logEngineWarning("sound \"%s\" is missing; it will not play", file.c_str());
    return false;
}

void WebAudioPlayer::preloadBackgroundMusic(const std::string& file) {
    if (available(file)) belvia_audio_preload(file.c_str());
}

void WebAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    if (available(file))
        belvia_audio_play_music(file.c_str(), loop ? 1 : 0, engine::kMusicMixLevel);
}

void WebAudioPlayer::pauseBackgroundMusic() { belvia_audio_pause_music(); }

void WebAudioPlayer::resumeBackgroundMusic() { belvia_audio_resume_music(); }

void WebAudioPlayer::preloadEffect(const std::string& file) {
    if (available(file)) belvia_audio_preload(file.c_str());
}

unsigned WebAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
    unsigned id = nextId_++;  // fresh even when nothing plays, so an old id never stops a new sound
    // The browser adds the sounds up and clips at full scale: the headroom is left here.
    if (available(file)) {
        belvia_audio_play_effect(id, file.c_str(), loop ? 1 : 0, pitch, pan,
                                 gain * engine::kEffectMixLevel);
    }
    return id;
}

void WebAudioPlayer::stopEffect(unsigned id) { belvia_audio_stop_effect(id); }
