#!/usr/bin/env bash
# Starts a Windows GUI program under Wine on a virtual X server of its own, checks that its window
# appears and is drawn (a screenshot that is not blank), closes the window as a user would
# (Alt+F4, which Windows turns into WM_CLOSE) and checks that the program exits with 0.
#
#   run-windows-exe.sh EXE SCREENSHOT [WINDOW_NAME]
#
# The program must run from its own folder alone, so WINEPATH is cleared, and on the X server,
# so no platform is forced on Qt.
set -euo pipefail
exe=$1 screenshot=$2 name=${3:-Lumarin}
work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

(cd "$(dirname "$exe")" && exec env -u WINEPATH -u WINEQT_QPA_PLATFORM wine "$(basename "$exe")") \
    >"$work/program.log" 2>&1 &
program=$!

window=$(timeout 120 xdotool search --sync --onlyvisible --name "^$name" | head -n 1) || {
    cat "$work/program.log" >&2; echo "No window named $name appeared" >&2; exit 1; }
# Drawn when the screenshot has more than the few colours of an empty frame.
colours=0
for _ in $(seq 30); do
    sleep 1
    import -window root "$screenshot"
    colours=$(identify -format %k "$screenshot")
    [ "$colours" -gt 16 ] && break
done
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
echo "Window $window ($geometry), screenshot $screenshot: $colours colours"
[ "$colours" -gt 16 ] || { echo "The screenshot is blank" >&2; exit 1; }

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+F4
status=0
timeout 60 tail --pid="$program" -f /dev/null || { echo "$exe did not exit after Alt+F4" >&2; exit 1; }
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || { cat "$work/program.log" >&2; echo "$exe exited with $status" >&2; exit 1; }
echo "Closed with Alt+F4, exit code 0"
