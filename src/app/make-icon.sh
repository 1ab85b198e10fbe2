#!/bin/sh
# Regenerates lumarin.ico from lumarin.svg. Needs rsvg-convert (librsvg2-bin) and icotool
# (icoutils). The 256-pixel image is stored as PNG, the others as 32-bit images with alpha.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$here/lumarin.svg"
done
icotool -c -o "$here/lumarin.ico" \
    "$work/16.png" "$work/24.png" "$work/32.png" "$work/48.png" "$work/64.png" "$work/128.png" \
    -r "$work/256.png"
