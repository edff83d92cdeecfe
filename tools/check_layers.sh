#!/usr/bin/env bash
# The layer rules, checked on every C++ file of the tree:
#   1. platform headers (SDL, GL, EGL, JNI, Emscripten, Android) only in platform/ and the GLES2
#      renderer: the game and the engine core see only standard C++ and engine/;
#   2. a folder includes only the folders it sits on (the allow-list below): the game's libraries
#      link one way, shared -> screens -> wardrobe -> spa, makeup, dressup -> app, all over the
#      engine, and the hosts over everything.
set -euo pipefail
set -f  # the rules hold "*", which must stay a word
cd "$(dirname "$0")/.."

# Folder -> the folders its files may include besides their own. The longest matching folder
# rules a file; "*" allows everything. Engine concerns lean on one another where the stage runs a
# node's actions, timers and listeners and routes touches to buttons and scroll views.
declare -A may=(
  [engine/base]=""
  [engine/math]=""
  [engine/audio]="engine/base"
  [engine/host]="engine/base"
  [engine/pictures]="engine/base"
  [engine/render]="engine/base engine/math engine/pictures"
  [engine/actions]="engine/base engine/math engine/node"
  [engine/node]="engine/base engine/math engine/pictures engine/render"
  [engine/particles]="engine/base engine/math engine/node engine/pictures engine/render"
  [engine/ui]="engine/actions engine/base engine/math engine/node engine/pictures engine/render engine/stage"
  [engine/stage]="engine/actions engine/audio engine/base engine/host engine/math engine/node engine/pictures engine/render engine/ui"
  [engine/app]="engine/actions engine/audio engine/base engine/host engine/math engine/node engine/pictures engine/render engine/stage"
  [engine/render/gles2]="engine/base engine/math engine/pictures engine/render"
  [shared]="engine"
  [screens]="engine shared"
  [wardrobe]="engine shared screens"
  [spa]="engine shared screens"
  [makeup]="engine shared screens wardrobe"
  [dressup]="engine shared screens wardrobe"
  [app]="engine shared screens wardrobe spa makeup dressup"
  [platform/headless]="engine engine/render/gles2 shared screens wardrobe spa makeup dressup app"
  [platform/desktop]="engine engine/render/gles2 shared screens wardrobe spa makeup dressup app platform/headless"
  [platform/web]="engine engine/render/gles2 shared screens wardrobe spa makeup dressup app"
  [platform/android]="engine engine/render/gles2 shared screens wardrobe spa makeup dressup app"
  [tests]="*"
  [bench]="*"
  [fuzz]="*"
)

# The rule for a folder: the longest rule that is the folder or one of its parents.
rule_for() {
  local dir=$1
  while [ -n "$dir" ] && [ "$dir" != . ]; do
    if [ -n "${may[$dir]+set}" ]; then
      echo "$dir"
      return
    fi
    dir=$(dirname "$dir")
  done
}

# Whether `target` (an included file's folder) lies in `base` (a rule entry) or below it, but not
# in the GLES2 renderer unless asked for by name: only hosts and the renderer itself see GL.
inside() {
  local target=$1 base=$2
  [ "$base" = "*" ] && return 0
  [ "$target" = "$base" ] || [[ "$target" == "$base"/* ]] || return 1
  if [[ "$target" == engine/render/gles2* ]] && [[ "$base" != engine/render/gles2* ]]; then
    [ "$base" = engine ] && return 1
  fi
  return 0
}

platform_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|GLES[0-9]*/[^>"]*|EGL/[^>"]*|KHR/[^>"]*|GL/[^>"]*|jni\.h|emscripten[^>"]*|android/[^>"]*)[>"]'
problems=()
declare -A rule_cache=()
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.c' \
                       | grep -v -E '(^|/)(build|node_modules)/')
# The rule of each file's folder (longest match), or a complaint when it has none.
declare -A rule_of=()
for file in "${files[@]}"; do
  dir=${file%/*}; [ "$dir" = "$file" ] && dir=.
  if [ -z "${rule_cache[$dir]+set}" ]; then rule_cache[$dir]=$(rule_for "$dir"); fi
  rule_of[$file]=${rule_cache[$dir]}
  [ -n "${rule_of[$file]}" ] ||
    problems+=("$file: its folder has no layer rule (add one to tools/check_layers.sh)")
done

# 1. Platform headers.
while IFS= read -r hit; do
  file=${hit%%:*}
  case "$file" in
    platform/* | engine/render/gles2/* | tests/platform/* | tests/render/* | bench/* | fuzz/*) ;;
    *) problems+=("${hit%:*}: platform header outside platform/ and engine/render/gles2/") ;;
  esac
done < <(grep -n -H -E "$platform_pattern" "${files[@]}" || true)

# 2. Includes of our own files against the allow-list.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  number=${rest%%:*}
  [[ "$rest" =~ \"([^\"]+)\" ]] || continue
  included=${BASH_REMATCH[1]}
  [[ "$included" == */* ]] || continue  # a file beside this one
  [ -e "$included" ] || continue         # not one of ours (a system header in quotes)
  rule=${rule_of[$file]-}
  [ -n "$rule" ] || continue
  target=${included%/*}
  ok=0
  for base in "$rule" ${may[$rule]}; do
    if inside "$target" "$base"; then
      ok=1
      break
    fi
  done
  if [ "$ok" = 0 ]; then
    problems+=("$file:$number includes $included, but $rule/ may include only: $rule ${may[$rule]:-(nothing else)}")
  fi
done < <(grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" || true)

if [ ${#problems[@]} -gt 0 ]; then
  echo "Layer rules broken:"
  printf '  %s\n' "${problems[@]}"
  exit 1
fi
echo "layer rules: ok"
