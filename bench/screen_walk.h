// A walk through the game that stops on every screen a player sees, for the per-screen frame
// table and the draw-call checks: the title, the chooser, each activity (the spa also with the
// shower spraying, the makeup table and dress-up room also with the settings panel open) and the
// slides between them caught half-way.
#pragma once

#include <functional>
#include <string>

#include "platform/headless/headless_host.h"

namespace bench {

struct ScreenStop {
    std::string name;      // "title", "chooser", "spa+shower", "slide chooser>spa", ...
    bool sliding = false;  // caught mid-slide: more ticks would move on, so hold the frame still
};

// Boots the game in `host` and calls `atStop` at each stop, with the host showing that screen.
// `atStop` may run frames on screens that are not sliding; the walk goes on from where it left.
void walkScreens(headless::HeadlessHost& host,
                 const std::function<void(const ScreenStop&)>& atStop);

}  // namespace bench
