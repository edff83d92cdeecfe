// RecordingAudioPlayer: keeps every call as an event; effect ids count up from 1 and never repeat.
#include "engine/audio/recording_audio_player.h"

namespace engine {
namespace {
// Each audio call becomes an AudioEvent that passes through record, which stores it, shows it to
// the observer and then trims the list. Besides the list, only the paused flag and the id counter
// carry state between calls.
AudioEvent event(AudioEvent::Kind kind, std::string file = {}) {
    AudioEvent e;
    e.kind = kind;
    e.file = std::move(file);
    return e;
}
}  // namespace

// The observer gets a reference into the vector, so it runs before trimming and must not keep it.
// With a limit of 100000, event 100001 drops 50001 entries and leaves 50000.
void RecordingAudioPlayer::record(AudioEvent e) {
    events_.push_back(std::move(e));
    if (observer_) observer_(events_.back());
    trimOldest(events_, limit_);
}

void RecordingAudioPlayer::preloadBackgroundMusic(const std::string& file) {
    record(event(AudioEvent::Kind::MusicPreload, file));
}

void RecordingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    AudioEvent e = event(AudioEvent::Kind::MusicPlay, file);
    e.loop = loop;
    // Set before recording, so an observer that asks musicPaused() sees the new state.
    paused_ = false;
    record(std::move(e));
}

void RecordingAudioPlayer::pauseBackgroundMusic() {
    paused_ = true;
    record(event(AudioEvent::Kind::MusicPause));
}

void RecordingAudioPlayer::resumeBackgroundMusic() {
    paused_ = false;
    record(event(AudioEvent::Kind::MusicResume));
}

void RecordingAudioPlayer::preloadEffect(const std::string& file) {
    record(event(AudioEvent::Kind::EffectPreload, file));
}

unsigned RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch,
                                          float pan, float gain) {
    AudioEvent e = event(AudioEvent::Kind::EffectPlay, file);
    e.id = nextId_++;
    e.loop = loop;
    e.pitch = pitch;
    e.pan = pan;
    e.gain = gain;
    const unsigned id = e.id;
    record(std::move(e));
    return id;
}

// Any id is recorded, played or not, because nothing tracks which effects are sounding.
void RecordingAudioPlayer::stopEffect(unsigned id) {
    AudioEvent e = event(AudioEvent::Kind::EffectStop);
    e.id = id;
    record(std::move(e));
}

}  // namespace engine
