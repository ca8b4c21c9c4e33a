# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that look for a window with xdotool. A window that
# vanishes while xdotool walks the tree (Wine makes and destroys short-lived
# windows as a program starts) ends that try on an X error: such a try is
# only a miss, and the search polls until its deadline.
# find_window SECONDS SEARCH_ARGUMENTS...: prints the first window that
# `xdotool search SEARCH_ARGUMENTS` finds within SECONDS, or says none did
# and fails.
find_window() {
    local seconds=$1 deadline found
    shift
    deadline=$(($(date +%s%3N) + seconds * 1000))
    while :; do
        found=$(timeout 10 xdotool search "$@" 2>/dev/null | head -n 1)
        [ -z "$found" ] || { echo "$found"; return 0; }
        [ "$(date +%s%3N)" -lt "$deadline" ] || break
        sleep 0.1
    done
    echo "no window matching '${*: -1}' within $seconds s" >&2
    return 1
}
