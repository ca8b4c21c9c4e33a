# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, the packages that building and testing Numerilo
# need, when any is missing. Sourced by start.sh, test.sh, windows.sh and .ci/run.
numerilo_packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev
    qt6-base-dev qt6-base-private-dev libqt6sql6-sqlite qt6-translations-l10n fonts-dejavu-core fonts-liberation fonts-roboto-slab
    libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng
    desktop-file-utils appstream dpkg-dev file lintian
    orca at-spi2-core dbus xvfb xauth openbox xdotool
    libreoffice-calc-nogui
)

# What the Windows build and its tests under Wine need besides.
numerilo_windows_packages=(
    g++-mingw-w64-x86-64-posix wine wine64 nsis googletest
    xvfb openbox x11-xkb-utils xdotool imagemagick locales tcl
)

numerilo_install_missing() {
    local missing=()
    local p
    for p in "${numerilo_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    numerilo_as_root apt-get update -qq
    numerilo_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command as root: through sudo for a normal user, which resets the
# environment (hence env above for apt-get's settings).
numerilo_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        command -v sudo >/dev/null || { echo "Run as root, or install sudo: $* needs root." >&2; return 1; }
        sudo "$@"
    fi
}

# A build gives way to tests running beside it (CI runs the Linux and Windows
# ones side by side), whose waits for an answer are not to be slowed.
numerilo_build() {
    nice -n 10 "$@"
}

# Tests one command at a time where NUMERILO_TESTS_LOCK names a lock file:
# two test commands side by side would slow each other past their waits.
numerilo_tests() {
    if [ -n "${NUMERILO_TESTS_LOCK:-}" ]; then
        flock "$NUMERILO_TESTS_LOCK" "$@"
    else
        "$@"
    fi
}

# Prints how long a step took, from its start in seconds since the epoch.
numerilo_step() {
    echo "== $1: $(($(date +%s) - $2)) s"
}
