# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a desktop of their own: a private X server,
# session bus, window manager, accessibility bus and speech server, in a
# folder of the test's own. Everything started is stopped on exit, by its
# PID, in the reverse order. The test defines skip() first, and may set
# `keep` to a folder to use and keep.
keep=${keep:-}
T=${keep:-$(mktemp -d)}
mkdir -p "$T"
export XDG_RUNTIME_DIR=$T/run XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data XDG_CACHE_HOME=$T/cache HOME=$T/home
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
pids=()
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    # speech-dispatcher takes a moment to end; nothing is left behind.
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null
    done
    [ -n "$keep" ] || rm -rf "$T"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
# Waits up to 20 s for a command to succeed; up to a minute for what a
# loaded machine makes slow.
until_true() { for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done; return 1; }
until_long() { for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done; return 1; }

for tool in Xvfb openbox dbus-daemon speech-dispatcher xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# Xvfb takes a display no one else uses and writes its number once it
# accepts clients.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$T/display" >/dev/null 2>&1 &
pids+=($!)
until_true test -s "$T/display" || skip "Xvfb did not start"
export DISPLAY=:$(cat "$T/display")

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$T/bus" 4>"$T/bus.pid" || skip "no session bus"
pids+=("$(cat "$T/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS=$(cat "$T/bus")
# A window manager gives the window the focus, as on a desktop.
openbox >/dev/null 2>&1 &
pids+=($!)
until_true xdotool get_num_desktops >/dev/null 2>&1 || skip "openbox did not start"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
a11yBus() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
until_true a11yBus || skip "the accessibility bus did not start"
# Its voices play to ALSA's null device: no sound card is needed, and
# nothing waits on one.
cp -r /etc/speech-dispatcher "$T/speechd"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$T/speechd/speechd.conf"
speech-dispatcher -s -t 0 -C "$T/speechd" -c unix_socket -S "$T/speech" -L "$T" >/dev/null 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS=unix_socket:$T/speech
until_true test -S "$T/speech" || skip "speech-dispatcher did not start"
