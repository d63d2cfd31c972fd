#!/usr/bin/env bash
# Fails with the list of tracked C++ files that clang-format (with the repo's .clang-format)
# would change. Fix one with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-clang-format}
command -v "$FORMAT" >/dev/null || { echo "check-format: $FORMAT not found" >&2; exit 2; }
# Each file prints its own name when its formatted text differs; run on every core.
unclean=$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 -P "$(nproc)" -n 20 sh -c \
    'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$FORMAT" |
  sort)
if [ -n "$unclean" ]; then
  echo "check-format: not formatted with .clang-format (run clang-format -i on them):"
  echo "$unclean" | sed 's/^/  /'
  exit 1
fi
echo "check-format: $(git ls-files '*.cpp' '*.h' | wc -l) files clean"
