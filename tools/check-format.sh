#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it. The files are the ones git
# tracks, so the check needs a git checkout; elsewhere it fails rather than pass on no files.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format: $(pwd) is not a git checkout, so there is no list of the project's files to check" >&2
  exit 1
fi
files=$(git ls-files '*.h' '*.cpp' | grep -E '^(src|tests|bench|tools|fuzz)/' || true)
if [ -z "$files" ]; then
  echo "format: git lists no C++ files under src, tests, bench, tools or fuzz" >&2
  exit 1
fi
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "format: ok"
