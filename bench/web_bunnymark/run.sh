#!/usr/bin/env bash
# The web bunnymark: builds the engine's bunnymark for the web (in the web build's folder, as
# scripts/web.sh configures it), installs PixiJS (pinned in package.json and its lock), and runs
# both pages side by side in headless Chromium (run.mjs), printing ms per frame at 1k, 5k, 10k
# and 20k bunnies of 2 and 32 pixels and PixiJS's time over the engine's.
# Usage: bench/web_bunnymark/run.sh [--rounds N] [--sizes 2,32] [--counts A,B,..] [--seconds S]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(scripts/web.sh build 2>&1) || { echo "$out" >&2; exit 1; }
export NODE_PATH=/usr/share/nodejs  # Debian's emcc finds its node modules there
cmake --build build/web --target belvia_web_bunnymark >/dev/null
(cd bench/web_bunnymark && { [ -d node_modules/pixi.js ] || npm ci --no-audit --no-fund --silent; })
(cd tests/web && { [ -d node_modules/playwright-core ] || npm install --no-audit --no-fund --silent; })
exec node bench/web_bunnymark/run.mjs build/web/web-bunnymark "$@"
