// The scripted run: `belvia --headless --script FILE [--frame WxH] [--seed N] [--trace FILE]
// [--assets DIR] [--writable DIR]` plays a script against the game without a window and exits.
//
// Script: one command a line, `#` starts a comment, coordinates in design units:
//   wait S | settle [S] | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 N | key CODE
//   background | foreground | shot FILE.png | dump FILE.json
// `settle` plays frames until the game is at rest (no slide, no action that will end, nothing
// pending: engine::Director::isSettled), at most S seconds of game time (10 when not given); a
// game still busy then, or in the background, is said on stderr like a failed shot (exit 1).
// `tap` holds the finger one frame; `drag` moves once a frame; in the background (between
// `background` and `foreground`) the frame loop is stopped, so `wait` lets no game time pass.
// The trace's `t` is game time. Once the game asks to end (the title's back key) the rest of the
// script is not run. The whole script is checked before anything runs: a line is at most 4096
// characters and ends at LF, CR LF or a lone CR, a NUL byte is refused, a wait is at most an hour,
// a drag at most 100000 moves, a coordinate within 100000 of the origin; a UTF-8 byte-order mark
// at the start is skipped; a `--trace`, `shot` or `dump` that names the script itself is refused.
// An option given twice is refused, and so is an `--assets` folder holding none of the kinds of
// file the game loads (no .png, .mp3 or .plist file, no "atlas.txt"). The trace is written as the
// run goes, nothing of it is kept. Every engine warning (a missing or broken asset, a refused line
// of an asset) is said on stderr as `belvia --headless: warning: ...` as well as traced. Exit
// status: 0 when every command worked; 2 for a bad command line or script line (`FILE: line N: what
// is wrong` on stderr, a bad word quoted at most 80 characters, nothing run); 1 when a shot or a
// dump could not be written or a settle timed out (said on stderr; the rest of the script still
// runs); 3 when
// `--strict` ended the run on a warning (after the line during which it came, or at start-up).
// Link `belvia_headless_cli`. Relative paths count from the current folder; at the end the run
// prints on stdout, one line per folder, the files it wrote there (`belvia --headless: wrote in
// DIR:
// ...`).
#pragma once

// playScript() lives in script_player.h (benchmarks replay the project's scripts with it).
#include "platform/headless/script_player.h"

// argv may include "--headless" itself; it is skipped.
int runHeadless(int argc, char** argv);
