# What the desktop benches share, sourced from the repository's root: the present probe, a check
# that what they run is built, and running the rest of the script in an Xvfb server of its own
# with the packages it needs installed.
probe=$PWD/build/bench/bench/libbelvia_present_probe.so

# bench_needs NAME FILE...: stops, saying how to build it, at the first file missing.
bench_needs() {
  local name=$1 f
  shift
  for f in "$@"; do
    [ -e "$f" ] || { echo "$name: $f is not built (cmake --preset bench && cmake --build --preset bench)" >&2; exit 1; }
  done
}

# bench_in_xvfb SCRIPT ARGS...: runs the script again inside xvfb-run, once.
bench_in_xvfb() {
  if [ -z "${BELVIA_IN_XVFB:-}" ]; then
    scripts/deps.sh bench
    BELVIA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x1280x24" "$@"
  fi
}
