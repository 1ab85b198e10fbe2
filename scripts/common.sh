# Shared by scripts/run, scripts/test and .ci/run: the packages Lumarin needs on Debian or
# Ubuntu, and the build itself.

# Building and running: the compiler, Qt 6 and its TIFF/WebP image plug-ins, and ffmpeg.
LUMARIN_RUN_PACKAGES="cmake g++ make qt6-base-dev libgl-dev qt6-image-formats-plugins ffmpeg"
# The tests also use a virtual X server, ImageMagick and exiftool for their fixtures, mingw's
# windres for the Windows resources, and the Linux desktop-file and AppStream validators.
LUMARIN_TEST_PACKAGES="$LUMARIN_RUN_PACKAGES xvfb xauth x11-apps xdotool imagemagick
    libimage-exiftool-perl binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
    libx11-dev"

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

build_lumarin() {
    cmake -S "$LUMARIN_ROOT" -B "$LUMARIN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$LUMARIN_BUILD" --parallel "$(nproc)"
}
