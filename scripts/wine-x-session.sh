# Sourced by run-windows-exe.sh and windows-whole-build.sh: a virtual X server of their own, a
# Windows GUI program started under Wine on it, and its closing as a user would close it.
#
# The program must run from its own folder alone, so WINEPATH is cleared, and on the X server,
# so no platform is forced on Qt. Everything started here is stopped when the script exits.

session_work=$(mktemp -d)
session_xvfb=""
session_program=""
session_cleanup() {
    [ -z "$session_program" ] || kill "$session_program" 2>/dev/null || true
    [ -z "$session_xvfb" ] || kill "$session_xvfb" 2>/dev/null || true
    rm -rf "$session_work"
}
trap session_cleanup EXIT

# The prefix's TEMP and TMP end in %LUMARIN_TEST_TEMP%, a test's own folder under ctest
# (scripts/test-windows); here it is empty.
export LUMARIN_TEST_TEMP=""

# Xvfb picks a free display and writes its number. It keeps its keyboard map (below) when its
# last client goes, instead of starting afresh.
session_start_x() {
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$session_work/display" \
        2>"$session_work/xvfb.log" &
    session_xvfb=$!
    for _ in $(seq 100); do [ -s "$session_work/display" ] && break; sleep 0.1; done
    [ -s "$session_work/display" ] ||
        { cat "$session_work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(head -n 1 "$session_work/display")
    export DISPLAY
}

# xdotool types a letter that the keyboard map lacks by binding it to a spare key for a moment,
# and Wine may read the map only after the next letter has taken the key ("ñü" arrived as "ü").
# So every non-ASCII letter of the arguments gets a spare key of its own beforehand.
session_add_letters() {
    local letters keymap free line="" code key
    letters=$(printf '%s' "$*" | LC_ALL=C.UTF-8 grep -o '[^ -~]' | sort -u) || return 0
    keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null)
    # Keys that have a keycode but no symbols.
    free=$(awk '/^xkb_keycodes/ { section = "codes" } /^xkb_symbols/ { section = "symbols" }
        section == "codes" && match($0, /<[A-Z0-9]+> = [0-9]+;/) { order[++n] = $1 }
        section == "symbols" && match($0, /key +<[A-Z0-9]+>/) {
            name = substr($0, RSTART, RLENGTH); sub(/key +/, "", name); used[name] = 1 }
        END { for (i = 1; i <= n; i++) if (!(order[i] in used)) print order[i] }' <<<"$keymap")
    while read -r letter; do
        key=$(head -n 1 <<<"$free")
        [ -n "$key" ] || { echo "No spare key left for $letter" >&2; exit 1; }
        free=$(tail -n +2 <<<"$free")
        code=$(printf '%d' "'$letter")
        # Latin-1 keysyms are the code points themselves; the rest are Unicode keysyms.
        [ "$code" -le 255 ] || code=$((0x1000000 + code))
        line+=$(printf '    key %s { [ 0x%x ] };\\n' "$key" "$code")
    done <<<"$letters"
    awk -v add="$line" '/^xkb_symbols/ { inside = 1 }
        inside && /^};/ { printf "%s", add; inside = 0 } { print }' <<<"$keymap" \
        >"$session_work/keymap.xkb"
    xkbcomp "$session_work/keymap.xkb" "$DISPLAY" 2>/dev/null
}

# session_start EXE: starts the program from its own folder; its output goes to
# $session_work/program.log.
session_start() {
    (cd "$(dirname "$1")" && exec env -u WINEPATH -u WINEQT_QPA_PLATFORM wine "$(basename "$1")") \
        >"$session_work/program.log" 2>&1 &
    session_program=$!
}

# session_window NAME [SECONDS]: the id of the first visible window whose name starts with NAME.
# Polled rather than waited for with --sync, which gives up when a window it saw goes away
# while it looks (BadWindow), as Wine's short-lived windows do.
session_window() {
    local deadline=$((SECONDS + ${2:-120})) found=""
    while [ -z "$found" ]; do
        found=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && break
        [ $SECONDS -lt $deadline ] || {
            cat "$session_work/program.log" >&2; echo "No window named $1 appeared" >&2; exit 1; }
        sleep 0.2
    done
    echo "$found"
}

# session_close WINDOW EXE: Alt+F4, which Windows turns into WM_CLOSE, then exit code 0.
session_close() {
    local status=0
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers alt+F4
    if ! timeout 60 tail --pid="$session_program" -f /dev/null; then
        # Whether the key was lost or the program hangs on its way out.
        local shown=closed
        xdotool getwindowname "$1" >/dev/null 2>&1 && shown="still open: $(xdotool getwindowname "$1")"
        import -window root "$session_work/not-closed.png" 2>/dev/null &&
            cp "$session_work/not-closed.png" "$(dirname "$2")/not-closed.png" 2>/dev/null || true
        cat "$session_work/program.log" >&2
        echo "$2 did not exit after Alt+F4 (its window: $shown; screen: $(dirname "$2")/not-closed.png)" >&2
        exit 1
    fi
    wait "$session_program" || status=$?
    session_program=""
    [ "$status" -eq 0 ] ||
        { cat "$session_work/program.log" >&2; echo "$2 exited with $status" >&2; exit 1; }
    echo "Closed with Alt+F4, exit code 0"
}
