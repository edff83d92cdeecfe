// The monkey: the real game played by random touches, drags, keys and trips to the background,
// biased towards what can be touched on the screen, with the engine's rules checked as it goes
// (monkey_checks.h). `belvia --headless --monkey N --seed S [--frame WxH]` runs it.
//
// A run is a series of launches: when the game ends (the title's back key) a fresh launch goes on
// until N commands have been played. The commands of the current launch are written as a script
// while they are played, so a fault, or a crash, leaves the script that replays it
// (`belvia --headless --script FILE --seed G --frame WxH`, G being the launch's game seed written
// at the top of the script); a run without a fault removes it.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/math/geometry.h"
#include "shared/layout.h"

namespace headless {

struct MonkeyOptions {
    std::uint64_t commands = 1000;  // commands to play over all launches
    std::uint64_t seed = 1;         // the monkey's choices; launch k plays the game with seed + k
    engine::Size frame = kDesignSize;              // the device frame, pixels
    std::string assetRoot;                         // empty: this build's assets
    std::string writablePath;                      // empty: a fresh temporary folder per launch
    std::string faultScript = "monkey-fault.txt";  // the current launch's commands
    bool keepScript = false;  // keep the last launch's script even when nothing broke
};

struct MonkeyReport {
    std::uint64_t commands = 0;                        // played
    std::uint64_t touches = 0;                         // touch events they made (downs, moves, ups)
    std::uint64_t inputs = 0, inputsDuringSlides = 0;  // touches and keys handed to the game
    std::uint64_t launches = 0;
    std::uint64_t sceneChanges = 0;
    double gameSeconds = 0;
    std::set<std::string> screensReached;
    std::string fault;               // the first rule broken; empty when none was
    std::uint64_t faultSeed = 0;     // the game seed of the launch that broke it
    std::uint64_t faultCommand = 0;  // and the command count when it did
    bool ok() const { return fault.empty(); }
};

MonkeyReport runMonkey(const MonkeyOptions& options);

}  // namespace headless
