#!/usr/bin/env bash
# Builds Qt's TIFF and WebP image-format plug-ins (qtiff, qwebp) for 64-bit Windows with
# mingw-w64, from Debian's source package of the Qt version installed here, against Qt for
# mingw (scripts/build-qt-mingw.sh, whose folder is the first argument) and the Linux Qt's tools,
# and prints the folder they are installed in (its last line of output): its plugins/imageformats
# holds the two DLLs. They use the copies of libtiff and libwebp that the source bundles, so they
# need no other DLL.
#
# Cached under ${XDG_CACHE_HOME:-~/.cache}/lumarin, keyed by the version, this script's hash and
# the Qt folder's name (itself keyed by Qt's build script), like Qt for mingw.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/mingw-cache.sh"

qt=${1:?usage: build-qtimageformats-mingw.sh QT_FOR_MINGW}
[ -f "$qt/.complete" ] || { echo "$qt is not a complete Qt for mingw" >&2; exit 1; }
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
version=$(newest_source_version qt6-imageformats)
mingw_cache_open qtimageformats "$version-for-$(basename "$qt")" "${BASH_SOURCE[0]}" "$qt"

source_dir=$(fetch_debian_source qt6-imageformats)
# Only TIFF and WebP, each with its bundled library; TGA, WBMP and ICNS cannot be switched off,
# so only the two plug-ins are built and installed below.
jobs=$(nproc)
echo "Configuring qt6-imageformats for mingw-w64 (Qt $qt_version)" >&2
run_logged configure.log cmake -G Ninja -S "$source_dir" -B build \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF \
    -DFEATURE_tiff=ON -DFEATURE_system_tiff=OFF -DFEATURE_webp=ON -DFEATURE_system_webp=OFF \
    -DFEATURE_mng=OFF -DFEATURE_jasper=OFF
echo "Building qtiff and qwebp with $jobs jobs" >&2
run_logged build.log cmake --build build --parallel "$jobs" --target QTiffPlugin QWebpPlugin
for plugin in tiff webp; do
    run_logged "install-$plugin.log" cmake --install "build/src/plugins/imageformats/$plugin"
done
for dll in qtiff qwebp; do
    [ -f "$prefix/plugins/imageformats/$dll.dll" ] || {
        find "$prefix" -name '*.dll' >&2
        echo "$dll.dll was not installed in $prefix/plugins/imageformats" >&2
        exit 1
    }
done

mingw_cache_close "qt6-imageformats $version (qtiff, qwebp) for Qt $qt_version"
