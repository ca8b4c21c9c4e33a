#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a temporary prefix and checks what lands there:
# the program and its options, its help text where it finds it, the desktop
# entry, the icons and the AppStream metainfo, both validated; then builds the
# .deb and checks its dependencies, documents and stripped program, and that
# lintian reports nothing.
set -euo pipefail
build=$1
probe=$2
id=org.numerilo.Numerilo
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/Numerilo share/numerilo/Numerilo.txt share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml; do
    [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/Numerilo" ] || fail "bin/Numerilo is not executable"

for size in 32 48 64 128; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height are big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"

# The options work without a display; without one the program says so in
# one line and exits with 1, not with Qt's abort (134) and a core dump.
program=$prefix/bin/Numerilo
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "Numerilo 1.0.0" ] ||
    fail "--version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help)
[[ $help == *"Utilisation"*"--plein-ecran"* ]] || fail "--help, in French: $help"
[[ $help != *"help-all"* ]] || fail "--help lists --help-all"
# Qt's own options are taken as in any Qt program, "-platform" whole.
[ "$(env -u DISPLAY "$program" -platform offscreen -style fusion --version)" = "Numerilo 1.0.0" ] ||
    fail "-platform and -style"
# An unknown option or an argument is refused, in French, with a non-zero status.
for wrong in --inconnue --help-all stray; do
    if refusal=$(env -u DISPLAY "$program" "$wrong" 2>&1); then fail "$wrong is accepted"; fi
    [[ $refusal == *"Essayez « Numerilo --help »"* ]] || fail "$wrong: $refusal"
done
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a display the program exits with $status"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] && [[ $message == *"affichage graphique"* ]] ||
    fail "without a display the program says: $message"

# Run from elsewhere, beside the installed program, the lookup finds the
# installed help text.
cp "$probe" "$prefix/bin/"
found=$(cd / && "$prefix/bin/$(basename "$probe")" 2>/dev/null)
[ "$found" = "$(realpath "$prefix/share/numerilo/Numerilo.txt")" ] ||
    fail "the installed program finds '$found' for its help"

# The installed program finds its results module in its own prefix: an
# export of an empty class is a file with its header line.
csv=$prefix/export.csv
env -u DISPLAY HOME="$prefix/home" XDG_DATA_HOME="$prefix/home/data" "$program" --exporter-resultats "$csv" >/dev/null ||
    fail "the installed program cannot export results"
[ -s "$csv" ] || fail "the installed program's export is empty"
# Without its module, it says why the results cannot be kept.
installed_module=$(find "$prefix" -name libnumerilo-resultats.so)
mv "$installed_module" "$prefix/elsewhere.so"
if missing=$(env -u DISPLAY HOME="$prefix/home" "$program" --exporter-resultats "$csv" 2>&1); then
    fail "the program exports results without its module"
fi
[[ $missing == "Numerilo : module des résultats introuvable : "* ]] || fail "without its module: $missing"
mv "$prefix/elsewhere.so" "$installed_module"

# The Debian package declares what it needs.
packages=$(mktemp -d)
(cd "$build" && cpack -G DEB -B "$packages" >/dev/null) || fail "cpack"
deb=$(ls "$packages"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6sql6 libqt6sql6-sqlite libc6 qt6-qpa-plugins fonts-liberation \
              fonts-roboto-slab; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
# Loaded when the program first reads aloud: without it, it says so.
for wanted in speech-dispatcher speech-dispatcher-espeak-ng libspeechd2; do
    [[ $recommends == *"$wanted"* ]] || fail "the package does not recommend $wanted: $recommends"
done
contents=$(dpkg-deb -c "$deb")
[[ $contents == *"./usr/bin/Numerilo"* ]] || fail "the package has no /usr/bin/Numerilo"
[[ $contents == *"./usr/share/numerilo/Numerilo.txt"* ]] || fail "the package has no help text"
module=$(printf '%s\n' "$contents" | grep -oE '\./usr/lib/([^ ]*/)?numerilo/modules/libnumerilo-resultats\.so' || true)
[ -n "$module" ] || fail "the package has no results module"
for doc in man/man1/Numerilo.1.gz doc/numerilo/copyright doc/numerilo/changelog.gz; do
    [[ $contents == *"./usr/share/$doc"* ]] || fail "the package has no $doc"
done
[[ $(dpkg-deb -f "$deb" Maintainer) == *"<equipe@numerilo.org>" ]] || fail "maintainer address"
unpacked=$packages/root
dpkg-deb -x "$deb" "$unpacked"
[[ $(file "$unpacked/usr/bin/Numerilo") == *", stripped"* ]] || fail "the program is not stripped"
[[ $(file "$unpacked/$module") == *", stripped"* ]] || fail "the results module is not stripped"
if command -v lintian >/dev/null; then
    report=$(lintian --allow-root --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"
else
    echo "lintian is not installed: the package's lint is not checked"
fi
rm -rf "$packages"
echo "install test passed"
