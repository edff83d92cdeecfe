#!/usr/bin/env bash
# The layer rules, checked on every C++ file of the tree:
#   1. platform headers (SDL, GL, EGL, JNI, Emscripten, Android) only in platform/ and the GLES2
#      renderer: the game and the engine core see only standard C++ and engine/;
#   2. a folder includes only the folders it sits on (the allow-list below): the game's libraries
#      link one way, shared -> screens -> wardrobe -> spa, makeup, dressup -> app, all over the
#      engine, and the hosts over everything; the engine's folders, too, each over the ones below;
#   3. the allow-list itself has no two folders that may include each other.
set -euo pipefail
set -f  # the rules hold "*", which must stay a word
cd "$(dirname "$0")/.."

# Folder -> the folders its files may include besides their own. The longest matching folder
# rules a file; "*" allows everything. Inside the engine, as between the game's folders, every
# folder includes only folders below it, and no two folders may include each other (checked
# below): pictures under the renderer, the renderer under the nodes, the nodes under actions,
# particles and ui, all of them under the stage, the stage under the boot.
declare -A may=(
  [engine/base]=""
  [engine/math]=""
  [engine/audio]="engine/base"
  [engine/host]="engine/base"
  [engine/pictures]="engine/base"
  [engine/render]="engine/base engine/math engine/pictures"
  [engine/render/gles2]="engine/base engine/math engine/pictures engine/render"
  [engine/node]="engine/base engine/math engine/pictures engine/render"
  [engine/actions]="engine/base engine/math engine/node"
  [engine/particles]="engine/base engine/math engine/node engine/pictures engine/render"
  [engine/ui]="engine/actions engine/base engine/math engine/node engine/pictures engine/render"
  [engine/stage]="engine/audio engine/base engine/host engine/math engine/node engine/pictures engine/render"
  [engine/app]="engine/audio engine/base engine/host engine/math engine/node engine/pictures engine/render engine/stage"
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
    return 1
  fi
  return 0
}

problems=()

# 3. No mutual rules: of two folders, one sits below the other (rules that allow everything, the
# tests' and tools', are no layers and stay out of this).
allows() {
  local base
  for base in ${may[$1]}; do
    inside "$2" "$base" && return 0
  done
  return 1
}
for folder in "${!may[@]}"; do
  [ "${may[$folder]}" = "*" ] && continue
  for other in "${!may[@]}"; do
    [[ "$folder" < "$other" ]] && [ "${may[$other]}" != "*" ] || continue
    if allows "$folder" "$other" && allows "$other" "$folder"; then
      problems+=("$folder and $other may include each other: one must sit below the other")
    fi
  done
done

platform_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|GLES[0-9]*/[^>"]*|EGL/[^>"]*|KHR/[^>"]*|GL/[^>"]*|jni\.h|emscripten[^>"]*|android/[^>"]*)[>"]'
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
