#!/usr/bin/env bash
# Drives the real game window on the X display it is given, then waits for the game to end.
# Usage: desktop_smoke.sh BELVIA LOGFILE STEP...
#   click:X:Y   left click at window point (X, Y) of the 384x512 window
#   key:NAME    press and release an xdotool key (Escape, BackSpace, XF86Back, a, ...)
#   away        move the focus away from the window and give it back
#   size:W:H    resize the window to W x H
#   gate        answer the grown-ups' gate standing in the window (its task is in the log)
# After the window opens and after every step it waits (at most 30 s) until the game has taken the
# step's input and come to rest (its --report-settled lines), or has ended: no step waits on a clock.
# LOGFILE gets what the game printed on the terminal, then "--- belvia.log ---" and its log file.
# Exit status: 0 when the game ended on its own (its own status is logged), 3 no window, 4 the
# game still ran after the last step.
set -u
belvia=$1 log=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's log file goes with the run.
export XDG_STATE_HOME="$work/state"
log_file() {
  echo "--- belvia.log ---" >>"$log"
  cat "$XDG_STATE_HOME/belvia/belvia.log" >>"$log" 2>&1
}

"$belvia" --frame 384x512 --writable "$work" --seed 1 --report-settled >"$log" 2>&1 &
pid=$!
wid=$(timeout 30 xdotool search --sync --name '^belvia$' | head -1)
if [ -z "$wid" ]; then
  echo "no window titled belvia appeared" >>"$log"
  kill "$pid" 2>/dev/null
  log_file
  exit 3
fi
# How many inputs the game had taken when it last came to rest (-1: not at rest yet).
settled_inputs() {
  local line
  line=$(grep -o 'belvia: settled after [0-9]* inputs' "$log" | tail -1)
  [ -n "$line" ] && echo "${line//[^0-9]/}" || echo -1
}
# Waits until the game has come to rest with more inputs taken than $1, or has ended.
settle_after() {
  for _ in $(seq 600); do
    [ "$(settled_inputs)" -gt "$1" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.05
  done
  echo "the game did not come to rest after input $1" >>"$log"
}

xdotool windowfocus --sync "$wid"
settle_after -1
for step in "$@"; do
  IFS=: read -r what a b <<<"$step"
  before=$(settled_inputs)
  case $what in
    # --sync: under load the click could otherwise land before the pointer reached the spot.
    click) xdotool mousemove --window "$wid" --sync "$a" "$b" click 1 ;;
    key) xdotool key --window "$wid" "$a" ;;
    away)
      # Focus on the root window (no window manager here) is the game window losing the focus.
      xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '' | head -1)"
      settle_after "$before"
      before=$(settled_inputs)
      xdotool windowfocus --sync "$wid"
      ;;
    size) xdotool windowsize --sync "$wid" "$a" "$b" ;;
    gate)
      # The pad in design units: 1 2 3 on the top row at y 596, rows 144 apart, 0 under 8; the
      # window shows the design at half size.
      task=$(grep -ho "Grown-ups' gate asks [0-9]* x [0-9]*" "$log" "$XDG_STATE_HOME/belvia/belvia.log" \
        2>/dev/null | tail -1 | grep -o '[0-9]*')
      answer=$(($(echo $task | tr ' ' '*')))
      for digit in $(echo "$answer" | grep -o .); do
        if [ "$digit" = 0 ]; then column=1 row=3; else column=$(((digit - 1) % 3)) row=$(((digit - 1) / 3)); fi
        before=$(settled_inputs)
        xdotool mousemove --window "$wid" --sync $(((384 + 144 * (column - 1)) / 2)) \
          $(((1024 - 596 + 144 * row) / 2)) click 1
        settle_after "$before"
      done
      ;;
  esac
  settle_after "$before"
done
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not end after the last step" >>"$log"
  kill "$pid"
  log_file
  exit 4
fi
wait "$pid"
echo "exit status $?" >>"$log"
log_file
exit 0
