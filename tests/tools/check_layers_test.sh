#!/usr/bin/env bash
# The layer check fails on a wrong-way include, naming both files, and on rules that let two
# folders include each other, and passes a tree that keeps the rules. It runs on a small tree of
# its own, with the real script.
set -euo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/tools/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
git init -q
mkdir -p tools shared screens spa app engine/node engine/stage
cp "$script" tools/
echo '#pragma once' > shared/conventions.h
echo '#pragma once' > app/scene_table.h
echo '#pragma once' > engine/stage/director.h
echo '#pragma once' > engine/node/node.h
printf '#include "shared/conventions.h"\n#include "engine/stage/director.h"\n' > screens/title.cpp
printf '#include "engine/node/node.h"\n' > engine/stage/director.cpp
tools/check_layers.sh >/dev/null || { echo "a tree that keeps the rules was refused"; exit 1; }

# Inside the engine too: the node does not reach up to the stage.
printf '#include "engine/stage/director.h"\n' > engine/node/node.cpp
if out=$(tools/check_layers.sh); then
  echo "engine/node/ including engine/stage/ passed the check"
  exit 1
fi
grep -q 'engine/node/node.cpp:1 includes engine/stage/director.h' <<<"$out" || { echo "unclear message: $out"; exit 1; }
rm engine/node/node.cpp

printf '#include "shared/conventions.h"\n#include "app/scene_table.h"\n' > spa/spa.cpp
if out=$(tools/check_layers.sh); then
  echo "spa/ including app/ passed the check"
  exit 1
fi
grep -q 'spa/spa.cpp:2 includes app/scene_table.h' <<<"$out" || { echo "unclear message: $out"; exit 1; }
rm spa/spa.cpp

# A rule letting two folders include each other is refused, whatever the files do.
cp tools/check_layers.sh rules.sh
sed -i 's|^  \[engine/pictures\]=.*|  [engine/pictures]="engine/base engine/render"|' tools/check_layers.sh
if out=$(tools/check_layers.sh); then
  echo "a mutual rule passed the check"
  exit 1
fi
grep -q 'engine/pictures and engine/render may include each other' <<<"$out" ||
  { echo "unclear message: $out"; exit 1; }
mv rules.sh tools/check_layers.sh

printf '#include <SDL.h>\n' > shared/audio.cpp
if tools/check_layers.sh >/dev/null; then
  echo "a platform header in shared/ passed the check"
  exit 1
fi
echo "layer check: ok"
