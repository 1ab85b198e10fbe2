#!/usr/bin/env bash
# Builds ffmpeg and ffprobe with libx264 for 64-bit Windows with mingw-w64, from Debian's source
# packages of x264 and ffmpeg, as two self-contained programs (x264, zlib and mingw's runtime
# linked in statically) that the Windows folder ships, and prints the folder they are installed
# in (its last line of output). Only what Lumarin and its tests use is configured: PNG frames
# through the concat demuxer, the pad, scale, format and fps filters, H.264 by libx264 into MP4,
# and reading that MP4 back (the frame count, ffprobe, the tests' decoding).
#
# The prefix holds ffmpeg-build-info.txt: the source versions and both configure lines, which
# the notices quote, as the GPL asks of a binary.
#
# Cached under ${XDG_CACHE_HOME:-~/.cache}/lumarin, keyed by the source versions and this
# script's hash, like Qt for mingw.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/mingw-cache.sh"

zlib_version=$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)
versions="$(newest_source_version x264)-$(newest_source_version ffmpeg)-$zlib_version"
mingw_cache_open ffmpeg "$versions" "${BASH_SOURCE[0]}"

jobs=$(nproc)
cross=x86_64-w64-mingw32
cc=$cross-gcc-posix

x264_source=$(fetch_debian_source x264)
x264_version=$(cd "$x264_source" && dpkg-parsechangelog -S Version)
echo "Building x264 $x264_version with $jobs jobs" >&2
# The library alone, static, with its assembly (nasm), 8 bits a channel as Lumarin's yuv420p
# video; no command-line encoder and none of its input libraries.
x264_configure=(./configure --host=$cross --cross-prefix=$cross- --prefix="$prefix"
    --enable-static --bit-depth=8 --disable-cli --disable-opencl --disable-avs --disable-swscale
    --disable-lavf --disable-ffms --disable-gpac --disable-lsmash --enable-strip)
(cd "$x264_source" && CC=$cc run_logged "$work/x264-configure.log" "${x264_configure[@]}")
run_logged x264-build.log make -C "$x264_source" -j "$jobs"
run_logged x264-install.log make -C "$x264_source" install-lib-static

ffmpeg_source=$(fetch_debian_source ffmpeg)
ffmpeg_version=$(cd "$ffmpeg_source" && dpkg-parsechangelog -S Version)
echo "Building ffmpeg $ffmpeg_version with $jobs jobs" >&2
# --disable-everything, then only: the concat demuxer reading Lumarin's PNG frames (image2 for
# frame files; image_png_pipe, found by content, for Windows' named pipes, whose size image2
# cannot know), the filters of the command
# Lumarin runs, libx264 into MP4 and the null muxer that counts the frames of the written file
# (so the MOV demuxer and the H.264 parser too), the file and pipe protocols (-progress pipe:1).
# The H.264 decoder, crop, rawvideo and framemd5 are what the tests read a video back with.
# Nothing is detected from the system (so its threads are named): no hardware acceleration, no
# network, no devices.
ffmpeg_configure=(./configure --prefix="$prefix" --arch=x86_64 --target-os=mingw32
    --cross-prefix=$cross- --cc=$cc --cxx=$cross-g++-posix --pkg-config=pkg-config
    --pkg-config-flags=--static --extra-ldflags=-static
    --extra-version="lumarin"
    --enable-gpl --enable-libx264 --enable-zlib --enable-w32threads --disable-autodetect
    --disable-everything --disable-doc --disable-debug --disable-network --disable-avdevice
    --disable-postproc --disable-ffplay --enable-ffmpeg --enable-ffprobe
    --enable-protocol=file,pipe
    --enable-demuxer=concat,image2,image_png_pipe,mov
    --enable-decoder=png,h264
    --enable-parser=png,h264
    --enable-encoder=libx264,rawvideo
    --enable-muxer=mp4,mov,null,rawvideo,framemd5
    --enable-filter=pad,scale,format,fps,crop,null
    --enable-bsf=h264_mp4toannexb,extract_extradata)
(cd "$ffmpeg_source" && run_logged "$work/ffmpeg-configure.log" "${ffmpeg_configure[@]}")
# configure passes over a component name it does not know without a word; each one asked for
# must be in the configuration it wrote.
for option in "${ffmpeg_configure[@]}"; do
    [[ $option =~ ^--enable-(protocol|demuxer|decoder|parser|encoder|muxer|filter|bsf)=(.*)$ ]] ||
        continue
    kind=${BASH_REMATCH[1]^^}
    for name in ${BASH_REMATCH[2]//,/ }; do
        grep -qsx "#define CONFIG_${name^^}_$kind 1" "$ffmpeg_source/config.h" \
            "$ffmpeg_source/config_components.h" || {
            echo "ffmpeg's configure did not enable the $name ${BASH_REMATCH[1]}" >&2
            exit 1
        }
    done
done
run_logged ffmpeg-build.log make -C "$ffmpeg_source" -j "$jobs"
mkdir -p "$prefix/bin"
for program in ffmpeg ffprobe; do
    $cross-strip -o "$prefix/bin/$program.exe" "$ffmpeg_source/$program.exe"
done
# The licence that binds this build (--enable-gpl with libx264), and x264's and ffmpeg's own
# notices of copyright.
mkdir -p "$prefix/share/licenses"
cp "$ffmpeg_source/COPYING.GPLv2" "$prefix/share/licenses/ffmpeg-COPYING.GPLv2.txt"
cp "$ffmpeg_source/LICENSE.md" "$prefix/share/licenses/ffmpeg-LICENSE.md.txt"
cp "$x264_source/COPYING" "$prefix/share/licenses/x264-COPYING.txt"

# Where the configure lines name this cache, the notices name the prefix instead.
shown() { sed "s|$prefix|PREFIX|g; s|$work|WORK|g" <<<"$*"; }
{
    echo "ffmpeg $ffmpeg_version (Debian source package ffmpeg)"
    echo "x264 $x264_version (Debian source package x264)"
    echo "zlib $zlib_version (Debian package libz-mingw-w64-dev, linked in statically)"
    echo "Compiler: $($cc --version | head -n 1)"
    echo
    echo "x264 configured with:"
    echo "  CC=$cc $(shown "${x264_configure[*]}")"
    echo
    echo "ffmpeg configured with:"
    echo "  $(shown "${ffmpeg_configure[*]}")"
} >"$prefix/ffmpeg-build-info.txt"

mingw_cache_close "ffmpeg with libx264 $versions"
