#!/usr/bin/env bash
# Starts a Windows GUI program under Wine on a virtual X server of its own, checks that its window
# appears and is drawn (a screenshot that is not blank), closes the window as a user would
# (Alt+F4, which Windows turns into WM_CLOSE) and checks that the program exits with 0.
#
#   run-windows-exe.sh EXE SCREENSHOT [WINDOW_NAME]
set -euo pipefail
exe=$1 screenshot=$2 name=${3:-Lumarin}
source "$(dirname "$0")/wine-x-session.sh"

session_start_x
session_start "$exe"
window=$(session_window "$name")
# Drawn when the screenshot has more than the few colours of an empty frame.
colours=0
for _ in $(seq 60); do
    import -window root "$screenshot"
    colours=$(identify -format %k "$screenshot")
    [ "$colours" -gt 16 ] && break
    sleep 0.5
done
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
echo "Window $window ($geometry), screenshot $screenshot: $colours colours"
[ "$colours" -gt 16 ] || { echo "The screenshot is blank" >&2; exit 1; }

session_close "$window" "$exe"
