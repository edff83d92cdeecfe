// The trace of a scripted run: one JSON object a line per host event.
//
//   {"t":0.4,"kind":"log","text":"Key with keycode 6 released"}          (+ "tag" when tagged)
//   {"t":0.4,"kind":"sound","op":"play","file":"Button_Click.mp3","id":3} (id on play and stop)
//   {"t":0,"kind":"music","op":"play","file":"mainbg.mp3","loop":true}    (loop on play)
//   {"t":1,"kind":"host","class":"HostServices","method":"Show_MoreApps","found":true}
//   {"t":0.9,"kind":"scene","screen":"LevelScreen","transition":"from-bottom","duration":0.5}
#pragma once

#include <string>

#include "platform/headless/host_event.h"

namespace headless {

// The event as one line of JSON, without the newline.
std::string traceLine(const HostEvent& event);

}  // namespace headless
