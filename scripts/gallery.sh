#!/usr/bin/env bash
# Remakes the README's gallery in docs/gallery/: builds the game and its pictures, plays the
# gallery script (and the spa's whole treatment, for the spa before and after) on the headless
# host at 768 x 1024, and shrinks every shot to 256 pixels wide.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target belvia belvia_assets

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
play() {
  (cd "$shots" && "$root/build/release/platform/desktop/belvia" --headless --script "$root/$1" \
     --frame 768x1024 --seed 3 --assets "$root/build/release/game-assets" --writable "$shots" >/dev/null)
}
play tools/gallery/gallery.txt
play tools/scripts/spa.txt
mv "$shots/spa-00-dirty.png" "$shots/spa-before.png"
mv "$shots/spa-07-clean.png" "$shots/spa-after.png"
/usr/bin/python3 tools/gallery/downscale.py 256 "$shots" docs/gallery \
  title.png chooser.png spa-before.png spa-after.png makeup.png panel.png dressup.png
echo "gallery: docs/gallery/ written"
