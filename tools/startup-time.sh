#!/usr/bin/env bash
# Start-up time of a headless run: from the launch of the process to the end of its first battle
# frame (`--headless --scene 1 --frames 1`, which exits right after that frame), as wall time
# over several runs. Also times `--version`, which loads the program and its libraries and exits
# at once: the part of start-up that is the dynamic linker's. Prints median and fastest run.
#
#   tools/startup-time.sh [runs] [program]     (defaults: 21, build/release/src/dunvarra)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-21}"
program="${2:-build/release/src/dunvarra}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Median and fastest of `runs` launches of the command, in milliseconds.
measure() {
    local times=() start end
    "$@" >/dev/null 2>&1  # a first run fills the page cache
    for ((i = 0; i < runs; ++i)); do
        start=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        end=$EPOCHREALTIME
        times+=($((${end/./} - ${start/./})))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "median %6.1f ms   fastest %6.1f ms\n", t[int((NR + 1) / 2)] / 1000, t[1] / 1000 }'
}

echo "first battle frame: $(measure "$program" --headless --scene 1 --frames 1 --data-dir "$data")"
echo "load and exit:      $(measure "$program" --version)"
