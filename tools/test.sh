#!/usr/bin/env bash
# Installs what is missing, checks the layers' include rules, builds the release and the sanitizer
# builds, and runs every test in both, the game's own table check, then the format check and a
# headless smoke run. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

# Seconds, and no build needed: a wrong include fails before anything compiles.
python3 tools/check-layers.py

# JOBS caps the parallel jobs of the builds, the tests and the fuzzer (default: every core).
jobs=${JOBS:-$(nproc)}

for preset in release debug; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

for preset in release debug; do
  echo "== tests: $preset"
  ctest --preset "$preset" -j "$jobs"
done

echo "== table check"
./build/release/src/dunvarra --check-tables

bash tools/check-format.sh

echo "== shipped tables"
python3 tools/tables/generate_tables.py --check

echo "== fuzzing the save loader and the recording reader (bounded)"
JOBS=$jobs bash tools/fuzz.sh "${FUZZ_SECONDS:-30}"

echo "== headless smoke run"
report=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/debug/src/dunvarra --headless --frames 300 --seed 1 \
  --data-dir "$(mktemp -d)" | tail -n 1)
echo "$report"
case "$report" in
  *'"frames":300'*'"activeScene":"Battle"'*) ;;
  *) echo "smoke run: unexpected report" >&2; exit 1 ;;
esac
