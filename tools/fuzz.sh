#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer) and runs each for a bounded time:
# tools/fuzz.sh [seconds per fuzzer, default 60]. The save loader's fuzzer reads fuzz/corpus and
# fuzz/regressions, the recording reader's fuzz/recordings/corpus and fuzz/recordings/regressions.
# Every crashing input is copied into its regressions folder, where the normal tests replay it,
# and makes the run fail. JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build/fuzz
jobs=${JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUNVARRA_FUZZ=ON -DDUNVARRA_TESTS=OFF -DDUNVARRA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target saves_fuzzer recording_fuzzer -j "$jobs"

status=0
# fuzz NAME SEEDS REGRESSIONS: new inputs go to a scratch corpus; the kept ones are only read.
fuzz() {
  local name=$1 seeds=$2 regressions=$3
  local work="$build/corpus-$name" artifacts="$build/artifacts-$name"
  mkdir -p "$work" "$artifacts"
  rm -f "$artifacts"/*
  echo "fuzz: $name for $seconds s"
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work" "$seeds" "$regressions" || status=$?
  for artifact in "$artifacts"/*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "$regressions/"
    echo "fuzz: kept $(basename "$artifact") in $regressions/; commit it with the fix" >&2
    status=1
  done
}
fuzz saves_fuzzer fuzz/corpus fuzz/regressions
fuzz recording_fuzzer fuzz/recordings/corpus fuzz/recordings/regressions
exit "$status"
