// HostEvent: one thing the game did that a player could notice or a host was asked for, stamped
// with game time. The headless host keeps them in the order they happened; traces are written
// from them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/recording_audio_player.h"
#include "engine/base/log.h"
#include "engine/stage/director.h"
#include "platform/headless/headless_host_services.h"

namespace headless {

struct HostEvent {
    enum class Kind { Log, Sound, Music, Host, Scene };

    Kind kind = Kind::Log;
    double t = 0;  // seconds of game time when it happened

    engine::LogRecord log;       // Kind::Log
    engine::AudioEvent audio{};  // Kind::Sound (effects) and Kind::Music; a stop carries the file
                                 // of the play it stops when that play is known
    HostCall host;               // Kind::Host: one request, and whether the host offers it
    engine::SceneChange scene;   // Kind::Scene
};

// "log", "sound", "music", "host", "scene".
const char* kindName(HostEvent::Kind kind);
// "preload", "play", "pause", "resume", "stop" for an audio event.
const char* audioOpName(engine::AudioEvent::Kind kind);
// True for the effect kinds (preload, play, stop of sound effects).
bool isEffectEvent(engine::AudioEvent::Kind kind);

}  // namespace headless
