#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a school's IT deploys it: installed with
# /S into Program Files with the help text, a Start menu entry and an
# uninstaller that is registered; updated while Numerilo runs (refused with
# exit code 2, the installed files intact) and once it is closed (the class's
# settings kept); then removed with /S, refused too while Numerilo runs.
# Run by scripts/windows.sh, with WINEPREFIX set, its Wine server running and
# DISPLAY on its private X server.
# Usage: windows_installer.sh SETUP.EXE
set -uo pipefail
setup=$1
folder="$WINEPREFIX/drive_c/Program Files/Numerilo"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Numerilo/Numerilo.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\numerilo'
settings='HKCU\Software\Numerilo\Numerilo'
failed=0
passed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { if "$@"; then passed=$((passed + 1)); else fail "${message:-$*}"; fi; }
program=
stop_program() {
    [ -n "$program" ] || return 0
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    program=
}
trap stop_program EXIT
. "$(dirname "$0")/find_window.sh"

# Wine returns once the installer has ended.
wine "$setup" /S
check test "$?" -eq 0
for file in Numerilo.exe Numerilo.txt Uninstall.exe; do
    message="no $file in Program Files\\Numerilo" check test -f "$folder/$file"
done
message="no Start menu entry" check test -f "$menu"
registered() { wine reg query "$key" 2>/dev/null | grep -q 'DisplayName.*Numerilo'; }
message="no uninstaller registered" check registered
wine reg add "$settings" /v colonnePas /t REG_SZ /d 3 /f >/dev/null 2>&1

# Numerilo open, as a teacher leaves it: the installer and the uninstaller
# wait for it, then give up and change nothing.
wine "$folder/Numerilo.exe" &
program=$!
shown() { find_window 30 --name 'Numerilo \(Compteur\)' >/dev/null; }
message="Numerilo did not start" check shown
before=$(stat -c %Y "$folder/Numerilo.exe")
wine "$setup" /S
message="the installer did not refuse while Numerilo runs" check test "$?" -eq 2
# In place (_?=), so that its exit code is its own and not its copy's. Wine
# quotes an argument with a space, and NSIS reads _?= only unquoted: the
# folder's short name has none.
wine "$folder/Uninstall.exe" /S '_?=C:\PROGRA~1\Numerilo'
message="the uninstaller did not refuse while Numerilo runs" check test "$?" -eq 2
message="files changed while Numerilo runs" check test "$(stat -c %Y "$folder/Numerilo.exe")" = "$before"
message="uninstaller gone while Numerilo runs" check test -f "$folder/Uninstall.exe"

# Closed, the update goes through and the settings stay.
stop_program
wine "$setup" /S
message="the update failed once Numerilo was closed" check test "$?" -eq 0
kept() { wine reg query "$settings" /v colonnePas 2>/dev/null | grep -q 'colonnePas.*3'; }
message="settings lost by the update" check kept

wine "$folder/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there to delete its
# folder, so Wine returns before it has done: wait for it.
for _ in $(seq 200); do [ -e "$folder/Numerilo.exe" ] || [ -e "$menu" ] || break; sleep 0.1; done
message="Numerilo.exe left after uninstalling" check test ! -e "$folder/Numerilo.exe"
message="Start menu entry left after uninstalling" check test ! -e "$menu"
message="settings removed by the uninstaller" check kept

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
