#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
# Usage: scripts/deps.sh run|build|test|web|web-test|bench
#   run       playing: the compiler, SDL2, Mesa's GLES2 and the tools that draw and make the
#             assets
#   build     run, plus what the suites, the benchmarks and the JVM test of the Android glue
#             build on
#   test      build, plus the window tests' X server, the format check and the Android manifest's
#             linker (aapt, with the framework's resources)
#   web       build, plus Emscripten and Chromium (and Node.js with npm)
#   web-test  web, plus Firefox ESR and the X server it plays in for the browser test
#   bench     test, plus LOVE (the peer the desktop benches measure against)
set -euo pipefail

play=(cmake ninja-build g++ pkg-config libstb-dev libegl-dev libgles-dev libgl1-mesa-dri
      libegl-mesa0 libsdl2-dev libsdl2-mixer-dev python3 python3-cairo sox lame espeak-ng)
build_extra=(libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless librsvg2-bin
             libsox-fmt-mp3)
test_extra=(xvfb xauth xdotool clang-format aapt android-framework-res)
web_extra=(emscripten chromium pngquant)
web_test_extra=(firefox-esr xvfb xauth)

want=("${play[@]}")
case "${1:-build}" in
  run) ;;
  build) want+=("${build_extra[@]}") ;;
  test) want+=("${build_extra[@]}" "${test_extra[@]}") ;;
  web) want+=("${build_extra[@]}" "${web_extra[@]}") ;;
  web-test) want+=("${build_extra[@]}" "${web_extra[@]}" "${web_test_extra[@]}") ;;
  bench) want+=("${build_extra[@]}" "${test_extra[@]}" love) ;;
  *) echo "deps.sh: unknown task '$1'" >&2; exit 2 ;;
esac

missing=()
# Node.js and npm may come from elsewhere than Debian (a newer Node is common): the commands count.
if [ "${1:-build}" = web ] || [ "${1:-build}" = web-test ]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
