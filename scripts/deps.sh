# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, the packages that building and testing Numerilo
# need, when any is missing. Sourced by start.sh and test.sh.
numerilo_packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev
    qt6-base-dev qt6-base-private-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation fonts-roboto-slab
    libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng
    desktop-file-utils appstream dpkg-dev file lintian
    orca at-spi2-core dbus xvfb xauth openbox xdotool
)

numerilo_install_missing() {
    local missing=()
    local p
    for p in "${numerilo_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
