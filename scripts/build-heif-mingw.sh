#!/usr/bin/env bash
# Builds libde265 and libheif for 64-bit Windows with mingw-w64, from Debian's source packages,
# as DLLs that the Windows folder ships, and prints the folder they are installed in (its last
# line of output). HEIC/HEIF photos decode through libde265; AVIF needs an AV1 decoder, which
# the Windows build leaves out (see the README for the cost).
#
# Cached under ${XDG_CACHE_HOME:-~/.cache}/lumarin, keyed by the source versions and this
# script's hash, like Qt for mingw.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/mingw-cache.sh"

versions="$(newest_source_version libde265)-$(newest_source_version libheif)"
mingw_cache_open heif "$versions" "${BASH_SOURCE[0]}"

jobs=$(nproc)
common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON)

de265_source=$(fetch_debian_source libde265)
echo "Building libde265 with $jobs jobs" >&2
# The library alone: neither the SDL player nor the sample decoder.
run_logged de265-configure.log cmake -S "$de265_source" -B de265-build "${common[@]}" \
    -DENABLE_SDL=OFF -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF
run_logged de265-build.log cmake --build de265-build --parallel "$jobs"
run_logged de265-install.log cmake --install de265-build

heif_source=$(fetch_debian_source libheif)
echo "Building libheif with $jobs jobs" >&2
# Decoding only, with libde265 linked in (no plug-in loading); no examples, no GNOME or
# gdk-pixbuf parts.
run_logged heif-configure.log cmake -S "$heif_source" -B heif-build "${common[@]}" \
    -DENABLE_PLUGIN_LOADING=OFF -DWITH_EXAMPLES=OFF \
    -DWITH_LIBDE265=ON -DWITH_LIBDE265_PLUGIN=OFF \
    -DWITH_X265=OFF -DWITH_DAV1D=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF \
    -DWITH_RAV1E=OFF -DWITH_SvtEnc=OFF
grep -q 'libde265 (HEIC decoder): found (built-in)' heif-configure.log || {
    grep -i 'de265' heif-configure.log >&2
    echo "libheif's configuration did not find the Windows libde265" >&2
    exit 1
}
run_logged heif-build.log cmake --build heif-build --parallel "$jobs"
run_logged heif-install.log cmake --install heif-build

mingw_cache_close "libde265 and libheif $versions"
