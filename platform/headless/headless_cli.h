// The scripted run: `belvia --headless --script FILE [--frame WxH] [--seed N] [--trace FILE]
// [--assets DIR] [--writable DIR]` plays a script against the game without a window and exits.
//
// Script: one command a line, `#` starts a comment, coordinates in design units:
//   wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 N | key CODE
//   background | foreground | shot FILE.png | dump FILE.json
// `tap` holds the finger one frame; `drag` moves once a frame; in the background (between
// `background` and `foreground`) the frame loop is stopped, so `wait` lets no game time pass.
// The trace's `t` is game time. Once the game asks to end (the title's back key) the rest of the
// script is not run. The whole script is checked before anything runs.
// Exit status: 0 when every command worked; 2 for a bad command line or script line (`line N: what
// is wrong` on stderr, nothing run); 1 when a shot or a dump could not be written (said on stderr;
// the rest of the script still runs). Link `belvia_headless_cli`.
#pragma once

#include <string>

namespace headless {
struct Script;
class HeadlessHost;

// Plays a checked script's commands against a booted host (what runHeadless does after start-up;
// benchmarks replay the project's scripts with it). `noPictures`, when not empty, is why shots
// fail. Returns 0, or 1 when a picture or a dump could not be written (said on stderr).
int playScript(const Script& script, HeadlessHost& host, const std::string& noPictures);
}  // namespace headless

// argv may include "--headless" itself; it is skipped.
int runHeadless(int argc, char** argv);
