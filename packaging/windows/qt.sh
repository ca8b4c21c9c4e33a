# SPDX-License-Identifier: GPL-3.0-or-later
# The static Qt for Windows, cross-built once from Debian's own Qt sources with
# MinGW-w64 and kept in a cache outside the checkout. Sourced by scripts/windows.sh.
numerilo_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# Why each option is there.
numerilo_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    # One self-contained Numerilo.exe: Qt, its plugins and libstdc++ linked in.
    -DBUILD_SHARED_LIBS=OFF
    # moc, rcc and uic are Debian's host tools, of the same Qt version.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # The program draws with QPainter on widgets only.
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    # Modules the program does not use.
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    # Debian's tarball lacks the wintab headers that tablet events need.
    -DFEATURE_tabletevent=OFF
    # With direct2d off, QWindowsDirectWriteFontDatabase fails to link; its
    # Direct2D 1.1 paint engine alone can go.
    -DFEATURE_direct2d1_1=OFF
    # The artwork is PNG; no other image format is read.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    # Nothing from the MinGW sysroot beyond the C runtime: Qt's bundled copies.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_icu=OFF
    # Widgets, dialogs, formats and models that neither the program nor its
    # tests use, nor Qt's own file dialog, message box and Windows style
    # (which need tab bars, spin boxes and input dialogs): a tenth of Qt's
    # files not compiled, and Numerilo.exe 1.7 MB smaller. A feature the
    # program comes to use is taken off this list.
    -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_statusbar=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
    -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF -DFEATURE_dial=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_textbrowser=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
    -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_whatsthis=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_picture=OFF
    -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_concatenatetablesproxymodel=OFF
    -DFEATURE_transposeproxymodel=OFF -DFEATURE_identityproxymodel=OFF -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF -DFEATURE_future=OFF -DFEATURE_treewidget=OFF
    -DFEATURE_progressbar=OFF
    # Pupils' results: Qt SQL with its SQLite driver and SQLite's own copy,
    # and no other database's client.
    -DFEATURE_sql=ON
    -DFEATURE_sql_sqlite=ON
    -DFEATURE_system_sqlite=OFF
    -DFEATURE_sql_odbc=OFF
    -DFEATURE_sql_psql=OFF
    -DFEATURE_sql_mysql=OFF
    -DFEATURE_sql_ibase=OFF
    -DFEATURE_sql_oci=OFF
    -DFEATURE_sql_db2=OFF
)

# The cache folder is keyed by Qt's version and by this file and the toolchain
# file: a change to either builds a new Qt beside the old one.
numerilo_qt_prefix() {
    local key
    key=$(cat packaging/windows/qt.sh packaging/windows/mingw-w64-x86_64.cmake | sha256sum | cut -c1-12)
    echo "${NUMERILO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numerilo-windows}/qt-${numerilo_qt_version}-${key}"
}

# Debian's sources, read from the same archive as the machine's binary packages.
numerilo_enable_deb_src() {
    apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources' && return 0
    local sources=/etc/apt/sources.list.d/debian.sources
    [ -f "$sources" ] || { echo "No $sources: add a deb-src line for Debian 12 by hand." >&2; return 1; }
    sed 's/^Types: deb$/Types: deb-src/' "$sources" > /etc/apt/sources.list.d/numerilo-deb-src.sources
    apt-get update -qq
}

numerilo_build_qt() {
    local prefix=$1 work source
    work="$prefix.work"
    rm -rf "$work" && mkdir -p "$work" "$prefix"
    numerilo_enable_deb_src
    (cd "$work" && apt-get source -qq qt6-base="$numerilo_qt_version")
    source=$(echo "$work"/qt6-base-*)
    # Debian's Qt sources leave SQLite's own copy out: it is made from
    # Debian's SQLite sources, as SQLite's build makes it (with tclsh).
    (cd "$work" && apt-get source -qq sqlite3 && mkdir sqlite-build && cd sqlite-build \
        && ../sqlite3-*/configure >/dev/null && numerilo_build make sqlite3.c >/dev/null)
    mkdir -p "$source/src/3rdparty/sqlite"
    cp "$work"/sqlite-build/sqlite3.[ch] "$source/src/3rdparty/sqlite/"
    # Qt's installed toolchain file chains this one: keep a copy that outlives the checkout.
    cp packaging/windows/mingw-w64-x86_64.cmake "$prefix/"
    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
        "${numerilo_qt_options[@]}"
    numerilo_build cmake --build "$work/build" -j "$(nproc)"
    cmake --install "$work/build"
    rm -rf "$work"
    touch "$prefix/.complete"
}
