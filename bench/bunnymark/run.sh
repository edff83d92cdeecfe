#!/usr/bin/env bash
# Bunnymark side by side: the engine (belvia_bunnymark) against LOVE 11 (love/main.lua, the same
# work), each in an Xvfb window on Mesa's llvmpipe, run in turn round after round so a drifting
# machine hits both alike. Prints each figure's median over the rounds and the ratio:
#   CPU per frame at 1k and 10k tiny sprites (lower is better): the process's (every thread, the
#   GL driver's rasteriser threads included) and the main thread's (the game's work and the GL
#   calls with what the driver does inside them);
#   the most sprites at 60 fps, tiny sprites (vertex-bound) and 32-pixel ones (fill-bound).
# Usage: bench/bunnymark/run.sh [ROUNDS]   after cmake --build --preset bench
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-3}
ours=build/bench/bench/belvia_bunnymark
if [ ! -x "$ours" ]; then
  echo "bunnymark: $ours is not built (cmake --preset bench && cmake --build --preset bench)" >&2
  exit 1
fi

scripts/deps.sh bench  # LOVE and an X server; only what is missing is installed

export MESA_SHADER_CACHE_DISABLE=true SDL_AUDIODRIVER=dummy
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# One run in a window of its own, recording "<case>/<field> <who> <value>" for each field asked.
run() {
  local case=$1 who=$2 fields=$3; shift 3
  local line
  if [ "$who" = engine ]; then
    line=$(xvfb-run -a -s "-screen 0 1024x1280x24" "$ours" "$@" 2>/dev/null | tail -1)
  else
    line=$(xvfb-run -a -s "-screen 0 1024x1280x24" love bench/bunnymark/love "$@" 2>/dev/null |
           tail -1)
  fi
  local field value
  for field in ${fields//,/ }; do
    value=$(echo "$line" | awk -v f="$field" '{for (i = 1; i < NF; ++i) if ($i == f) print $(i + 1)}')
    if [ -z "$value" ]; then
      echo "bunnymark: $who gave no '$field' for $case (got: '$line')" >&2
      exit 1
    fi
    echo "$case/$field $who $value" >> "$results"
  done
}

cases=(
  "1k cpu_ms,main_ms --count 1000 --size 2 --frames 300"
  "10k cpu_ms,main_ms --count 10000 --size 2 --frames 300"
  "vertex-bound max_at_60fps --find-max --size 2 --frames 60"
  "fill-bound max_at_60fps --find-max --size 32 --frames 60"
)
for ((round = 1; round <= rounds; ++round)); do
  for c in "${cases[@]}"; do
    read -r name fields args <<< "$c"
    # The order alternates, so neither side always runs on a warmer machine.
    if ((round % 2)); then order=(engine love); else order=(love engine); fi
    for who in "${order[@]}"; do
      # shellcheck disable=SC2086
      run "$name" "$who" "$fields" $args
    done
  done
  echo "round $round of $rounds done" >&2
done

python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    case, who, value = line.split()
    rows.setdefault(case, {}).setdefault(who, []).append(float(value))
print("%-28s %12s %12s %14s" % ("figure (median)", "engine", "LOVE", "engine / LOVE"))
for case, by in rows.items():
    e, l = statistics.median(by["engine"]), statistics.median(by["love"])
    print("%-28s %12.3f %12.3f %14.2f" % (case, e, l, e / l if l else float("nan")))
PY
