#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program under Wine. Its report never reaches the console
# there, so it is written to a file and printed once the program has ended,
# with the exit code: a failure under Wine then tells what failed.
# A program that ended before writing any report never ran a test: seen once
# in CI, in 0.01 s, with nothing printed. It is told and started once more;
# a program that cannot start at all still fails.
# Usage: under_emulator.sh EMULATOR PROGRAM REPORT
set -u
emulator=$1 program=$2 report=$3
for attempt in 1 2; do
    rm -f "$report"
    "$emulator" "$program" -o "$report,txt"
    status=$?
    [ -s "$report" ] && break
    echo "Attempt $attempt: the program ended with exit code $status before its first test."
done
[ -s "$report" ] || exit 1
cat "$report"
echo "Exit code: $status"
exit "$status"
