// Names used when host events are written out (traces, test messages).
#include "platform/headless/host_event.h"

namespace headless {

// There is no default case, so a compiler that checks enum switches can point out a kind added
// without a name. A value outside the enum ends at "unknown".
const char* kindName(HostEvent::Kind kind) {
    switch (kind) {
        case HostEvent::Kind::Log:
            return "log";
        case HostEvent::Kind::Sound:
            return "sound";
        case HostEvent::Kind::Music:
            return "music";
        case HostEvent::Kind::Host:
            return "host";
        case HostEvent::Kind::Scene:
            return "scene";
    }
    return "unknown";
}

// Music and effects share words: both preloads give "preload" and both plays give "play". The word
// alone does not tell them apart; isEffectEvent() does.
const char* audioOpName(engine::AudioEvent::Kind kind) {
    using K = engine::AudioEvent::Kind;
    switch (kind) {
        case K::MusicPreload:
        case K::EffectPreload:
            return "preload";
        case K::MusicPlay:
        case K::EffectPlay:
            return "play";
        case K::MusicPause:
            return "pause";
        case K::MusicResume:
            return "resume";
        case K::EffectStop:
            return "stop";
    }
    return "unknown";
}

bool isEffectEvent(engine::AudioEvent::Kind kind) {
    using K = engine::AudioEvent::Kind;
    // A hand-kept list: an effect kind added to the enum is not treated as an effect until it is
    // named here.
    return kind == K::EffectPreload || kind == K::EffectPlay || kind == K::EffectStop;
}

}  // namespace headless
