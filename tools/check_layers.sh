#!/usr/bin/env bash
# Fails when a platform header (SDL, GL, EGL, JNI, Emscripten) is included outside platform/ and the
# GLES2 renderer: the game and the engine core see only standard C++ and engine/.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|GLES[0-9]*/[^>"]*|EGL/[^>"]*|KHR/[^>"]*|GL/[^>"]*|jni\.h|emscripten[^>"]*|android/[^>"]*)[>"]'
hits=$(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.c' \
        | grep -v -E '^(platform/|engine/render/gles2/|tests/platform/|tests/render/)' \
        | xargs -r grep -n -E "$pattern" || true)
if [ -n "$hits" ]; then
  echo "Platform headers outside platform/ and engine/render/gles2/:"
  echo "$hits"
  exit 1
fi
echo "layer rules: ok"
