# Shared by scripts/run, scripts/test and .ci/run: the packages Lumarin needs on Debian or
# Ubuntu, and the build itself.

# Building and running: the compiler, Qt 6, its TIFF/WebP image plug-ins and its SVG plug-ins
# (the window icon), and ffmpeg.
LUMARIN_RUN_PACKAGES="cmake g++ make qt6-base-dev libgl-dev qt6-image-formats-plugins libqt6svg6
    ffmpeg"
# The tests also use a virtual X server, ImageMagick and exiftool for their fixtures, mingw's
# windres for the Windows resources, and the Linux desktop-file and AppStream validators.
LUMARIN_TEST_PACKAGES="$LUMARIN_RUN_PACKAGES xvfb xauth x11-apps xdotool imagemagick
    libimage-exiftool-perl binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
    libx11-dev"

# The Windows build and its tests (scripts/test-windows): mingw-w64, Debian's Qt source package,
# Wine with a font for the Windows programs, and a virtual X server with screenshot, keyboard
# map and clipboard tools for driving the real exe (xclip reads the text of a failure's box).
LUMARIN_WINDOWS_PACKAGES="cmake ninja-build qt6-base-dev dpkg-dev g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 wine wine64 xvfb xauth xdotool x11-xkb-utils imagemagick
    fonts-dejavu-core ffmpeg xclip"
# The Windows installer: CPack's NSIS generator runs makensis; its test under Wine waits for
# the uninstaller's process with pgrep.
LUMARIN_WINDOWS_PACKAGES="$LUMARIN_WINDOWS_PACKAGES nsis procps"

# HEIF (HEIC) and AVIF photos: libheif, found through pkg-config. Debian 12's libheif1 decodes
# HEVC through libde265 and AV1 through dav1d and aom, all linked in (no plug-ins to install);
# the tests make their fixtures with its heif-enc. The Windows build cross-builds libheif
# (scripts/build-heif-mingw.sh; dav1d with meson and nasm) and finds it through pkg-config too.
LUMARIN_RUN_PACKAGES="$LUMARIN_RUN_PACKAGES pkg-config libheif-dev"
LUMARIN_TEST_PACKAGES="$LUMARIN_TEST_PACKAGES pkg-config libheif-dev libheif-examples"
LUMARIN_WINDOWS_PACKAGES="$LUMARIN_WINDOWS_PACKAGES pkg-config meson nasm"
# ffmpeg for Windows, which the folder ships (scripts/build-ffmpeg-mingw.sh): x264 and ffmpeg from
# Debian's source packages (nasm for their assembly, dpkg-dev for their versions), with mingw's
# zlib linked in; its notice takes Debian's copyright files of ffmpeg, x264 and that zlib.
LUMARIN_WINDOWS_PACKAGES="$LUMARIN_WINDOWS_PACKAGES libz-mingw-w64-dev libx264-164"

# The translations: lupdate and lrelease, Qt's CMake functions for them, and Qt's own
# translations (qtbase_*.qm), compiled into Linux and Windows builds alike.
LUMARIN_TRANSLATION_PACKAGES="qt6-l10n-tools qt6-tools-dev qt6-translations-l10n"
LUMARIN_RUN_PACKAGES="$LUMARIN_RUN_PACKAGES $LUMARIN_TRANSLATION_PACKAGES"
LUMARIN_TEST_PACKAGES="$LUMARIN_TEST_PACKAGES $LUMARIN_TRANSLATION_PACKAGES"
LUMARIN_WINDOWS_PACKAGES="$LUMARIN_WINDOWS_PACKAGES qt6-l10n-tools qt6-translations-l10n"

LUMARIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LUMARIN_BUILD=${LUMARIN_BUILD:-$LUMARIN_ROOT/build}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs only what is missing, so a prepared machine needs neither the network nor sudo.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

# The "linux" preset of CMakePresets.json (RelWithDebInfo; warnings are errors when CI is set),
# in LUMARIN_BUILD.
build_lumarin() {
    cmake --preset linux -S "$LUMARIN_ROOT" -B "$LUMARIN_BUILD" -DBUILD_TESTING=ON "$@"
    cmake --build "$LUMARIN_BUILD" --parallel "$(nproc)"
}

# Adds a deb-src entry for every Debian archive the system installs from (deb822 .sources files
# and one-line .list files alike), so that apt-get source finds qt6-base. Does not update the
# package lists.
enable_debian_sources() {
    local name=/etc/apt/sources.list.d/lumarin-deb-src file
    local stanzas="" lines=""
    [ -f "$name.sources" ] || [ -f "$name.list" ] && return 0
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        stanzas+=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[^\n]*deb/ && /debian/ && !/(^|\n)Enabled: *no/ {
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file")$'\n\n'
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        lines+=$(sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' "$file")$'\n'
    done
    echo "Enabling Debian's source packages in $name.*" >&2
    if [[ $stanzas =~ [^[:space:]] ]]; then
        printf '%s' "$stanzas" | as_root tee "$name.sources" >/dev/null
    fi
    if [[ $lines =~ [^[:space:]] ]]; then
        printf '%s' "$lines" | as_root tee "$name.list" >/dev/null
    fi
}
