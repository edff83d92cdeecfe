#!/usr/bin/env bash
# Fuzzes one target for a while:  fuzz/run_fuzzer.sh picture|particle|script|atlas [MINUTES] [JOBS]
#
# Builds the fuzz preset (clang, libFuzzer, ASan + UBSan) and runs the target for MINUTES (default
# 5) on JOBS processes (default 1). It starts from its corpus in fuzz/corpus/TARGET, the
# reproducers in tests/reproducers and the project's own assets or scripts; inputs that reach new
# code are added to fuzz/corpus/TARGET (minimise them with -merge=1 before committing), and a
# failing input is written to build/fuzz/findings/TARGET/ and reported. Needs Debian's clang.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
minutes=${2:-5}
jobs=${3:-1}
case "$target" in
  picture) seeds=(tests/reproducers/pictures build/release/game-assets) ;;
  particle) seeds=(tests/reproducers/particles build/release/game-assets) ;;
  script) seeds=(tests/reproducers/scripts tools/scripts tests/platform/headless/scripts) ;;
  atlas) seeds=(tests/reproducers/atlas) ;;
  *)
    echo "usage: fuzz/run_fuzzer.sh picture|particle|script|atlas [MINUTES] [JOBS]" >&2
    exit 2
    ;;
esac
if ! command -v clang++ >/dev/null; then
  echo "fuzz/run_fuzzer.sh needs clang: apt-get install -y --no-install-recommends clang" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "belvia_fuzz_$target"

root=$PWD
present=()
for seed in "${seeds[@]}"; do
  [ -e "$seed" ] && present+=("$root/$seed")
done
findings="$root/build/fuzz/findings/$target"
mkdir -p "fuzz/corpus/$target" "$findings"
options=(-max_total_time=$((minutes * 60)) -max_len=65536 -print_final_stats=1
  -artifact_prefix="$findings/")
[ -f "fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
# Several jobs log into files of their own (fuzz-N.log), kept beside the findings.
[ "$jobs" -gt 1 ] && options+=(-jobs="$jobs" -workers="$jobs")
cd "$findings"
exec "$root/build/fuzz/fuzz/belvia_fuzz_$target" "${options[@]}" "$root/fuzz/corpus/$target" \
  "${present[@]}"
