#!/usr/bin/env bash
# Builds the game and starts it in a desktop window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/platform/desktop/belvia --assets build/release/game-assets "$@"
