#!/usr/bin/env bash
# Builds the section-loader fuzzer (clang, libFuzzer, AddressSanitizer) and runs it for a bounded
# time: tools/fuzz.sh [seconds, default 60]. Every crashing input is copied into fuzz/regressions/,
# where the normal tests replay it, and makes the run fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build/fuzz
jobs=${JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUNVARRA_FUZZ=ON -DDUNVARRA_TESTS=OFF -DDUNVARRA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target saves_fuzzer -j "$jobs"

# New inputs go to a scratch corpus; the seeds and the kept regressions are only read.
work="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$work" "$artifacts"
rm -f "$artifacts"/*

status=0
"$build/fuzz/saves_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$work" fuzz/corpus fuzz/regressions || status=$?

for artifact in "$artifacts"/*; do
  [ -e "$artifact" ] || continue
  cp "$artifact" fuzz/regressions/
  echo "fuzz: kept $(basename "$artifact") in fuzz/regressions/; commit it with the fix" >&2
  status=1
done
exit "$status"
