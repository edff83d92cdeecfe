#!/usr/bin/env bash
# The spa dragged: the desktop game in an Xvfb window, pinned to two cores, the shower picked from
# the tray and held, moved in circles over the face for 20 s (xdotool, on other cores). The probe
# (bench/probe) notes every present; prints the frames a second, the time between presents
# (p50/p90/p99) and the share of late frames (more than 10 % over a 60 Hz period) over the drag,
# and the CPU the game used meanwhile.
# Usage: bench/spa_drag.sh [ROUNDS] [SECONDS]   after cmake --build --preset bench
#        BENCH_CORES (default 0,1) the game's cores; BENCH_GAME another build of the game;
#        BENCH_GAME_B a second build dragged in the same turns (before and after);
#        BENCH_LOG=FILE keeps the last round's game log; BENCH_SHOT=FILE.ppm keeps the last round's frame half-way through the drag
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
seconds=${2:-20}
game=${BENCH_GAME:-build/bench/platform/desktop/belvia}
# shellcheck source=bench/desktop_bench.sh
source bench/desktop_bench.sh
bench_needs spa_drag "$game" "$probe"
bench_in_xvfb "$0" "$@"
cores=${BENCH_CORES:-0,1}
# xdotool runs beside the game, not on its cores.
others=$(python3 -c "import os,sys; c={int(x) for x in sys.argv[1].split(',')}; print(','.join(str(x) for x in sorted(os.sched_getaffinity(0)-c)) or '0')" "$cores")
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# Design point (origin bottom-left, 768 x 1024 window at one pixel per unit) to window pixels.
at() { echo "$1 $((1024 - $2))"; }
click() { xdotool mousemove --window "$wid" $(at "$1" "$2") click 1; }

# The drag's moves, about 120 a second: an upright loop beside the face, so the spray (20 left of
# and 200 above the finger) stays off the face and the rinse never ends the shower's turn.
moves() {
  python3 - "$seconds" <<'PY'
import math, sys
seconds = float(sys.argv[1])
n = int(seconds * 120)
out = []
for i in range(n):
    a = i / 120 * 2 * math.pi * 0.5  # one turn every two seconds
    x, y = 130 + 60 * math.cos(a), 1024 - (450 + 250 * math.sin(a))
    out += ["mousemove", "--window", "WID", str(int(x)), str(int(y)), "sleep", "0.0083"]
print(" ".join(out))
PY
}
path=$(moves)

# One round: the game given started, taken to the spa, the shower dragged; a row for TAG.
drag_once() {
  local game=$1 tag=$2
  rm -f "$work/presents"
  BELVIA_PROBE_OUT="$work/presents" BELVIA_PROBE_SHOT=${BENCH_SHOT:-} BELVIA_PROBE_T0=$EPOCHREALTIME LD_PRELOAD="$probe" \
    taskset -c "$cores" "$game" --writable "$work" --seed 1 >"$work/log" 2>&1 &
  pid=$!
  t0=$EPOCHREALTIME
  wid=
  for _ in $(seq 100); do
    wid=$(xdotool search --name Belvia 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "spa_drag: no game window" >&2; cat "$work/log" >&2; exit 1; }
  sleep 2.5
  click 180 250   # title: play
  sleep 1.5
  click 294 700   # chooser: the spa
  sleep 3.5       # the slide, and the tray's pictures settling
  # Pick the shower from the tray and hold it over the face (each step its own call: a press
  # sent in the same breath as the move lands before the window has seen the pointer arrive).
  xdotool mousemove --window "$wid" $(at 384 70)
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  xdotool mousemove --window "$wid" $(at 390 120)
  sleep 0.1
  xdotool mousemove --window "$wid" $(at 190 450)
  sleep 0.5
  ticks0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  start=$EPOCHREALTIME
  # The frame half-way through the drag, from the probe.
  [ -n "${BENCH_SHOT:-}" ] && (sleep "$(echo "$seconds / 2" | bc -l)"; kill -USR1 "$pid") &
  # shellcheck disable=SC2086
  taskset -c "$others" xdotool ${path//WID/$wid}
  end=$EPOCHREALTIME
  ticks1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  xdotool mouseup 1
  kill -TERM "$pid"  # the game ends as on closing its window (SIGINT is ignored in the background)
  wait "$pid" || true
  pid=
  [ -n "${BENCH_LOG:-}" ] && cp "$work/log" "$BENCH_LOG"
  python3 - "$work/presents" "$t0" "$start" "$end" "$((ticks1 - ticks0))" "$(getconf CLK_TCK)" \
    >> "$work/rounds-$tag" <<'PY'
import sys
presents, t0, start, end, ticks, hz = sys.argv[1:]
t0, start, end = float(t0), float(start), float(end)
lo, hi = (start - t0) * 1e3, (end - t0) * 1e3
times = [float(l) for l in open(presents) if lo <= float(l) <= hi]
gaps = sorted(b - a for a, b in zip(times, times[1:]))
pick = lambda q: gaps[min(len(gaps) - 1, int(q * len(gaps)))]
late = sum(1 for g in gaps if g > 1000 / 60 * 1.1) / len(gaps)
print("%.2f %.2f %.2f %.2f %.1f %.2f" % (len(gaps) / ((times[-1] - times[0]) / 1e3), pick(0.5),
      pick(0.9), pick(0.99), 100 * late, int(ticks) / float(hz) / (end - start)))
PY
  echo "round $round of $rounds, $tag: $(tail -1 "$work/rounds-$tag")" >&2
}

for ((round = 1; round <= rounds; ++round)); do
  # With a second build the two take turns, the first going first every other round.
  if [ -z "${BENCH_GAME_B:-}" ]; then
    drag_once "$game" A
  elif ((round % 2)); then
    drag_once "$game" A
    drag_once "$BENCH_GAME_B" B
  else
    drag_once "$BENCH_GAME_B" B
    drag_once "$game" A
  fi
done

python3 - "$work" "$cores" "$seconds" <<'PY'
import os, statistics, sys
names = ["fps", "gap p50 ms", "gap p90 ms", "gap p99 ms", "late %", "CPU cores"]
tags = [t for t in ("A", "B") if os.path.exists(os.path.join(sys.argv[1], "rounds-" + t))]
rows = {t: [list(map(float, l.split())) for l in open(os.path.join(sys.argv[1], "rounds-" + t))]
        for t in tags}
print("spa, shower held and moved %s s, game on cores %s: median [min-max] of %d rounds%s"
      % (sys.argv[3], sys.argv[2], len(rows["A"]), " (A: BENCH_GAME, B: BENCH_GAME_B)" if len(tags) > 1 else ""))
for i, name in enumerate(names):
    cells = []
    for t in tags:
        v = [r[i] for r in rows[t]]
        cells.append("%s %7.2f [%.2f-%.2f]" % (t if len(tags) > 1 else "", statistics.median(v), min(v), max(v)))
    print("  %-12s %s" % (name, "   ".join(cells)))
PY
