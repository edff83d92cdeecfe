#!/usr/bin/env bash
# Builds and runs every test: layer check, the suites (optimised and under ASan + UBSan), assets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/deps.sh web
export MESA_SHADER_CACHE_DISABLE=true
jobs=${BELVIA_JOBS:-$(nproc)}  # BELVIA_JOBS shares a busy machine

echo "== layer rules and formatting"
tools/check_layers.sh
tools/check_format.sh

echo "== release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== sanitizer build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --preset sanitize -j "$jobs"

echo "== web build in headless Chromium"
scripts/web.sh test
