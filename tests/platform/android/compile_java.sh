#!/usr/bin/env bash
# Compiles the Android app's Java classes (platform/android/java) with javac against the platform
# stand-ins (standins/: our own declarations of exactly the platform members the app calls, each
# marked with the API level it needs), as Java 8, what the app's build compiles to, with every
# warning an error. Then jdeps checks that the app's classes use nothing but the platform's
# packages, Java's and their own: not the stand-ins' model of a phone (com.belvia.standin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=$here/../../../platform/android/java
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mapfile -t sources < <(find "$app" "$here/standins" -name '*.java' | sort)
javac --release 8 -Xlint:all -Xlint:-options -Werror -d "$out" "${sources[@]}"
jdeps -verbose:class -cp "$out" "$out"/com/belvia/game/*.class |
  awk '$1 ~ /^com\.belvia\.game\./ && $2 == "->" {print $3}' | sort -u >"$out/uses"
foreign=$(grep -v -E '^(android|java|javax\.microedition\.khronos)\.|^com\.belvia\.game\.' \
  "$out/uses" || true)
if [ -n "$foreign" ]; then
  echo "compile_java: the app's classes use what a phone does not have:" >&2
  echo "$foreign" >&2
  exit 1
fi
echo "compiled ${#sources[@]} Java files; the app's classes use $(grep -c '^android\.' "$out/uses") platform classes and nothing foreign"
