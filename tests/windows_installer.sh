#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a school's IT deploys it: installed with
# /S into Program Files with the help text, a Start menu entry and an
# uninstaller that is registered, then removed with /S. Run by
# scripts/windows.sh, with WINEPREFIX set and its Wine server running.
# Usage: windows_installer.sh SETUP.EXE
set -uo pipefail
setup=$1
folder="$WINEPREFIX/drive_c/Program Files/Numerilo"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Numerilo/Numerilo.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\numerilo'
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Wine returns once the installer has ended.
wine "$setup" /S
for file in Numerilo.exe Numerilo.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "no $file in Program Files\\Numerilo"
done
[ -f "$menu" ] || fail "no Start menu entry"
wine reg query "$key" 2>/dev/null | grep -q 'DisplayName.*Numerilo' || fail "no uninstaller registered"

wine "$folder/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there to delete its
# folder, so Wine returns before it has done: wait for it.
for _ in $(seq 200); do [ -e "$folder/Numerilo.exe" ] || [ -e "$menu" ] || break; sleep 0.1; done
[ ! -e "$folder/Numerilo.exe" ] || fail "Numerilo.exe left after uninstalling"
[ ! -e "$menu" ] || fail "Start menu entry left after uninstalling"

[ "$failed" -eq 1 ] || echo "Installer under Wine: installed and removed silently with /S"
echo "$((1 - failed)) passed, $failed failed"
exit "$failed"
