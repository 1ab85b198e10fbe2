#!/usr/bin/env bash
# Checks that a Windows program folder (the unpacked zip, the installed program) carries what a
# user is owed beside the program: README.txt and the licences in LICENSES, as Windows text
# files (CR LF line ends), none of them empty; and, as it ships ffmpeg.exe, the GPL that binds
# that build and a notice with its exact source versions and configure lines.
#
#   check-windows-notices.sh FOLDER
set -euo pipefail
folder=$1
failed=0
for file in README.txt LICENSES/NOTICE.txt LICENSES/Lumarin-LICENSE.txt LICENSES/LGPL-3.txt LICENSES/GPL-3.txt \
    LICENSES/GPL-2.txt LICENSES/qt6-base-copyright.txt LICENSES/gcc-mingw-w64-copyright.txt \
    LICENSES/mingw-w64-copyright.txt LICENSES/ffmpeg-COPYING.GPLv2.txt \
    LICENSES/ffmpeg-LICENSE.md.txt LICENSES/ffmpeg-copyright.txt LICENSES/x264-COPYING.txt \
    LICENSES/x264-copyright.txt LICENSES/zlib-copyright.txt; do
    path=$folder/$file
    if [ ! -s "$path" ]; then
        echo "missing or empty: $file" >&2
        failed=1
        continue
    fi
    lines=$(wc -l <"$path")
    crlf=$(grep -c $'\r$' "$path" || true)
    if [ "$lines" -ne "$crlf" ]; then
        echo "$file: $((lines - crlf)) of $lines lines do not end in CR LF" >&2
        failed=1
    fi
done
# What the licences are for: Qt's LGPL with its source, the GCC runtime's exception.
grep -q "^MIT License" "$folder/LICENSES/Lumarin-LICENSE.txt" 2>/dev/null ||
    { echo "LICENSES/Lumarin-LICENSE.txt is not Lumarin's MIT licence" >&2; failed=1; }
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$folder/LICENSES/LGPL-3.txt" 2>/dev/null ||
    { echo "LICENSES/LGPL-3.txt is not the LGPL" >&2; failed=1; }
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$folder/LICENSES/gcc-mingw-w64-copyright.txt" 2>/dev/null ||
    { echo "LICENSES/gcc-mingw-w64-copyright.txt lacks the GCC Runtime Library Exception" >&2; failed=1; }
grep -q "winpthreads" "$folder/LICENSES/mingw-w64-copyright.txt" 2>/dev/null ||
    { echo "LICENSES/mingw-w64-copyright.txt says nothing of winpthreads" >&2; failed=1; }
grep -q "apt-get source qt6-base=[0-9]" "$folder/LICENSES/NOTICE.txt" 2>/dev/null ||
    { echo "LICENSES/NOTICE.txt does not say where Qt's source is" >&2; failed=1; }
grep -q 'HKEY_CURRENT_USER\\Software\\Lumarin\\Lumarin' "$folder/README.txt" 2>/dev/null ||
    { echo "README.txt does not say where the settings are" >&2; failed=1; }
[ -f "$folder/ffmpeg.exe" ] || { echo "missing: ffmpeg.exe" >&2; failed=1; }
grep -q "GNU GENERAL PUBLIC LICENSE" "$folder/LICENSES/ffmpeg-COPYING.GPLv2.txt" 2>/dev/null &&
    grep -q "Version 2, June 1991" "$folder/LICENSES/ffmpeg-COPYING.GPLv2.txt" ||
    { echo "LICENSES/ffmpeg-COPYING.GPLv2.txt is not the GPL version 2" >&2; failed=1; }
notice=$folder/LICENSES/NOTICE.txt
for pattern in "apt-get source ffmpeg=[0-9]:*5\.1\.[0-9.]*-[^ ]* x264=[0-9]" \
    "^ *ffmpeg [0-9]:*5\.1\.[^ ]* (Debian source package ffmpeg)" \
    "^ *x264 [0-9]:*0\.[^ ]* (Debian source package x264)" \
    "^ *\./configure .*--enable-gpl --enable-libx264" "^ *CC=.* \./configure --host="; do
    grep -q -- "$pattern" "$notice" 2>/dev/null ||
        { echo "LICENSES/NOTICE.txt lacks ffmpeg's build record ($pattern)" >&2; failed=1; }
done
[ $failed -eq 0 ] || exit 1
echo "$folder: README.txt and $(find "$folder/LICENSES" -type f | wc -l) licence files, CR LF"
