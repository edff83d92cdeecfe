#!/usr/bin/env bash
# The web game: builds it (Emscripten) and serves it on 127.0.0.1, or runs its browser test
# (headless Chromium, and Firefox ESR in a virtual display).
# Usage: scripts/web.sh [serve [PORT] [--lan] | build | test]
#   --lan  listens on every network interface, for a phone on the same network (anyone on that
#          network can then load the game)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh web
export NODE_PATH=/usr/share/nodejs   # Debian's emcc finds its node modules there

# The pictures and sounds come from the native asset build.
cmake --preset release >/dev/null
cmake --build --preset release --target belvia_assets

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBELVIA_WEB_ASSETS="$root/build/release/game-assets" >/dev/null
cmake --build build/web --target belvia_site

case "${1:-serve}" in
  build) ;;
  serve)
    port=8080 host=127.0.0.1
    for arg in "${@:2}"; do
      case "$arg" in
        --lan) host=0.0.0.0 ;;
        *) port="$arg" ;;
      esac
    done
    # The address is announced once the server listens (it says so first), not before; the
    # server stays this script's process, so stopping the script stops it.
    listening() {
      local line said=false
      while IFS= read -r line; do
        case $line in
          "serving on "*)
            said=true
            if [ "$host" = 127.0.0.1 ]; then
              echo "Belvia: http://127.0.0.1:$port/"
            else
              echo "Belvia: on every interface, port $port: open http://ADDRESS:$port/ on the phone, ADDRESS"
              echo "        one of this machine's: $(hostname -I 2>/dev/null || echo '(see ip addr)')"
            fi
            ;;
          *) echo "$line" ;;
        esac
      done
      $said || echo "web.sh: the server could not listen on port $port (in use? try" \
        "scripts/web.sh serve OTHER_PORT)" >&2
    }
    exec node tests/web/serve.mjs build/web/site "$port" "$host" > >(listening)
    ;;
  test)
    scripts/deps.sh web-test
    # A second build of the site, deployed by the test while a page plays the first.
    cmake --build build/web --target belvia_site_next
    (cd tests/web && { [ -d node_modules/playwright-core ] && [ -d node_modules/puppeteer-core ] ||
                       npm ci --no-audit --no-fund --silent; })
    # Firefox plays in a window: without a display, a virtual one.
    run=()
    [ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1280x1280x24")
    "${run[@]}" node tests/web/web_test.mjs build/web/site build/web/site-next
    ;;
  *) echo "web.sh: unknown command '$1'" >&2; exit 2 ;;
esac
