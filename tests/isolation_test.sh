#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests never touch a user's files: the given tests are run again, by
# ctest as a developer runs them, under a home and XDG folders that hold a
# results file, settings, a cache and a document of the caller's. Each test
# has folders of its own whatever the caller's environment, so not a byte
# of these may change, nor any file appear there.
# Usage: isolation_test.sh BUILD_FOLDER TEST...
set -uo pipefail
build=$1
shift
caller=$(mktemp -d)
trap 'rm -rf "$caller"' EXIT
mkdir -p "$caller/data/Numerilo/Numerilo" "$caller/config/Numerilo" "$caller/cache" "$caller/state" \
    "$caller/home/Documents"
printf 'les résultats de la classe\n' >"$caller/data/Numerilo/Numerilo/resultats.sqlite"
printf '[General]\nvoixAuto=true\n' >"$caller/config/Numerilo/Numerilo.conf"
printf 'à moi\n' >"$caller/home/Documents/notes.txt"
printf 'cache\n' >"$caller/cache/sentinelle"
state() { (cd "$caller" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(state)
pattern="^($(IFS='|'; echo "$*"))\$"
HOME=$caller/home XDG_DATA_HOME=$caller/data XDG_CONFIG_HOME=$caller/config XDG_CACHE_HOME=$caller/cache \
    XDG_STATE_HOME=$caller/state ctest --test-dir "$build" -R "$pattern" -j 3 --output-on-failure
status=$?
after=$(state)
if [ "$before" != "$after" ]; then
    echo "FAIL: the caller's files changed:"
    diff <(echo "$before") <(echo "$after")
    exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: the tests themselves failed"; exit 1; }
echo "The caller's results, settings, cache and documents are untouched."
