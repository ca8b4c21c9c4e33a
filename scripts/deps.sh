# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, the packages that building and testing Numerilo
# need, when any is missing. Sourced by start.sh, test.sh and windows.sh.
numerilo_packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev
    qt6-base-dev qt6-base-private-dev libqt6sql6-sqlite qt6-translations-l10n fonts-dejavu-core fonts-liberation fonts-roboto-slab
    libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng
    desktop-file-utils appstream dpkg-dev file lintian
    orca at-spi2-core dbus xvfb xauth openbox xdotool
    libreoffice-calc-nogui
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
