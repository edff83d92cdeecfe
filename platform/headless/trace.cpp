// Formatting of trace lines.
#include "platform/headless/trace.h"

#include "platform/headless/json_text.h"

namespace headless {

// The object is opened here with the time and kind and closed only after the switch, so each case
// just appends its own fields.
std::string traceLine(const HostEvent& event) {
    std::string out =
        "{\"t\":" + jsonNumber(event.t) + ",\"kind\":" + jsonString(kindName(event.kind));
    // Starts with a comma, which is valid because two fields already stand before it. The value
    // must already be JSON: text goes through jsonString, while numbers and booleans go in bare,
    // so add("id", "3") appends ,"id":3.
    auto add = [&](const char* name, const std::string& value) {
        out += ",\"";
        out += name;
        out += "\":" + value;
    };
    using AudioKind = engine::AudioEvent::Kind;
    // The kind decides which part of the event is read: log, audio (for both sound and music),
    // host or scene.
    switch (event.kind) {
        case HostEvent::Kind::Log:
            add("text", jsonString(event.log.text));
            if (!event.log.tag.empty()) add("tag", jsonString(event.log.tag));
            break;
        case HostEvent::Kind::Sound:
            add("op", jsonString(audioOpName(event.audio.kind)));
            add("file", jsonString(event.audio.file));
            // A preload gets no id field; the other sound operations do.
            if (event.audio.kind != AudioKind::EffectPreload)
                add("id", std::to_string(event.audio.id));
            break;
        case HostEvent::Kind::Music:
            add("op", jsonString(audioOpName(event.audio.kind)));
            add("file", jsonString(event.audio.file));
            // Looping is written just for the start of a piece; other music operations leave the
            // field out.
            if (event.audio.kind == AudioKind::MusicPlay)
                add("loop", event.audio.loop ? "true" : "false");
            break;
        case HostEvent::Kind::Host:
            add("class", jsonString(kHostServicesClass));
            add("method", jsonString(event.host.methodName));
            add("found", event.host.found ? "true" : "false");
            break;
        case HostEvent::Kind::Scene:
            add("screen", jsonString(event.scene.screen));
            add("transition", jsonString(engine::transitionName(event.scene.transition)));
            add("duration", jsonNumber(event.scene.duration));
            break;
    }
    out += '}';
    return out;
}

}  // namespace headless
