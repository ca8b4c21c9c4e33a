#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own voice beside a screen reader, on a desktop of this
# test's own whose accessibility bus is on (IsEnabled) from the start, as a
# magnifier or an on-screen keyboard turns it on: the test program then
# starts its own speech daemon, and Orca, speaking to this desktop's.
# Usage: screen_reader_voice_test.sh TEST_PROGRAM [KEEP_FOLDER]
set -uo pipefail
program=$1
skip() { echo "SKIP: $*"; exit 77; }
for tool in orca script; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
keep=${2:-}
. "$(dirname "$0")/private_desktop.sh"

dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || skip "the accessibility bus stays off"
# Orca's speech server; the program's is the test's own.
export NUMERILO_ORCA_SPEECH=$SPEECHD_ADDRESS
unset SPEECHD_ADDRESS
mkdir -p "$T/test"
HOME=$T/test QT_QPA_PLATFORM=xcb "$program" &
pids+=($!)
wait $!
