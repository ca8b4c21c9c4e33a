#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Numerilo for 64-bit Windows on Debian 12 and tests it under Wine:
# installs what is missing, builds a static Qt once into a cache outside the
# checkout, then leaves build-windows/Numerilo.exe and the installer
# build-windows/Numerilo-<version>-win64-setup.exe.
# Usage: windows.sh [build | test], both by default: CI builds beside the
# Linux tests and runs these tests in their turn.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
numerilo_install_missing "${numerilo_windows_packages[@]}"
. packaging/windows/qt.sh
what=${1:-all}

if [ "$what" != test ]; then
    qt=$(numerilo_qt_prefix)
    if [ ! -f "$qt/.complete" ]; then
        start=$(date +%s)
        # Debian's source index is set up as root; the sources are fetched and
        # built as whoever runs this.
        numerilo_as_root bash -c '. packaging/windows/qt.sh && numerilo_enable_deb_src'
        numerilo_build_qt "$qt"
        numerilo_step "static Qt built in $qt" "$start"
    fi

    start=$(date +%s)
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
        -DNUMERILO_GTEST_SOURCE=/usr/src/googletest -DNUMERILO_ALL_TESTS=ON
    numerilo_build cmake --build build-windows -j "$(nproc)"
    (cd build-windows && numerilo_build cpack -G NSIS >/dev/null)
    numerilo_step "program, tests and installer built" "$start"
    ls -l build-windows/Numerilo.exe build-windows/Numerilo-*-win64-setup.exe
fi
[ "$what" != build ] || exit 0

# The tests, as Windows programs, under Wine on a private X server.
start=$(date +%s)
export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
displayfile=$(mktemp)
cleanup() {
    wineserver -k 2>/dev/null || true
    [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
    rm -f "$displayfile"
}
trap cleanup EXIT
# A French keyboard and locale, as in the classroom; Wine reads the layout
# when it starts, and names the keys of é, è, ç and à only in a French locale.
if ! locale -a | grep -qx fr_FR.utf8; then
    numerilo_as_root sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
    numerilo_as_root locale-gen >/dev/null
fi
export LC_ALL=fr_FR.UTF-8
# Xvfb takes a display no one else uses and writes its number once it
# accepts clients. Without -noreset it resets when setxkbmap, its only
# client, leaves, and the layout is back to US before Wine reads it.
Xvfb -displayfd 5 -noreset -screen 0 1280x1024x24 -nolisten tcp 5>"$displayfile" &
pids+=($!)
for _ in $(seq 200); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$displayfile")
setxkbmap fr
setxkbmap -query | grep -qx 'layout: *fr' || { echo "The French layout did not hold" >&2; exit 1; }
openbox >/dev/null 2>&1 &
pids+=($!)
# One Wine server for every test: each start then takes a fraction of a second.
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p
wineboot -i >/dev/null 2>&1
# The user's folders in Wine's prefix are the prefix's own: Wine links
# Documents, Desktop and the others to the caller's home, where the tests'
# exports and kept answers would land among the user's real files.
for link in "$WINEPREFIX/drive_c/users/$(whoami)"/*; do
    [ ! -L "$link" ] || { rm "$link" && mkdir "$link"; }
done
# Wine ends the session's services and desktop when its last program ends,
# and starting them again made every window test that ran alone 20 s slower.
# An idle command prompt, reading a pipe held open here, keeps the session up
# until the tests are done; wineserver -k ends it with the rest.
session=$(mktemp -u)
mkfifo "$session"
wine cmd.exe <"$session" >/dev/null 2>&1 &
pids+=($!)
exec 7>"$session"
rm -f "$session"
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
bash tests/windows_console.sh build-windows
bash tests/windows_real_keys.sh build-windows/Numerilo.exe build-windows/real-keys
bash tests/windows_installer.sh build-windows/Numerilo-*-win64-setup.exe
numerilo_step "tests under Wine" "$start"
