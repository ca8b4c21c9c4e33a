#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line from Windows' console, as a teacher types it in cmd: under
# Wine, an interactive cmd on a terminal of its own (script's), given one
# line at a time once it has answered the last. "Numerilo" without .exe must
# run the console's Numerilo.com, which cmd waits for: what an option prints
# comes before cmd's next line, accents intact, and %ERRORLEVEL% is the code
# the manual page gives. Numerilo.exe, a windowed program, is not waited for.
# Run by scripts/windows.sh, with WINEPREFIX set and its Wine server running.
# Its results are those of Wine's user, which every test there starts afresh.
# Usage: windows_console.sh FOLDER_OF_NUMERILO.EXE
set -uo pipefail
folder=$(cd "$1" && pwd)
failed=0
passed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
work=$(mktemp -d)
console=
cleanup() {
    exec 8>&- 2>/dev/null
    [ -z "$console" ] || { kill "$console" 2>/dev/null; wait "$console" 2>/dev/null; }
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP

[ -f "$folder/Numerilo.com" ] || fail "no Numerilo.com beside Numerilo.exe"
printf 'Pr\xc3\xa9nom\r\nL\xc3\xa9a\r\nZo\xc3\xa9\r\n' >"$work/classe.csv"

# Each test under Wine starts from no results, as this one: its user's own.
rm -f "$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Numerilo/Numerilo/resultats.sqlite"
# cmd in the list's folder, the program's on its PATH as an installed one's,
# on a terminal wide enough for every line; its input a pipe held open here.
mkfifo "$work/input"
transcript=$work/transcript
(cd "$work" && WINEPATH=$(winepath -w "$folder") exec script -qfec "stty cols 250; wine cmd" "$transcript" \
    <"$work/input" >/dev/null 2>&1) &
console=$!
exec 8>"$work/input"
# The transcript as text: the cursor moved forward by N is N spaces (Wine's
# console writes them so), the other escape sequences and carriage returns out.
shown() {
    perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[?0-9;]*[a-zA-Z]//g; s/\r//g' "$transcript" 2>/dev/null
}
# Types `line`, then the exit code's echo, and waits for that echo's answer.
done_lines=0
run() {
    done_lines=$((done_lines + 1))
    printf '%s\r' "$1" >&8
    printf 'echo fait-%d-%%ERRORLEVEL%%\r' "$done_lines" >&8
    for _ in $(seq 600); do
        shown | grep -qE "^fait-$done_lines-[0-9]+$" && return 0
        sleep 0.1
    done
    fail "cmd did not answer '$1' within 60 s"
    return 1
}
# What cmd showed after `line` (the n-th) until it took the next line, and
# the exit code it then echoed.
said() {
    shown | typed=">$2" upto=">echo fait-$1-" awk '
        index($0, ENVIRON["upto"]) { exit }
        on { print }
        substr($0, length($0) - length(ENVIRON["typed"]) + 1) == ENVIRON["typed"] { on = 1 }'
}
code() { shown | sed -n "s/^fait-$1-\([0-9]*\)\$/\1/p"; }
expect() {
    local n=$1 line=$2 status=$3 text=$4 out
    out=$(said "$n" "$line")
    if [[ $out != *"$text"* || $(code "$n") != "$status" ]]; then
        fail "'$line': expected '$text' before cmd's next line, then exit code $status; cmd showed:"
        shown | typed=">$line" upto="fait-$n-" awk '
            substr($0, length($0) - length(ENVIRON["typed"]) + 1) == ENVIRON["typed"] { on = 1 }
            on { print "    " $0 }
            index($0, ENVIRON["upto"]) == 1 { exit }'
    else
        passed=$((passed + 1))
    fi
}

# cmd's first prompt.
for _ in $(seq 600); do shown | grep -q '>$' && break; sleep 0.1; done
commands=(
    "Numerilo --version"
    "Numerilo --importer-eleves classe.csv"
    'Numerilo --exporter-resultats absent\resultats.csv'
    "Numerilo --compter"
)
for line in "${commands[@]}"; do run "$line" || break; done
expect 1 "${commands[0]}" 0 "Numerilo 1.0.0"
expect 2 "${commands[1]}" 0 "Numerilo : 2 élève(s) ajouté(s) ; la classe en compte 2."$'\n'"  Léa"$'\n'"  Zoé"
expect 3 "${commands[2]}" 2 "Numerilo : "
expect 4 "${commands[3]}" 2 "Essayez « Numerilo --help » pour en savoir plus."
printf 'exit\r' >&8

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
