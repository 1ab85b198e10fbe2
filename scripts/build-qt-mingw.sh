#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows with mingw-w64, from Debian's source package of the
# Qt version installed here, and prints the folder it is installed in (its last line of output).
#
# Debian ships no Qt for mingw, so the build is done once and cached outside the clone, under
# ${XDG_CACHE_HOME:-~/.cache}/lumarin, keyed by the Qt version and this script's own hash: a
# change to the options below makes a fresh build, anything else reuses it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
script_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumarin
key=qt-$(echo "$qt_version" | tr -c 'A-Za-z0-9.\n' '_')-mingw-w64-$script_hash
prefix=$cache/$key
mkdir -p "$cache"

# Two runs at once (two clones, or CI retries) wait for each other instead of building twice.
exec 9>"$cache/$key.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
    echo "Qt for mingw-w64 from the cache: $prefix" >&2
    echo "$prefix"
    exit 0
fi

# The source package needs a deb-src entry for the mirror the binary packages come from. CI
# adds it before its one package-list update; elsewhere it is added, and the lists updated, here.
enable_deb_src() {
    if apt-get source --print-uris "qt6-base=$qt_version" >/dev/null 2>&1; then
        return 0
    fi
    enable_debian_sources
    as_root apt-get update >&2
}

work=$cache/$key.work
rm -rf "$work"
mkdir -p "$work"
cd "$work"
started=$(date +%s)

enable_deb_src
echo "Fetching the source of qt6-base $qt_version" >&2
apt-get source "qt6-base=$qt_version" >source.log 2>&1 || { cat source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# CMake's view of the cross compiler, kept in this script so that the cache key covers it.
cat >toolchain.cmake <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Nothing of the Linux system may leak into the Windows build through pkg-config.
export PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH=

# The dfsg tarball has no wintab headers, hence no tablet events. Desktop OpenGL is off, and with
# it the dynamic OpenGL loader; Direct2D stays at its default, as the platform plug-in's
# DirectWrite fonts depend on it, but its own platform plug-in (a second build of the Windows
# one) is left out. The image and compression libraries are Qt's own copies. Only the modules
# Lumarin and its tests link are built (Core, Gui, Widgets, Test), with precompiled headers: on
# 4 cores that takes about half the time of the whole module set without them.
echo "Configuring Qt $qt_version for mingw-w64 (log: $work/configure.log)" >&2
cmake -G Ninja -S "$source_dir" -B build \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DBUILD_WITH_PCH=ON \
    -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_tabletevent=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    >configure.log 2>&1 || { tail -n 60 configure.log >&2; exit 1; }

jobs=$(nproc)
echo "Building Qt with $jobs jobs (log: $work/build.log)" >&2
cmake --build build --parallel "$jobs" >build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
rm -rf "$prefix"
cmake --install build >install.log 2>&1 || { tail -n 60 install.log >&2; exit 1; }

elapsed=$(($(date +%s) - started))
printf 'qt6-base %s, built in %d min %d s with %d jobs\n' \
    "$qt_version" $((elapsed / 60)) $((elapsed % 60)) "$jobs" >"$prefix/.complete"
cat "$prefix/.complete" >&2
cd "$cache"
rm -rf "$work"
echo "$prefix"
