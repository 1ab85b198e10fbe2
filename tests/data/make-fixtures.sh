#!/usr/bin/env bash
# Makes the checked-in fixtures of tst_heif, which the Windows build decodes under Wine, where
# the Linux tools that make the other fixtures cannot run. Needs ImageMagick, g++ and
# libheif-dev. All four are 96 x 64: green, a red block top-left, a blue one top-right.
#
# upright.heic (HEVC) and upright.avif (AV1) are stored turned a quarter to the left, as a phone held upright stores it, with an
# irot box that turns it back, and an EXIF orientation of 6 that says the same, so a reader that
# applies both turns it upside down. heif-enc 1.15 writes no irot box (it keeps a JPEG's EXIF
# orientation but does not turn it into one), so a few lines on libheif's API encode it.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 96x64 xc:'rgb(40,200,60)' -fill 'rgb(220,30,30)' -draw 'rectangle 0,0 23,15' \
    -fill 'rgb(30,40,220)' -draw 'rectangle 72,0 95,15' "$work/upright.png"
convert "$work/upright.png" -compress lzw upright.tif
convert "$work/upright.png" -quality 90 upright.webp

cat >"$work/encode.cpp" <<'CPP'
// encode WIDTH HEIGHT OUT.heic|OUT.avif < raw RGB: HEVC or AV1 at quality 80, turned 90 degrees
// clockwise when shown (irot), with EXIF orientation 6.
#include <libheif/heif.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
int main(int, char **argv)
{
    const int width = atoi(argv[1]), height = atoi(argv[2]);
    heif_image *image;
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y)
        if (fread(plane + y * stride, 3, width, stdin) != size_t(width))
            return 1;
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder;
    const bool avif = strstr(argv[3], ".avif") != nullptr;
    if (heif_context_get_encoder_for_format(
            context, avif ? heif_compression_AV1 : heif_compression_HEVC, &encoder)
            .code)
        return 1;
    heif_encoder_set_lossy_quality(encoder, 80);
    heif_encoding_options *options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation_rotate_90_cw;
    heif_image_handle *handle;
    if (heif_context_encode_image(context, image, encoder, options, &handle).code)
        return 1;
    const unsigned char exif[] = { 'M', 'M', 0, 0x2a, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0,
        0, 1, 0, 6, 0, 0, 0, 0, 0, 0 };
    heif_context_add_exif_metadata(context, handle, exif, sizeof exif);
    return heif_context_write_to_file(context, argv[3]).code != heif_error_Ok;
}
CPP
# shellcheck disable=SC2046
g++ -o "$work/encode" "$work/encode.cpp" $(pkg-config --cflags --libs libheif)
for file in upright.heic upright.avif; do
    convert "$work/upright.png" -rotate 270 -depth 8 rgb:- | "$work/encode" 64 96 "$file"
done
ls -l upright.*
