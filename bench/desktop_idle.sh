#!/usr/bin/env bash
# What a still title screen costs the desktop game: CPU (all threads, % of one core) and the
# frames a second of its loop, over a stretch after the title has settled.
# Usage: bench/desktop_idle.sh [BELVIA] [SECONDS]   (default build/bench/platform/desktop/belvia, 10)
# Needs xvfb-run and strace; plays sound through SDL's dummy driver.
set -eu
belvia=${1:-build/bench/platform/desktop/belvia}
seconds=${2:-10}
if [ -z "${BELVIA_IN_XVFB:-}" ]; then
  BELVIA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x1280x24" "$0" "$belvia" "$seconds"
fi
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy "$belvia" --writable "$work" --seed 1 >"$work/log" 2>&1 &
pid=$!
sleep 4  # start-up and the title's hop
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
# Each frame of the loop ends in one sleep on the main thread; count them.
timeout -s INT "$seconds" strace -c -e trace=nanosleep,clock_nanosleep -p "$pid" 2>"$work/sleeps" || true
after=$(ticks)
sleeps=$(awk '/nanosleep/ {n += $4} END {print n + 0}' "$work/sleeps")
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v n="$sleeps" 'BEGIN {
  printf "still title: %.1f%% of one core, %.1f frames a second\n", 100 * t / hz / s, n / s }'
