#!/usr/bin/env bash
# Builds and runs every test: layer and format checks, the suites (optimised and under ASan +
# UBSan) with the asset check, the Android app's manifest and Java (no SDK needed), and the web
# build in headless Chromium and in Firefox. Each stage's output goes to build/test-logs/; the
# command ends with one table of the stages and the totals, shows the failures of a stage that
# failed, and exits non-zero when any stage failed.
# BELVIA_JOBS caps how many jobs build and test at once (the machine's cores by default).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test || exit 1
scripts/deps.sh web || exit 1
export MESA_SHADER_CACHE_DISABLE=true
jobs=${BELVIA_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs  # the web build too
source scripts/test_stages.sh

sanitized() {
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" "$@"
}

stage checks "layer rules, formatting" checks tools/check_layers.sh tools/check_format.sh
stage release "optimised build, every suite" ctest_suites release
# After the release build, whose asset build draws the launcher icon the manifest names.
stage android "manifest linked by aapt, Java vs stand-ins" checks \
  "python3 tests/platform/android/link_manifest.py build/release/app-icons" \
  tests/platform/android/compile_java.sh
stage sanitize "ASan + UBSan build, every suite" sanitized ctest_suites sanitize
stage web "web build in Chromium and Firefox" counted_checks 'ok  ' 'FAIL ' scripts/web.sh test
finish
