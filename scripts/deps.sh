#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
# Usage: scripts/deps.sh build|test|run|web
set -euo pipefail

build=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
       libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 libsdl2-dev libsdl2-mixer-dev
       default-jdk-headless python3 python3-cairo librsvg2-bin sox libsox-fmt-mp3 lame espeak-ng)
test_extra=(xvfb xauth xdotool clang-format)
web_extra=(emscripten chromium)

want=("${build[@]}")
case "${1:-build}" in
  test) want+=("${test_extra[@]}") ;;
  web) want+=("${web_extra[@]}") ;;
  run|build) ;;
  *) echo "deps.sh: unknown task '$1'" >&2; exit 2 ;;
esac

missing=()
# Node.js and npm may come from elsewhere than Debian (a newer Node is common): the commands count.
if [ "${1:-build}" = web ]; then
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
