#!/usr/bin/env bash
# Runs the benchmarks whose figure is a ratio of two rows (the table load against a bare walk of
# the same bytes, the digit helper against the full decimal conversion), with the rows of each
# pair interleaved at random over several repetitions: this machine's speed drifts between
# minutes, and two rows measured one after the other would carry that drift into their ratio.
# Prints the median of each row and the ratios of the medians.
#
#   tools/bench.sh [repetitions]     (default 6; build/release must be built)
#   BENCH_INTERLEAVE=false tools/bench.sh   runs each row's repetitions back to back instead
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-6}"
bench="${BENCH_DIR:-build/release/bench}"

run() {
    "$bench/$1" --benchmark_filter="$2" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving="${BENCH_INTERLEAVE:-true}" --benchmark_report_aggregates_only=true \
        --benchmark_color=false 2>/dev/null | grep '_median '
}

# Console rows: name_median real-time unit cpu-time unit iterations counters...
medians=$({
    run StaticsBench 'BM_(LoadTables|BareOnDemandWalk|LoadShippedTables|BareOnDemandWalkShippedTables)$'
    run NumbersBench 'BM_(ToDigitString|GmpFullConversion)/'
} | sort -k1,1V)

echo "$medians" | awk '
    { name = $1; sub(/_median$/, "", name); time[name] = $4; unit[name] = $5; order[++n] = name }
    END {
        scale["ns"] = 1; scale["us"] = 1e3; scale["ms"] = 1e6; scale["s"] = 1e9
        for (i = 1; i <= n; ++i) printf "%-44s %10.1f %s (cpu, median)\n", order[i], time[order[i]], unit[order[i]]
        print ""
        ratio("BM_LoadTables", "BM_BareOnDemandWalk")
        ratio("BM_LoadShippedTables", "BM_BareOnDemandWalkShippedTables")
        for (i = 1; i <= n; ++i) {
            if (order[i] !~ /^BM_ToDigitString\//) continue
            digits = order[i]; sub(/^BM_ToDigitString\//, "", digits)
            ratio(order[i], "BM_GmpFullConversion/" digits)
        }
    }
    function ratio(a, b) {
        if ((a in time) && (b in time) && time[b] > 0)
            printf "%-44s %6.2fx %s\n", a, time[a] * scale[unit[a]] / (time[b] * scale[unit[b]]), b
    }'
