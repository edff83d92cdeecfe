#!/usr/bin/env bash
# Bunnymark side by side: the engine (belvia_bunnymark) against LOVE 11 (love/main.lua, the same
# work), each in an Xvfb window on Mesa's llvmpipe, run in turn round after round so a drifting
# machine hits both alike. Prints each figure's median over the rounds and the ratio:
#   CPU per frame at 1k and 10k tiny sprites (lower is better): the process's (every thread, the
#   GL driver's rasteriser threads included) and the main thread's (the game's work and the GL
#   calls with what the driver does inside them);
#   the most sprites at 60 fps, tiny sprites (vertex-bound) and 32-pixel ones (fill-bound).
# LOVE runs twice: as it comes, and under the allocator setting the engine's renderer makes for
# itself (glibc's M_TRIM_THRESHOLD at 32 MiB, given to LOVE as the glibc.malloc.trim_threshold tunable), so
# the lead that setting alone gives shows apart from the rest.
# Usage: bench/bunnymark/run.sh [ROUNDS]   after cmake --build --preset bench
#        BENCH_CORES=0,1 pins every run to those cores (taskset)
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

pin=()
[ -n "${BENCH_CORES:-}" ] && pin=(taskset -c "$BENCH_CORES")

# One run in a window of its own, recording "<case>/<field> <who> <value>" for each field asked.
run() {
  local case=$1 who=$2 fields=$3; shift 3
  local line x=(xvfb-run -a -s "-screen 0 1024x1280x24")
  case "$who" in
    engine) line=$("${x[@]}" "${pin[@]}" "$ours" "$@" 2>/dev/null | tail -1) ;;
    love) line=$("${x[@]}" "${pin[@]}" love bench/bunnymark/love "$@" 2>/dev/null | tail -1) ;;
    love-trim)
      line=$("${x[@]}" env GLIBC_TUNABLES=glibc.malloc.trim_threshold=$((32 << 20)) "${pin[@]}" \
             love bench/bunnymark/love \
             "$@" 2>/dev/null | tail -1) ;;
  esac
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
    if ((round % 2)); then order=(engine love love-trim); else order=(love-trim love engine); fi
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
print("%-28s %10s %10s %10s %12s %12s" % ("figure (median)", "engine", "LOVE", "LOVE trim",
                                           "engine/LOVE", "engine/trim"))
for case, by in rows.items():
    e, l, t = (statistics.median(by[w]) for w in ("engine", "love", "love-trim"))
    ratio = lambda a, b: a / b if b else float("nan")
    print("%-28s %10.3f %10.3f %10.3f %12.2f %12.2f" % (case, e, l, t, ratio(e, l), ratio(e, t)))
print("(CPU figures: lower is better; the most sprites at 60 fps: higher is better)")
PY
