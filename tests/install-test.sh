#!/bin/sh
# Installs the build into a private DESTDIR, checks the layout and validates the desktop entry
# and the AppStream metadata, then builds the Debian package and checks what it holds and needs.
# Usage: install-test.sh BUILD_DIR
# Exits with 77, which CTest shows as skipped, when a tool is missing, except under CI (CI set),
# where that is a failure.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
need() {
    command -v "$1" >/dev/null && return 0
    [ -n "${CI:-}" ] && fail "$1 is not installed"
    echo "SKIP: $1 is not installed"; exit 77
}
need desktop-file-validate
need appstreamcli
need dpkg-deb

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root=$work/root/usr
for file in bin/Lumarin share/applications/org.lumarin.Lumarin.desktop \
    share/metainfo/org.lumarin.Lumarin.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.lumarin.Lumarin.svg; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
[ -x "$root/bin/Lumarin" ] || fail "bin/Lumarin is not executable"
grep -q '^Icon=org.lumarin.Lumarin$' "$root/share/applications/org.lumarin.Lumarin.desktop" ||
    fail "the desktop entry names another icon"
desktop-file-validate "$root/share/applications/org.lumarin.Lumarin.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/org.lumarin.Lumarin.metainfo.xml" ||
    fail "appstreamcli validate"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack -G DEB"
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6 ffmpeg; do
    echo "$depends" | grep -q "$package" || fail "the package does not depend on $package"
done
# The release the metadata names is the project's version, as the package's is.
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$root/share/metainfo/org.lumarin.Lumarin.metainfo.xml" ||
    fail "the AppStream metadata does not name release $version"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/Lumarin ./usr/share/applications/org.lumarin.Lumarin.desktop \
    ./usr/share/metainfo/org.lumarin.Lumarin.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.lumarin.Lumarin.svg; do
    echo "$contents" | grep -q " $file\$" || fail "the package lacks $file"
done
echo "PASS: installed layout, validators and package"
