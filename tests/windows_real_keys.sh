#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real keys on the French keyboard, into the Windows program under Wine: the
# digit row typed without Shift (& é " ' ( - è _ ç, then & à) must show the same
# digits as typed with Shift (1 to 9, then 1 0), and not the empty register. Run by scripts/windows.sh, with
# DISPLAY, WINEPREFIX and the French layout set; leaves its screenshots in OUT.
# Usage: windows_real_keys.sh NUMERILO.EXE OUT
set -uo pipefail
exe=$1
out=$2
mkdir -p "$out"
app=
cleanup() { [ -z "$app" ] || kill "$app" 2>/dev/null; }
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
. "$(dirname "$0")/find_window.sh"

# Takes a picture of the screen into $out/$1.png once two in a row agree:
# the program has drawn what it was given. Prints the picture's checksum.
settled() {
    local before= now
    for _ in $(seq 50); do
        import -window root "$out/$1.png"
        now=$(md5sum <"$out/$1.png")
        [ "$now" = "$before" ] && break
        before=$now
        sleep 0.2
    done
    echo "$now"
}

# Starts the program afresh, types `keys` into it and takes a picture of the
# screen. The first key must show on the screen and do the same twice as
# once: e, which starts an entry afresh.
typed() {
    local name=$1 first=$2
    shift 2
    wine "$exe" >/dev/null 2>&1 &
    app=$!
    local window
    window=$(find_window 60 --onlyvisible --name 'Numerilo \(Compteur\)') ||
        { echo "FAIL: the window did not show"; exit 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    # Keys sent as the window shows can be lost: on a loaded machine 6 runs
    # in 20 lost every key of one program. They wait until the window is
    # drawn and still; should the first key still be lost, it is sent again
    # until the picture shows that the program read it.
    local shown tries
    shown=$(settled "$name")
    for tries in $(seq 10); do
        xdotool key "$first"
        [ "$(settled "$name")" = "$shown" ] || break
    done
    [ "$tries" -eq 1 ] || echo "$name: '$first' sent $tries times before the program showed it"
    xdotool key --delay 100 "$@"
    settled "$name" >/dev/null
    kill "$app"
    wait "$app" 2>/dev/null
    app=
}

row=(ampersand eacute quotedbl apostrophe parenleft minus egrave underscore ccedilla)
typed empty e Return
typed unshifted e "${row[@]}" Return
typed shifted e "${row[@]/#/shift+}" Return
typed ten e ampersand agrave Return
typed shiftedTen e shift+ampersand shift+agrave Return

differ() { [ "$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1)" != 0 ]; }
failed=0
if differ unshifted shifted || differ ten shiftedTen; then
    echo "FAIL: the digit row without Shift did not type what it types with Shift (see $out)"
    failed=1
fi
if ! differ unshifted empty || ! differ ten empty; then
    echo "FAIL: the digit row without Shift typed nothing (see $out)"
    failed=1
fi
[ "$failed" -eq 1 ] || echo "French digit row under Wine: & é \" ' ( - è _ ç typed 123456789, & à typed 10"
echo "$((1 - failed)) passed, $failed failed"
exit "$failed"
