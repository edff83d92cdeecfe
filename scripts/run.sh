#!/usr/bin/env bash
# Builds the game (only what playing needs) and starts it in a desktop window. Extra arguments go
# to the game: `--frame 640x1136`, `--more-apps URL`, or `--headless --script FILE ...` for a
# scripted run without a window.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

headless=false
for arg in "$@"; do [ "$arg" = --headless ] && headless=true; done
if ! $headless && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'MSG'
run.sh: there is no display to open the game's window on. Either
  - run it in a virtual display:  xvfb-run -a scripts/run.sh   (Debian package xvfb), or
  - play a script without a window:
      scripts/run.sh --headless --script tools/scripts/tour.txt --trace tour.jsonl
MSG
  exit 2
fi

scripts/deps.sh run
# The build says something only when it has work to do, and shows its output only when it fails.
log=$root/build/play-build.log
mkdir -p build
said=false
if [ ! -x build/play/platform/desktop/belvia ]; then
  echo "Building the game (the first time takes about a minute)..."
  said=true
fi
set +e
{ cmake --preset play && cmake --build --preset play; } 2>&1 | tee "$log" | {
  # Up to date, ninja only re-checks the globbed folders and finds nothing to do.
  grep -v -E '^([[:space:]]|$|Preset CMake|-- |\[0/[0-9]+\] Re-checking globbed|ninja: no work)' |
    { read -r _ && ! $said && echo "Building the game's changes..."; cat >/dev/null; }
}
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  echo "run.sh: the build failed (its whole output is above and in build/play-build.log)" >&2
  exit 1
fi
exec "$root/build/play/platform/desktop/belvia" --assets "$root/build/play/game-assets" "$@"
