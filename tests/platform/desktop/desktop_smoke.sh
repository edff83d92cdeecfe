#!/usr/bin/env bash
# Drives the real game window on the X display it is given: waits for the window, clicks once,
# optionally takes the focus away and gives it back and clicks again, presses a key, then the back
# key, and waits for the game to end. Usage:
#   desktop_smoke.sh BELVIA LOGFILE BACKKEY [away]   (BACKKEY: an xdotool key name)
set -u
belvia=$1 log=$2 back=$3 away=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$belvia" --frame 384x512 --writable "$work" --seed 1 >"$log" 2>&1 &
pid=$!
wid=$(timeout 30 xdotool search --sync --name '^belvia$' | head -1)
if [ -z "$wid" ]; then
  echo "no window titled belvia appeared" >>"$log"
  kill "$pid" 2>/dev/null
  exit 3
fi
xdotool windowfocus --sync "$wid"
sleep 1
# Window (150, 112) of a 384x512 window is design (300, 800): x doubled, y flipped and doubled.
xdotool mousemove --window "$wid" 150 112 click 1
sleep 0.5
if [ "$away" = away ]; then
  # Focus on the root window (no window manager here) is the game window losing the focus.
  root=$(xdotool search --maxdepth 0 --name '' | head -1)
  xdotool windowfocus --sync "$root"
  sleep 0.5
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  # Window (96, 384) is design (192, 256).
  xdotool mousemove --window "$wid" 96 384 click 1
  sleep 0.5
fi
xdotool key --window "$wid" a
sleep 0.5
xdotool key --window "$wid" "$back"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not end after the back key" >>"$log"
  kill "$pid"
  exit 4
fi
wait "$pid"
status=$?
echo "exit status $status" >>"$log"
exit 0
