#!/usr/bin/env bash
# Start-up side by side: the time from exec to the first present of the title screen, the desktop
# game against LOVE 11 showing the same pictures (love/main.lua), both in one Xvfb server on
# llvmpipe, run in turn round after round. The probe (bench/probe) notes the present; the program
# ends right after it. Each round times both with Mesa's shader cache cold (disabled) and warm (a
# cache of its own, filled by a first run), as a first launch and a later one would be.
# Usage: bench/startup/run.sh [ROUNDS]   after cmake --build --preset bench
#        BENCH_CORES=0,1 pins both to those cores (taskset)
#        BENCH_GAME, BENCH_ASSETS: the game and assets measured; BENCH_GAME_B, BENCH_ASSETS_B: a
#        second build measured in the same turns ("engine-b"), for before and after
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-15}
game=${BENCH_GAME:-build/bench/platform/desktop/belvia}
assets=${BENCH_ASSETS:-$PWD/build/bench/game-assets}
# shellcheck source=bench/desktop_bench.sh
source bench/desktop_bench.sh
bench_needs startup "$game" "$probe"
bench_in_xvfb "$0" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
pin=()
[ -n "${BENCH_CORES:-}" ] && pin=(taskset -c "$BENCH_CORES")

# One launch: prints the milliseconds from exec to the first present.
launch() {
  local who=$1 cache=$2 out="$work/present"
  rm -f "$out"
  local env=(BELVIA_PROBE_OUT="$out" BELVIA_PROBE_EXIT_AFTER=1 LD_PRELOAD="$probe")
  if [ "$cache" = cold ]; then
    env+=(MESA_SHADER_CACHE_DISABLE=true)
  else
    env+=(MESA_SHADER_CACHE_DISABLE=false MESA_SHADER_CACHE_DIR="$work/cache-$who")
  fi
  if [ "$who" = engine ]; then
    env "${env[@]}" BELVIA_PROBE_T0="$EPOCHREALTIME" "${pin[@]}" \
      "$game" --assets "$assets" --writable "$work" --seed 1 >/dev/null 2>&1 || true
  elif [ "$who" = engine-b ]; then
    env "${env[@]}" BELVIA_PROBE_T0="$EPOCHREALTIME" "${pin[@]}" \
      "$BENCH_GAME_B" --assets "${BENCH_ASSETS_B:-$assets}" --writable "$work" --seed 1 \
      >/dev/null 2>&1 || true
  else
    env "${env[@]}" BELVIA_PROBE_T0="$EPOCHREALTIME" "${pin[@]}" \
      love bench/startup/love "$assets" >/dev/null 2>&1 || true
  fi
  [ -s "$out" ] || { echo "startup: $who presented nothing" >&2; exit 1; }
  head -1 "$out"
}

results=$work/results
who_all=(engine love)
[ -n "${BENCH_GAME_B:-}" ] && who_all=(engine engine-b love)
for who in "${who_all[@]}"; do launch "$who" warm >/dev/null; done  # fills each warm cache
for ((round = 1; round <= rounds; ++round)); do
  order=("${who_all[@]}")
  if ((round % 2 == 0)); then order=(); for ((i = ${#who_all[@]} - 1; i >= 0; --i)); do order+=("${who_all[$i]}"); done; fi
  for cache in cold warm; do
    for who in "${order[@]}"; do
      echo "$cache $who $(launch "$who" "$cache")" >> "$results"
    done
  done
done

python3 - "$results" "${BENCH_CORES:-all}" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    cache, who, ms = line.split()
    rows.setdefault(cache, {}).setdefault(who, []).append(float(ms))
print("exec to the first title frame, ms (median [min-max]), cores: %s" % sys.argv[2])
cell = lambda v: "%7.1f [%5.1f-%5.1f]" % (statistics.median(v), min(v), max(v))
for cache, by in rows.items():
    l = statistics.median(by["love"])
    for who in [w for w in ("engine", "engine-b") if w in by]:
        e = by[who]
        print("%-6s %-9s %22s   LOVE %22s   %s/LOVE %.2f" % (cache, who, cell(e), cell(by["love"]),
                                                            who, statistics.median(e) / l))
    if "engine-b" in by:
        print("%-6s engine-b/engine %.2f" % (cache, statistics.median(by["engine-b"]) /
                                             statistics.median(by["engine"])))
PY
