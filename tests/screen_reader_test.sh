#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears: the real screen reader, Orca, on a private X
# server, session bus and accessibility bus, with its own speech server,
# while keys are typed into Numerilo; then what Orca sent to speech, read in
# its debug log. Everything started here is stopped here, by its PID.
# Usage: screen_reader_test.sh NUMERILO [KEEP_FOLDER]
set -uo pipefail
program=$1
skip() { echo "SKIP: $*"; exit 77; }
command -v orca >/dev/null || skip "orca is not installed"
keep=${2:-}
. "$(dirname "$0")/private_desktop.sh"
. "$(dirname "$0")/find_window.sh"

# Ends one process started here, at once and for good.
stop() {
    kill "$1" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null
}
# What a failure needs to be understood: the program, the focus, and what
# Orca did with the program's events.
explain() {
    echo "--- Numerilo $(kill -0 "$numerilo" 2>/dev/null && echo "is running" || echo "has ended"); it printed:"
    tail -n 20 "$T/numerilo-$attempt.log"
    echo "--- active window: $(xdotool getactivewindow getwindowname 2>&1)"
    echo "--- Orca's log, lines naming Numerilo (first 15) and its last 25 lines:"
    grep -a "Numerilo" "$log" | head -n 15 | cut -c1-240
    tail -n 25 "$log" | cut -c1-240
}
heardWindow() { grep -q "SPEECH OUTPUT: 'Numerilo (Compteur)" "$log"; }
# Orca, then Numerilo, until Orca has spoken Numerilo's window as it became
# active. Orca ignores a program whose activation it missed; where that
# happens (seen once in CI, never here), both start again, up to three times,
# and every miss is told.
for attempt in 1 2 3; do
    log=$T/orca-$attempt.log
    # Orca writes its debug output through a buffer, at once only to a
    # terminal: script gives it one and copies each line to the log as it comes.
    script -q -f -e -c "orca --replace --disable braille -u '$T/orca' --debug-file /dev/stdout" "$log" \
        >/dev/null 2>&1 </dev/null &
    orca=$!
    pids+=("$orca")
    # Orca hears windows once its event loop runs, just after this line.
    until_long grep -q "ORCA: Startup complete" "$log" || skip "Orca did not start"

    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$T/numerilo-$attempt.log" 2>&1 &
    numerilo=$!
    pids+=("$numerilo")
    if [ "$attempt" -eq 1 ] && ! find_window 60 --name "^Numerilo \(Compteur\)" >/dev/null; then
        echo "FAIL: the window never showed"; explain; exit 1
    fi
    until_true heardWindow && break
    echo "Attempt $attempt: Orca never heard the window"
    explain
    [ "$attempt" -lt 3 ] || { echo "FAIL: Orca never heard the window"; exit 1; }
    stop "$numerilo"
    stop "$orca"
done

spoken() { grep -o "SPEECH OUTPUT: '[^']*'" "$log" | sed "s/SPEECH OUTPUT: '//; s/'$//"; }
# Types the keys, then waits until Orca says `expected`: said after the
# keys, not earlier.
heardSince() { tail -n "+$1" "$log" | grep -q "SPEECH OUTPUT: '[^']*$2"; }
typeAndHear() {
    local expected=$1 from
    shift
    from=$(($(wc -l <"$log") + 1))
    xdotool key --delay 50 "$@"
    until_long heardSince "$from" "$expected"
}
failed=0
check() {
    if ! typeAndHear "$@"; then
        echo "FAIL: after '${*:2}', Orca never said '$1'"
        explain
        failed=1
    fi
}
check "Entrer et valider le nombre !" e
check "768 249 351" 7 6 8 2 4 9 3 5 1 Return
check "768 249 352" space
check "768 249 351" minus
# A held key: every step is said, none twice.
check "768 249 361" plus plus plus plus plus plus plus plus plus plus
# The step chosen, and a key whose button is grey.
check "Ajouter et retrancher 10" Prior
check "Ajouter et retrancher 1" Next
check "7 indisponible" 7
# Practising alone: T names the menu it opens, then the question, then the
# verdict (never 1: numbers to write have three digits at least).
check "Menu S'entraîner" t
check "Écris en chiffres" Down Return
check "Non : la réponse est" e 1 Return
# Stopped, with the partial score; then "chiffre des, nombre de", its
# answer keyed digit by digit, and what comes next.
check "Exercice arrêté : 0 bonne réponse sur 1." Escape
check "quel est le" Escape t Down Down Down Return
# A digit typed is Orca's own echo, never also announced.
check "4" 4
check "Entrée : question suivante." Return
# "Écrire en lettres": the words judged, the window's title is not read again.
# The entry is heard before it is chosen: Orca, slow on a loaded machine,
# drops an announcement that comes in a flood of the menu's events.
check "Menu S'entraîner" Escape Escape t
check "Écrire en lettres" Down Down Down Down
check "Écris en lettres" Return
from=$(($(wc -l <"$log") + 1))
check "Non : la réponse est" z u t Return
if tail -n "+$from" "$log" | grep -q "SPEECH OUTPUT: 'Numerilo (Compteur)"; then
    echo "FAIL: the window's title was read again after an answer"
    failed=1
fi
# A dictation in one voice: the screen reader's, told the number again by H.
check "Menu S'entraîner" Escape Escape t
check "Dictée de nombres" Down Down Down Down Down
check "Écoute, puis écris le nombre en chiffres. " Return
dictated=$(spoken | grep "Écoute, puis écris le nombre en chiffres. " | tail -n 1 | sed 's/.*en chiffres\. //; s/\.$//')
check "notification $dictated" h
# Decimal numbers, once the series is stopped and put away (N is held under
# a series): the mode told, the number keyed with its comma (the comma key
# is Orca's to echo), a step below one.
check "Nombres décimaux" Escape Escape n
check "45,23" e 4 5 comma 2 3 Return
check "Ajouter et retrancher 0,1" Next
check "45,33" plus
# Words to write: the number told digit by digit, since its words would be
# the answer; a wrong answer's right words told with no hyphen ("tiret"
# for Orca), the wrong word spelt.
digit="\\(zéro\\|un\\|deux\\|trois\\|quatre\\|cinq\\|six\\|sept\\|huit\\|neuf\\|virgule\\)"
check "Écris en lettres : $digit\\(, $digit\\)*\\.'" t Down Down Down Down Return
check "Non : la réponse est [^-]* s'écrit" x Return

echo "Orca said, in order:"
spoken | sed 's/^/  /'
if spoken | grep -qi "tiret"; then
    echo "FAIL: Orca said a hyphen"
    failed=1
fi
if spoken | grep -q "^notification [0-9]\.\?$"; then
    echo "FAIL: a typed digit was announced over Orca's echo"
    failed=1
fi
for number in "768 249 351" "768 249 352" "768 249 361"; do
    times=$(spoken | grep -c "^$number\$")
    [ "$times" -le 2 ] || { echo "FAIL: '$number' said $times times"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
