#!/usr/bin/env bash
# Makes a video with the real Windows exe under Wine on a virtual X server of its own, as a user
# would at the keyboard: three flat-coloured photos, then a TIFF, a WebP and a HEIC phone photo
# (stored turned, upright by its own transform), added through "Add Images..." (Wine's own
# Windows file dialog), the size, FPS, output file and ffmpeg typed into their fields, "Create
# Video", the "Done" box, Alt+F4. The photos' folder and the output's have a space, a quote and
# non-ASCII letters in their names. The video is then checked from Linux: fps frames per photo
# of the set size, the flat photos' colours in their order, and the other three upright (red
# top left, blue top right, green below), fps frames each.
#
#   windows-whole-build.sh EXE [FFMPEG_EXE | included]
#
# Runs in $WINEPREFIX (by default build-windows/wine); FFMPEG_EXE is the Windows ffmpeg typed
# into the field (by default the one scripts/test-windows fetches). With "included" the field is
# left empty, with no ffmpeg on the PATH, so that the ffmpeg.exe beside EXE makes the video; the
# output path is then pasted as Explorer's "Copy as path" gives it, between quotes. The controls are reached with Tab in the
# window's focus order (tests/tst_mainwindow.cpp checks it), from the list, which has the focus
# when the window opens: Add Images..., Remove, Move Up, Move Down, Clear, the size choice,
# Width, Height, FPS, its quick picks, Quality, the fit modes (one stop), Output MP4, its
# Browse..., ffmpeg Path, its Browse..., Create Video. A typed width and height set the size
# choice to Custom.
# Nothing depends on where a control is drawn, so Wine keeps its own fonts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$1
ffmpeg_exe=${2:-$root/build-windows/ffmpeg-4.1/node_modules/@ffmpeg-installer/win32-x64/ffmpeg.exe}
[ "$ffmpeg_exe" = included ] || ffmpeg_exe=$(realpath "$ffmpeg_exe")
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine} WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=} LC_ALL=C.UTF-8
source "$root/scripts/wine-x-session.sh"

width=320 height=240 fps=5
names=(a.png b.png c.png upright.tif upright.webp upright.heic)
colours=("255 0 0" "0 192 0" "32 64 255")
# The fixtures of tests/data, 96 x 64, letterboxed into 320 x 240: a point in the red block, one
# in the blue block and one in the green, each with its colour.
samples=("40 40 220 30 30" "280 40 30 40 220" "160 150 40 200 60")
photos_windows="C:\\Fotos 'été'"
photos=$WINEPREFIX/drive_c/${photos_windows#C:\\}
videos_windows="C:\\Vidéos 'ñü' x"
videos=$WINEPREFIX/drive_c/${videos_windows#C:\\}
output_windows="$videos_windows\\clip 'ñ é'.mp4"
video="$videos/clip 'ñ é'.mp4"
ffmpeg_windows="Z:${ffmpeg_exe//\//\\}"
typed_output=$output_windows
if [ "$ffmpeg_exe" = included ]; then
    ffmpeg_windows=""
    typed_output="\"$output_windows\""
    # Nothing named ffmpeg where Windows looks for programs.
    export WINEPATH=""
    [ ! -e "$(dirname "$exe")/ffmpeg.exe" ] && { echo "No ffmpeg.exe beside $exe" >&2; exit 1; }
    for folder in windows windows/system32; do
        [ ! -e "$WINEPREFIX/drive_c/$folder/ffmpeg.exe" ] ||
            { echo "$WINEPREFIX has an ffmpeg.exe in C:\\$folder" >&2; exit 1; }
    done
fi

fail() {
    import -window root "$session_work/failure.png" 2>/dev/null &&
        cp "$session_work/failure.png" "$videos/failure.png" 2>/dev/null &&
        echo "Screen at the failure: $videos/failure.png" >&2
    echo "$*" >&2
    exit 1
}

rm -rf "$photos" "$videos"
mkdir -p "$photos" "$videos"
# The list an earlier run left comes back at the start; this run begins with an empty one.
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Lumarin/Lumarin/list.json
for i in "${!colours[@]}"; do
    convert -size 64x48 "xc:rgb(${colours[i]// /,})" "$photos/${names[i]}"
done
for name in "${names[@]:${#colours[@]}}"; do
    cp "$root/tests/data/$name" "$photos/$name"
done

session_start_x
session_add_letters "$photos_windows$output_windows"
session_start "$exe"
window=$(session_window Lumarin)
# Keys reach the controls once the window is drawn: more than the few colours of an empty frame.
for _ in $(seq 60); do
    [ "$(import -window "$window" png:- | identify -format %k -)" -gt 16 ] && break
    sleep 0.5
done
xdotool windowfocus --sync "$window"
# tab [COUNT]: moves the keyboard focus on by COUNT controls (1 by default).
tab() { xdotool key --delay 50 $(printf 'Tab %.0s' $(seq "${1:-1}")); }
# Replaces the text of the field that has the focus.
fill() {
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}
# waits_for_no WINDOW_NAME SECONDS: until no visible window has that name.
waits_for_no() {
    local deadline=$((SECONDS + $2))
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "The window $1 did not close"
        sleep 0.2
    done
}

# From the list to "Add Images...", pressed with the space bar. Wine's dialog opens with the
# focus in its file-name box, which takes several quoted names, absolute ones too.
tab
xdotool key space
dialog=$(session_window "Select Images" 30)
xdotool windowfocus --sync "$dialog"
selection=""
for name in "${names[@]}"; do selection+="\"$photos_windows\\$name\" "; done
xdotool type --delay 20 "$selection"
xdotool key Return
waits_for_no "Select Images" 30

# The focus is back on "Add Images...": past the four other buttons and the size choice to
# Width, then on.
xdotool windowfocus --sync "$window"
tab 6
fill "$width"
tab
fill "$height"
tab
fill "$fps"
# Past the frame rates' quick picks, the quality and the fit modes, whose choices stay as they
# were.
tab 4
fill "$typed_output"
tab 2
if [ -n "$ffmpeg_windows" ]; then
    fill "$ffmpeg_windows"
else
    xdotool key ctrl+a BackSpace
fi
tab 2
xdotool key space

# The build ends in a box: "Done", or "Failed" or a warning that names what is wrong.
boxes='^(Done|Failed|No Images|No Output File|Invalid Output File|Replace File\?)$'
box="" deadline=$((SECONDS + 180))
while [ -z "$box" ]; do
    box=$(xdotool search --onlyvisible --name "$boxes" 2>/dev/null | head -n 1) || true
    [ -n "$box" ] && break
    kill -0 "$session_program" 2>/dev/null ||
        { cat "$session_work/program.log" >&2; fail "$exe ended during the build"; }
    [ $SECONDS -lt $deadline ] || fail "No box appeared within 180 s of Create Video"
    sleep 0.5
done
title=$(xdotool getwindowname "$box")
if [ "$title" != Done ]; then
    # A message box copies its text with Ctrl+C; Wine hands the clipboard to X.
    xdotool windowfocus --sync "$box"
    xdotool key ctrl+c
    text=""
    if command -v xclip >/dev/null; then
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || true
    elif command -v xsel >/dev/null; then
        text=$(timeout 5 xsel -o -b 2>/dev/null) || true
    fi
    fail "The build ended in a box \"$title\"${text:+:$'\n'$text}"
fi
echo "Box \"Done\" after Create Video"
xdotool windowfocus --sync "$box"
# Escape is its Ok; Return would press the focused button, which may be Open Video.
xdotool key Escape
waits_for_no Done 30
session_close "$window" "$exe"

[ -f "$video" ] || fail "No video at $video"
probe=$(ffprobe -v error -count_frames -select_streams v:0 \
    -show_entries stream=nb_read_frames,width,height -of default=noprint_wrappers=1 "$video")
frames=$(sed -n 's/^nb_read_frames=//p' <<<"$probe")
echo "$video: $(tr '\n' ' ' <<<"$probe")"
[ "$frames" = $((fps * ${#names[@]})) ] ||
    fail "$frames frames instead of $fps x ${#names[@]} = $((fps * ${#names[@]}))"
grep -qx "width=$width" <<<"$probe" && grep -qx "height=$height" <<<"$probe" ||
    fail "The video is not $width x $height"

# Each frame's mean colour, in order, against the photos': fps frames each. The video is BT.709 in
# TV range, as it says: decoded so, to RGB at full size, and only then averaged (averaging the
# subsampled colour planes first moves a flat red by 24 steps).
decode=scale=in_color_matrix=bt709:in_range=tv,format=rgb24
mapfile -t means < <(ffmpeg -v error -i "$video" -vf "$decode,scale=1:1" -f rawvideo -pix_fmt rgb24 - |
    od -An -v -tu1 -w3)
[ ${#means[@]} -eq "$frames" ] || fail "${#means[@]} frames decoded instead of $frames"
flat_frames=$((fps * ${#colours[@]}))
for frame in "${!means[@]}"; do
    [ "$frame" -lt "$flat_frames" ] || break
    read -r r g b <<<"${means[frame]}"
    read -r er eg eb <<<"${colours[frame / fps]}"
    for pair in "$r $er" "$g $eg" "$b $eb"; do
        read -r got want <<<"$pair"
        # The encoder's colour conversion moves a flat colour by a few steps.
        [ $((got > want ? got - want : want - got)) -le 20 ] || fail "Frame $frame is ($r, $g, $b)," \
            "not the colour of ${names[frame / fps]} ($er, $eg, $eb)"
    done
done
echo "Frames in order: $fps of ${names[0]}, $fps of ${names[1]}, $fps of ${names[2]}"
# The TIFF, WebP and HEIC frames, point by point: upright, and in their places.
for sample in "${samples[@]}"; do
    read -r x y er eg eb <<<"$sample"
    mapfile -t points < <(ffmpeg -v error -i "$video" -vf "$decode,crop=1:1:$x:$y" -f rawvideo \
        -pix_fmt rgb24 - | od -An -v -tu1 -w3)
    for frame in $(seq "$flat_frames" $((frames - 1))); do
        read -r r g b <<<"${points[frame]}"
        for pair in "$r $er" "$g $eg" "$b $eb"; do
            read -r got want <<<"$pair"
            [ $((got > want ? got - want : want - got)) -le 40 ] || fail "Frame $frame of" \
                "${names[frame / fps]} is ($r, $g, $b) at ($x, $y), not ($er, $eg, $eb)"
        done
    done
done
echo "Frames in order and upright: $fps each of ${names[*]:${#colours[@]}}"
rm -rf "$photos" "$videos"
