#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a school's IT deploys it: installed with
# /S into Program Files with the help text, a Start menu entry and an
# uninstaller that is registered; installed again with /D= into a folder of the
# school's choosing, which moves it there without running the old uninstaller;
# each folder given Program Files' permissions by icacls (a stand-in that
# records its command line: Wine neither keeps nor enforces them), nothing
# installed where that fails, icacls never run on a drive's root; updated
# while Numerilo runs (refused with exit code 2, the installed files intact;
# the program's mutex open to every account) and, silently, once it is closed
# (into the same folder, the class's settings kept); then removed with /S,
# refused too while Numerilo runs, leaving nothing of ours and the teacher's
# own file in the folder.
# Run by scripts/windows.sh, with WINEPREFIX set, its Wine server running and
# DISPLAY on its private X server.
# Usage: windows_installer.sh SETUP.EXE
set -uo pipefail
setup=$1
drive="$WINEPREFIX/drive_c"
default="$drive/Program Files/Numerilo"
# No space in the chosen folder: Wine quotes an argument with one, and NSIS
# reads /D= and _?= only unquoted.
chosen='C:\Ecole\Numerilo'
folder="$drive/Ecole/Numerilo"
mine="Mes nombres.txt"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Numerilo/Numerilo.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\numerilo'
settings='HKCU\Software\Numerilo\Numerilo'
# As CMakeLists.txt names it.
mutex='Global\NumeriloOuvert'
failed=0
passed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { if "$@"; then passed=$((passed + 1)); else fail "${message:-$*}"; fi; }
work=$(mktemp -d)
program=
icacls="$drive/windows/system32/icacls.exe"
stop_program() {
    [ -n "$program" ] || return 0
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    program=
}
cleanup() {
    stop_program
    [ ! -f "$work/icacls.exe" ] || cp "$work/icacls.exe" "$icacls"
    rm -rf "$work" "$drive/Ecole"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
. "$(dirname "$0")/find_window.sh"
# What an earlier run that failed may have left in Wine's prefix.
wine reg delete "$key" /f >/dev/null 2>&1
rm -rf "$default" "$drive/Ecole"

# A program that records its command line in $NUMERILO_RECORD and ends with
# exit code $NUMERILO_RECORD_EXIT: in place of icacls, and of an old uninstaller.
cat >"$work/record.c" <<'C'
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
int main(void)
{
    const char *log = getenv("NUMERILO_RECORD"), *status = getenv("NUMERILO_RECORD_EXIT");
    FILE *out = log ? fopen(log, "a") : NULL;
    if (out) {
        fprintf(out, "%s\n", GetCommandLineA());
        fclose(out);
    }
    return status ? atoi(status) : 0;
}
C
x86_64-w64-mingw32-gcc -Wall -Wextra -o "$work/record.exe" "$work/record.c"
cp "$icacls" "$work/icacls.exe"
cp "$work/record.exe" "$icacls"
# Wine's own icacls, a stub, would be run in its place.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};icacls.exe=n"
record="$work/record.txt"
NUMERILO_RECORD=$(winepath -w "$record")
export NUMERILO_RECORD
# The last command recorded gives folder $1 Program Files' permissions.
secured() {
    [ "$(tail -n 1 "$record" 2>/dev/null | tr -d '\r')" = "\"C:\\windows\\system32\\icacls.exe\" \"$1\" /inheritance:r /grant:r *S-1-5-32-544:(OI)(CI)F *S-1-5-18:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX" ]
}

echo "Installing as Wine's user $(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')"
# Wine returns once the installer has ended.
wine "$setup" /S
check test "$?" -eq 0
for file in Numerilo.exe Numerilo.txt Uninstall.exe; do
    message="no $file in Program Files\\Numerilo" check test -f "$default/$file"
done
message="no Start menu entry" check test -f "$menu"
registered() { wine reg query "$key" 2>/dev/null | grep -q 'DisplayName.*Numerilo'; }
message="no uninstaller registered" check registered
message="Program Files\\Numerilo not given Program Files' permissions: $(cat "$record" 2>/dev/null)" \
    check secured 'C:\Program Files\Numerilo'
wine reg add "$settings" /v colonnePas /t REG_SZ /d 3 /f >/dev/null 2>&1

# Into the school's folder: the copy in Program Files goes, removed by the
# installer itself, never by the uninstaller there, and the uninstall entry
# names the new one.
cp "$work/record.exe" "$default/Uninstall.exe"
wine "$setup" /S "/D=$chosen"
message="the install into $chosen failed" check test "$?" -eq 0
message="$chosen not given Program Files' permissions: $(cat "$record")" check secured "$chosen"
oldNotRun() { ! grep -q 'Uninstall' "$record"; }
message="the old uninstaller was run: $(cat "$record")" check oldNotRun
for file in Numerilo.exe Numerilo.txt Uninstall.exe; do
    message="no $file in $chosen" check test -f "$folder/$file"
done
message="Program Files\\Numerilo left after the install into $chosen" check test ! -e "$default"
location() { wine reg query "$key" /v InstallLocation 2>/dev/null | grep -qF "$chosen"; }
message="the uninstall entry does not name $chosen" check location
message="no Start menu entry after the install into $chosen" check test -f "$menu"
echo "A class's list" >"$folder/$mine"

# Where its permissions cannot be set nothing is installed, nor into a
# drive's root, and the copy in the school's folder stays.
NUMERILO_RECORD_EXIT=5 wine "$setup" /S '/D=C:\Ecole\Refus'
message="the installer did not refuse a folder it could not secure" check test "$?" -eq 2
message="a folder left where icacls failed" check test ! -e "$drive/Ecole/Refus"
: >"$record"
# NSIS ignores a root given with /D=, and goes where the last install went.
wine "$setup" /S '/D=C:\'
notOnRoot() { ! grep -qF '"C:\" ' "$record"; }
message="icacls run on a drive's root: $(cat "$record")" check notOnRoot
message="installed into a drive's root" check test ! -e "$drive/Numerilo.exe"
message="the copy in $chosen removed by a refused install" check test -f "$folder/Numerilo.exe"
message="the uninstall entry does not name $chosen after a refused install" check location

# Numerilo open, as a teacher leaves it: the installer and the uninstaller
# wait for it, then give up and change nothing.
wine "$folder/Numerilo.exe" &
program=$!
shown() { find_window 30 --name 'Numerilo \(Compteur\)' >/dev/null; }
message="Numerilo did not start" check shown
# Every account may open the mutex to wait on it (SYNCHRONIZE): read back
# from the running program by a small Windows program made here.
cat >"$work/dacl.c" <<'C'
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <stdio.h>
/* Prints the access list of the mutex named in argv[1], in SDDL. */
int main(int argc, char **argv)
{
    HANDLE mutex = argc > 1 ? OpenMutexA(READ_CONTROL, FALSE, argv[1]) : NULL;
    PSECURITY_DESCRIPTOR descriptor = NULL;
    char *text = NULL;
    if (!mutex
        || GetSecurityInfo(mutex, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, NULL, NULL, NULL, NULL,
                           &descriptor) != ERROR_SUCCESS
        || !ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1,
                                                                 DACL_SECURITY_INFORMATION, &text, NULL))
        return 1;
    puts(text);
    return 0;
}
C
x86_64-w64-mingw32-gcc -Wall -Wextra -o "$work/dacl.exe" "$work/dacl.c" -ladvapi32
dacl=$(wine "$work/dacl.exe" "$mutex" 2>/dev/null | tr -d '\r')
message="the mutex's access list is '$dacl', not SYNCHRONIZE for everyone" check test "$dacl" = 'D:(A;;0x100000;;;WD)'
# An installer that wrote a file would give it the build's date.
touch -d 2001-01-01 "$folder/Numerilo.exe" "$folder/Numerilo.txt"
wine "$setup" /S
message="the installer did not refuse while Numerilo runs" check test "$?" -eq 2
# In place (_?=), so that its exit code is its own and not its copy's.
wine "$folder/Uninstall.exe" /S "_?=$chosen"
message="the uninstaller did not refuse while Numerilo runs" check test "$?" -eq 2
unchanged() { [ "$(date -r "$folder/$1" +%F)" = 2001-01-01 ]; }
for file in Numerilo.exe Numerilo.txt; do
    message="$file changed while Numerilo runs" check unchanged "$file"
done
message="uninstaller gone while Numerilo runs" check test -f "$folder/Uninstall.exe"

# Closed, a silent update, told no folder, goes where the last install went,
# and the settings stay.
stop_program
rm "$folder/Numerilo.txt"
wine "$setup" /S
message="the update failed once Numerilo was closed" check test "$?" -eq 0
message="the update did not go to $chosen" check test -f "$folder/Numerilo.txt"
message="$chosen not secured again by the update" check secured "$chosen"
message="the update went to Program Files" check test ! -e "$default"
message="the uninstall entry does not name $chosen after the update" check location
kept() { wine reg query "$settings" /v colonnePas 2>/dev/null | grep -q 'colonnePas.*3'; }
message="settings lost by the update" check kept

# The pupils' results, in the user's data folder, are the teacher's.
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
results="$appdata/Numerilo/Numerilo/resultats.sqlite"
mkdir -p "$(dirname "$results")" && echo "the class's results" >"$results"
wine "$folder/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there to delete its
# folder, so Wine returns before it has done: wait for its last step.
for _ in $(seq 200); do registered || break; sleep 0.1; done
left=$(cd "$folder" && ls -A | grep -vxF "$mine")
message="left after uninstalling: $left" check test -z "$left"
message="the teacher's $mine removed by the uninstaller" check test -f "$folder/$mine"
message="Start menu entry left after uninstalling" check test ! -e "$menu"
unregistered() { ! registered; }
message="uninstaller still registered after uninstalling" check unregistered
message="settings removed by the uninstaller" check kept
message="the pupils' results removed by the uninstaller" check test -f "$results"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
