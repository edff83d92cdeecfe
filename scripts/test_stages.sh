# The test command's stages and its closing table; sourced by scripts/test.sh.
#
# A stage is one call:  stage NAME "what it runs" COMMAND [ARGS...]
# COMMAND runs with its output in build/test-logs/NAME.log. It may write its counts, "PASSED
# FAILED SKIPPED", into the file named by $STAGE_COUNTS, and the output worth showing when it
# fails into $STAGE_FAILURES; a command that writes no counts counts as one check, passed when it
# exits 0. A stage that exits non-zero has failed, whatever its counts say. After the last stage,
# `finish` prints the table and the totals and returns non-zero when any stage failed.
#
# Helpers for the usual kinds of stage: `checks CMD...` (each command one check), `ctest_suites
# PRESET` (configure, build and run a CMake preset's tests) and `counted_checks PATTERN_OK
# PATTERN_FAIL CMD...` (a command that prints one line per check).

logs="$PWD/build/test-logs"
mkdir -p "$logs"
stage_rows=()
stage_failed=0

# Seconds as "1m05s" or "42s".
stage_time() {
  local s=$1
  if [ "$s" -ge 60 ]; then printf '%dm%02ds' $((s / 60)) $((s % 60)); else printf '%ds' "$s"; fi
}

stage() {
  local name=$1 what=$2
  shift 2
  local log="$logs/$name.log"
  export STAGE_COUNTS="$logs/$name.counts" STAGE_FAILURES="$logs/$name.failures"
  rm -f "$STAGE_COUNTS" "$STAGE_FAILURES"
  echo "== $name: $what"
  local start=$SECONDS status=0
  "$@" >"$log" 2>&1 || status=$?
  local seconds=$((SECONDS - start)) passed=0 failed=0 skipped=0
  if [ -s "$STAGE_COUNTS" ]; then
    read -r passed failed skipped <"$STAGE_COUNTS"
  elif [ "$status" -eq 0 ]; then
    passed=1
  fi
  # A failure before any check could count itself (a build error, a crash) is one failed check.
  [ "$status" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1
  stage_rows+=("$name|$what|$passed|$failed|$skipped|$seconds")
  if [ "$status" -eq 0 ]; then
    echo "   ok: $passed passed$([ "$skipped" -gt 0 ] && echo ", $skipped skipped") in $(stage_time "$seconds")"
  else
    stage_failed=1
    echo "   FAILED: $failed failed, $passed passed in $(stage_time "$seconds"); the whole log: $log"
    # The failures' own output, else the end of the log; with a newline at the end either way.
    if [ -s "$STAGE_FAILURES" ]; then
      sed -e '$a\' "$STAGE_FAILURES"
    else
      tail -n 60 "$log" | sed -e '$a\'
    fi
    echo "   (end of $name's failures)"
  fi
  unset STAGE_COUNTS STAGE_FAILURES
}

finish() {
  local row name what passed failed skipped seconds
  local total_passed=0 total_failed=0 total_skipped=0 total_seconds=0
  echo
  printf '%-10s %-44s %7s %7s %8s %8s\n' stage "what ran" passed failed skipped seconds
  for row in "${stage_rows[@]}"; do
    IFS='|' read -r name what passed failed skipped seconds <<<"$row"
    printf '%-10s %-44s %7d %7d %8d %8d\n' "$name" "$what" "$passed" "$failed" "$skipped" "$seconds"
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    total_skipped=$((total_skipped + skipped))
    total_seconds=$((total_seconds + seconds))
  done
  printf '%-10s %-44s %7d %7d %8d %8d\n' total "" "$total_passed" "$total_failed" \
    "$total_skipped" "$total_seconds"
  local last="$total_passed passed, $total_failed failed"
  [ "$total_skipped" -gt 0 ] && last+=", $total_skipped skipped"
  echo "$last"
  return "$stage_failed"
}

# Each command is one check; every one runs, and the stage fails when any did.
checks() {
  local passed=0 failed=0 cmd out
  : >"$STAGE_FAILURES"
  for cmd in "$@"; do
    if out=$($cmd 2>&1); then
      passed=$((passed + 1))
      echo "$out"
    else
      failed=$((failed + 1))
      echo "$out"
      printf -- '--- %s failed:\n%s\n' "$cmd" "$out" >>"$STAGE_FAILURES"
    fi
  done
  echo "$passed $failed 0" >"$STAGE_COUNTS"
  [ "$failed" -eq 0 ]
}

# Configures and builds a CMake preset and runs its tests; the counts and the failing tests'
# output come from ctest's JUnit report.
ctest_suites() {
  local preset=$1 report="$logs/$1.junit.xml"
  rm -f "$report"
  cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs" || return 1
  local status=0
  ctest --preset "$preset" -j "$jobs" --output-junit "$report" || status=$?
  [ -s "$report" ] || return 1
  python3 scripts/junit_counts.py "$report" "$STAGE_COUNTS" "$STAGE_FAILURES" || return 1
  return "$status"
}

# A command that prints a line per check: lines starting with PATTERN_OK passed, with
# PATTERN_FAIL failed (those lines are what its failures show).
counted_checks() {
  local ok=$1 fail=$2
  shift 2
  local status=0 out="$STAGE_COUNTS.out"
  "$@" | tee "$out" || status=$?
  grep -E "^$fail" "$out" >"$STAGE_FAILURES"
  echo "$(grep -c -E "^$ok" "$out") $(grep -c -E "^$fail" "$out") 0" >"$STAGE_COUNTS"
  rm -f "$out"
  return "$status"
}
