#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a minimal window with the same controls:
# instructions under callgrind (repeatable whatever the machine is doing) and
# peak memory under /usr/bin/time, each process from its start to its first
# paint. Usage: bench/startup.sh [BUILD_FOLDER] (default: build).
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$@" >/dev/null 2>"$out/log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/log"
}
peak_kb() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}
median_peak() {
    for _ in 1 2 3 4 5; do peak_kb "$@"; done | sort -n | sed -n 3p
}

ours=$(instructions "$build/bench/startup_numerilo")
base=$(instructions "$build/bench/startup_baseline")
ours_kb=$(median_peak "$build/bench/startup_numerilo")
base_kb=$(median_peak "$build/bench/startup_baseline")
awk -v o="$ours" -v b="$base" -v om="$ours_kb" -v bm="$base_kb" 'BEGIN {
    printf "start-up instructions: %d, baseline %d, ratio %.3f (goal <= 1.0)\n", o, b, o / b
    printf "start-up peak memory: %d KiB, baseline %d KiB, ratio %.3f (goal <= 1.05)\n", om, bm, om / bm
}'
