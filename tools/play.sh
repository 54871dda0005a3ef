#!/usr/bin/env bash
# Installs what is missing, builds the release build and plays the game in a window. Extra
# arguments go to the game (see `dunvarra --help`). Without a display the game says so and exits
# with an error; pass --headless to play without a window, or set SDL_VIDEODRIVER=offscreen to
# draw without a display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/src/dunvarra "$@"
