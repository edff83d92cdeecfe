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
[ -x build/play/platform/desktop/belvia ] || echo "Building the game (the first time takes about a minute)..."
cmake --preset play >/dev/null
cmake --build --preset play
exec "$root/build/play/platform/desktop/belvia" --assets "$root/build/play/game-assets" "$@"
