#!/usr/bin/env bash
# Installs what is missing, builds the game alone (the tests and benchmarks are tools/test.sh's)
# and plays it in a window. Extra arguments go to the game (see `dunvarra --help`). JOBS caps the
# build's parallel jobs (default: every core). Without a display the game says so and exits with
# an error; pass --headless to play without a window, or set SDL_VIDEODRIVER=offscreen to draw
# without a display. What the script does goes to stderr; stdout is the game's.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
say() { echo "play: $*" >&2; }

say "checking the Debian packages the build needs (tools/setup.sh)"
bash tools/setup.sh
say "configuring the release build in build/release"
cmake --preset release >/dev/null
say "building the game with $jobs jobs (the first build takes minutes; later ones only what changed)"
cmake --build --preset release -j "$jobs" --target dunvarra
say "starting build/release/src/dunvarra $*"
exec ./build/release/src/dunvarra "$@"
