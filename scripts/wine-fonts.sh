# Sourced by test-windows and wine-x-session.sh. wine_fonts_only_dejavu FOLDER: points
# fontconfig, and so Wine, at the DejaVu fonts alone, with its cache in FOLDER.
wine_fonts_only_dejavu() {
    mkdir -p "$1/fontcache"
    cat >"$1/fonts.conf" <<EOF_FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$1/fontcache</cachedir>
</fontconfig>
EOF_FONTS
    export FONTCONFIG_FILE=$1/fonts.conf
}
