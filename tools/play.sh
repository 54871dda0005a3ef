#!/usr/bin/env bash
# Installs what is missing, builds the release build and plays the game. Extra arguments go to
# the game (see `dunvarra --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
# The window backend is not in this build yet, so the game plays headless.
exec ./build/release/src/dunvarra --headless "$@"
