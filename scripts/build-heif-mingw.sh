#!/usr/bin/env bash
# Builds libde265, dav1d and libheif for 64-bit Windows with mingw-w64, from Debian's source
# packages, as DLLs that the Windows folder ships, and prints the folder they are installed in
# (its last line of output). HEIC/HEIF photos decode through libde265, AVIF through dav1d; no
# encoders.
#
# Cached under ${XDG_CACHE_HOME:-~/.cache}/lumarin, keyed by the source versions and this
# script's hash, like Qt for mingw.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/mingw-cache.sh"

versions="$(newest_source_version libde265)-$(newest_source_version dav1d)-$(newest_source_version libheif)"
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

dav1d_source=$(fetch_debian_source dav1d)
echo "Building dav1d with $jobs jobs" >&2
cat >meson-cross.txt <<'CROSS'
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
cpp = 'x86_64-w64-mingw32-g++-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
nasm = 'nasm'
pkg-config = 'false'
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
# The library alone, with its assembly (nasm): the tools, examples and tests stay out.
run_logged dav1d-configure.log meson setup dav1d-build "$dav1d_source" --cross-file meson-cross.txt \
    --buildtype release --prefix "$prefix" --libdir lib -Ddefault_library=shared \
    -Denable_tools=false -Denable_examples=false -Denable_tests=false -Denable_docs=false
run_logged dav1d-build.log ninja -C dav1d-build -j "$jobs"
run_logged dav1d-install.log ninja -C dav1d-build install

heif_source=$(fetch_debian_source libheif)
echo "Building libheif with $jobs jobs" >&2
# Decoding only, with libde265 and dav1d linked in (no plug-in loading); no examples, no GNOME
# or gdk-pixbuf parts.
run_logged heif-configure.log cmake -S "$heif_source" -B heif-build "${common[@]}" \
    -DENABLE_PLUGIN_LOADING=OFF -DWITH_EXAMPLES=OFF \
    -DWITH_LIBDE265=ON -DWITH_LIBDE265_PLUGIN=OFF \
    -DWITH_DAV1D=ON -DWITH_DAV1D_PLUGIN=OFF \
    -DWITH_X265=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF \
    -DWITH_RAV1E=OFF -DWITH_SvtEnc=OFF
for decoder in 'libde265 (HEIC decoder)' 'Dav1d (AVIF decoder)'; do
    grep -qF "$decoder: found (built-in)" heif-configure.log || {
        grep -i 'decoder' heif-configure.log >&2
        echo "libheif's configuration did not find the Windows $decoder" >&2
        exit 1
    }
done
run_logged heif-build.log cmake --build heif-build --parallel "$jobs"
run_logged heif-install.log cmake --install heif-build

mingw_cache_close "libde265, dav1d and libheif $versions"
