#!/usr/bin/env bash
# Fails when a C++, Java or JavaScript file is not formatted by the repository's .clang-format.
# Fix with: tools/check_format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp' '*.java' '*.js' '*.mjs' \
                       | grep -v -E '(^|/)(node_modules|build)/')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  echo "Files not formatted by .clang-format (run tools/check_format.sh --fix):"
  echo "$out" | grep -E '^[^ ].*: error:' | cut -d: -f1 | sort -u
  exit 1
fi
echo "format: ok"
