#!/usr/bin/env bash
# Installs Lumarin with its Windows installer under Wine, silently, as a user would, and checks
# what it leaves; later removes it with the uninstaller that the "Apps & features" entry names,
# and checks that nothing of it is left but the user's settings.
#
#   windows-install-test.sh install INSTALLER FOLDER VERSION SCREENSHOT
#       installs (twice: the second run replaces the first, as an update does), checks the
#       files against FOLDER (the runnable folder of `cmake --install`), the licences, the
#       Start-menu shortcut and its icon, the uninstall entry with VERSION, that nothing else
#       was written, the DLLs (check-windows-folder.sh), and starts the installed exe on a
#       virtual X server (run-windows-exe.sh, its screen in SCREENSHOT). Prints the installed
#       exe's path, and nothing else, on stdout.
#   windows-install-test.sh running INSTALLER FOLDER HOLDFILE
#       with the installed Lumarin running (on a virtual X server), runs the installer and the uninstaller
#       silently: each must wait a few seconds, fail with exit code 3 and change nothing (files,
#       shortcut, entry). Then, with Lumarin ended and a file of it held open by HOLDFILE
#       (tests/holdfile.exe), the uninstaller must fail with exit code 4 and keep Uninstall.exe,
#       the shortcut and the entry; the installer, run again as an update, must leave a whole
#       install: the files of FOLDER.
#   windows-install-test.sh uninstall
#       uninstalls silently, waits for the uninstaller, and checks that the files, the shortcut
#       and the uninstall entry are gone, and that the settings and a video the user saved in
#       the program's folder are still there.
#
# Runs in $WINEPREFIX (by default build-windows/wine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine} WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=} LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
# Wine's menu builder mirrors every new Start-menu shortcut as a desktop entry and icons in the
# Linux home; here they go to a folder of the test's own, where the icon is checked.
work=$WINEPREFIX/lumarin-install-test
export XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumarin'
settings_key='HKCU\Software\Lumarin\Lumarin'
# A value of the user's settings that must outlive the program.
marker=installTestKept

exec 3>&1 1>&2
fail() {
    echo "$*" >&2
    exit 1
}

# reg_value KEY NAME: the value's data, or nothing (and status 1) when the key or value is not
# there. reg prints "    NAME    REG_SZ    DATA" with CR LF.
reg_value() {
    local output
    output=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r') || return 1
    sed -n "s/^ *$2 \{4\}REG_[A-Z_]* \{4\}//p" <<<"$output" | grep . || return 1
}
reg_dump() {
    wine reg query "$1" /s 2>/dev/null | tr -d '\r' || true
}

# A Wine program started while the desktop process of earlier ones lingers (a few seconds)
# joins that desktop: one without an X display, where a window opens unseen, or one whose X
# server has just gone, where programs fail.
wait_for_desktop_exit() {
    local deadline=$((SECONDS + 30)) pid busy
    while :; do
        busy=""
        for pid in $(pgrep -f 'explorer\.exe /desktop' || true); do
            { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null |
                grep -qxF "WINEPREFIX=$WINEPREFIX" && busy=$pid
        done
        [ -n "$busy" ] || return 0
        [ $SECONDS -lt $deadline ] || fail "Wine's desktop process $busy did not end"
        sleep 0.2
    done
}
wait_for_desktop_exit

# The user's folders, as the installer sees them.
windows_variable() {
    wine cmd /c "echo %$1%" | tr -d '\r'
}
localappdata=$(windows_variable LOCALAPPDATA)
appdata=$(windows_variable APPDATA)
userprofile=$(windows_variable USERPROFILE)
install_windows="$localappdata\\Programs\\Lumarin"
install_dir=$(realpath -m "$(winepath -u "$install_windows" 2>/dev/null)")
install_dir=${install_dir%/}
shortcut=$(realpath -m "$(winepath -u "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Lumarin.lnk" 2>/dev/null)")
desktop=$(realpath -m "$(winepath -u "$userprofile\\Desktop" 2>/dev/null)")
public_desktop=$(realpath -m "$(winepath -u 'C:\users\Public\Desktop' 2>/dev/null)")
# Wine links the user's desktop to the Linux one, often the home folder itself, so only the
# shortcuts on it are compared.
desktop_shortcuts() {
    find "$desktop/" "$public_desktop/" -maxdepth 1 -iname '*.lnk' 2>/dev/null | sort
}

install() {
    local installer=$1 folder=$2 version=$3 screenshot=$4
    rm -rf "$work"
    mkdir -p "$work"
    wine reg add "$settings_key" /v $marker /t REG_SZ /d kept /f >/dev/null
    # What the installer must leave as it is.
    reg_dump 'HKCU\Environment' >"$work/environment.before"
    reg_dump 'HKCU\Software\Lumarin' >"$work/settings.before"
    desktop_shortcuts >"$work/desktop.before"

    local run
    for run in 1 2; do
        wine "$(winepath -w "$installer")" /S || fail "The installer failed (run $run)"
    done

    [ -f "$install_dir/Lumarin.exe" ] || fail "Nothing installed in $install_windows"
    # The same files as the runnable folder, and the uninstaller.
    [ -f "$install_dir/Uninstall.exe" ] || fail "No Uninstall.exe in $install_windows"
    diff -r -x Uninstall.exe "$folder" "$install_dir" ||
        fail "$install_windows differs from $folder"
    echo "$install_windows: $(find "$install_dir" -type f | wc -l) files, as in $folder, and Uninstall.exe"
    bash "$root/scripts/check-windows-notices.sh" "$install_dir"
    bash "$root/scripts/check-windows-folder.sh" "$install_dir" Lumarin.exe \
        "$WINEPREFIX/drive_c/windows/system32"

    # The uninstall entry of "Apps & features".
    local name expected actual
    declare -A entry=(
        [DisplayName]=Lumarin
        [DisplayVersion]=$version
        [Publisher]="The Lumarin authors"
        [DisplayIcon]="$install_windows\\Lumarin.exe"
        [InstallLocation]=$install_windows
        [UninstallString]="\"$install_windows\\Uninstall.exe\""
    )
    for name in DisplayName DisplayVersion Publisher DisplayIcon InstallLocation UninstallString; do
        expected=${entry[$name]}
        actual=$(reg_value "$uninstall_key" $name) ||
            fail "$uninstall_key has no $name:"$'\n'"$(wine reg query "$uninstall_key" 2>&1)"
        [ "$actual" = "$expected" ] || fail "$uninstall_key\\$name is '$actual', not '$expected'"
    done
    echo "$uninstall_key: Lumarin $version by The Lumarin authors, in $install_windows"

    # The installer's own version record: the version of project(), and who makes it.
    local record
    record=$(x86_64-w64-mingw32-strings -a -el "$installer")
    declare -A wanted=([ProductName]=Lumarin [ProductVersion]=$version [FileVersion]=$version
        [CompanyName]="The Lumarin authors" [FileDescription]="Lumarin $version Setup")
    for name in ProductName ProductVersion FileVersion CompanyName FileDescription; do
        actual=$(grep -A1 -x "$name" <<<"$record" | sed -n 2p)
        [ "$actual" = "${wanted[$name]}" ] ||
            fail "The installer's version record has $name '$actual', not '${wanted[$name]}'"
    done
    echo "The installer's version record: Lumarin $version by The Lumarin authors"

    # The Start-menu shortcut starts the installed exe and shows its icon (Wine's menu builder
    # extracts the icon the shortcut names).
    [ -f "$shortcut" ] || fail "No Start-menu shortcut $shortcut"
    x86_64-w64-mingw32-strings -a -el "$shortcut" | grep -qiF "$install_windows\\Lumarin.exe" ||
        x86_64-w64-mingw32-strings -a "$shortcut" | grep -qiF "$install_windows\\Lumarin.exe" ||
        fail "$shortcut does not start $install_windows\\Lumarin.exe"
    local icon=""
    for _ in $(seq 100); do
        icon=$(find "$XDG_DATA_HOME/icons" -path '*/48x48/apps/*Lumarin*.png' 2>/dev/null | head -n 1)
        [ -n "$icon" ] && break
        sleep 0.2
    done
    [ -n "$icon" ] || fail "The shortcut shows no icon (Wine's menu builder found none)"
    local difference
    difference=$(compare -metric RMSE "$icon" "$root/src/app/lumarin.ico[3]" null: 2>&1 |
        sed -n 's/^[0-9.e+-]* (\([0-9.e+-]*\))$/\1/p') || true
    [ -n "$difference" ] && awk -v d="$difference" 'BEGIN { exit !(d + 0 < 0.02) }' ||
        fail "The shortcut's icon is not Lumarin's (RMSE $difference against lumarin.ico)"
    # It starts Lumarin in the user's profile, never in the program's folder.
    x86_64-w64-mingw32-strings -a -el "$shortcut" | grep -qixF "$userprofile" ||
        fail "$shortcut does not start Lumarin in $userprofile"
    echo "Shortcut $shortcut: starts Lumarin.exe in $userprofile, with Lumarin's icon" \
        "(RMSE $difference)"

    # Nothing else: no PATH change, no desktop shortcut, the settings as they were.
    reg_dump 'HKCU\Environment' | diff "$work/environment.before" - ||
        fail "The installer changed HKCU\\Environment"
    reg_dump 'HKCU\Software\Lumarin' | diff "$work/settings.before" - ||
        fail "The installer changed HKCU\\Software\\Lumarin"
    desktop_shortcuts | diff "$work/desktop.before" - || fail "The installer added to the desktop"

    # The commands above ran without an X display.
    wait_for_desktop_exit
    bash "$root/scripts/run-windows-exe.sh" "$install_dir/Lumarin.exe" "$screenshot"
    echo "$install_dir/Lumarin.exe" >&3
}

# What an installer or uninstaller that must change nothing has to leave: the files with their
# sizes and times, the entry, the shortcut.
install_state() {
    (cd "$install_dir" && find . -type f -printf '%p %s %T@\n' | sort)
    reg_dump "$uninstall_key"
    stat -c '%n %s %Y' "$shortcut"
}

# run_silently EXPECTED_STATUS PROGRAM ARGUMENTS...: runs it and checks its exit code.
run_silently() {
    local expected=$1 status=0 started=$SECONDS
    shift
    wine "$@" || status=$?
    [ $status -eq "$expected" ] ||
        fail "$(basename "$1") $* ended with $status, not $expected, after $((SECONDS - started)) s"
    echo "$(basename "$1"): exit code $status after $((SECONDS - started)) s"
}

running() {
    local installer=$1 folder=$2 holdfile=$3
    [ -f "$install_dir/Lumarin.exe" ] || fail "Lumarin is not installed"
    install_state >"$work/state.before"
    # The installed Lumarin, on a virtual X server: once its window shows, main() has taken the
    # mutex.
    source "$root/scripts/wine-x-session.sh"
    wait_for_desktop_exit
    session_start_x
    session_start "$install_dir/Lumarin.exe"
    local window
    window=$(session_window Lumarin)

    run_silently 3 "$(winepath -w "$installer")" /S
    install_state | diff "$work/state.before" - || fail "The installer changed Lumarin while it ran"
    # Run in place (_?=), the uninstaller is the process whose exit code is read.
    run_silently 3 "$install_dir/Uninstall.exe" /S "_?=$install_windows"
    install_state | diff "$work/state.before" - || fail "The uninstaller changed Lumarin while it ran"
    echo "With Lumarin running, the installer and the uninstaller changed nothing"

    session_close "$window" "$install_dir/Lumarin.exe"
    # A file another program holds open cannot be deleted: the uninstaller says so and keeps
    # itself, the shortcut and the entry.
    local ready=$work/held
    rm -f "$ready"
    wine "$holdfile" "$install_windows\README.txt" "$(winepath -w "$ready")" &
    local holder=$!
    local deadline=$((SECONDS + 60))
    until [ -e "$ready" ]; do
        kill -0 $holder 2>/dev/null || fail "holdfile ended"
        [ $SECONDS -lt $deadline ] || fail "holdfile did not hold README.txt within 60 s"
        sleep 0.2
    done
    run_silently 4 "$install_dir/Uninstall.exe" /S "_?=$install_windows"
    [ -f "$install_dir/Uninstall.exe" ] || fail "The uninstaller removed itself, with files left"
    [ -f "$shortcut" ] || fail "The uninstaller removed the shortcut, with files left"
    reg_value "$uninstall_key" UninstallString >/dev/null ||
        fail "The uninstaller removed the entry, with files left"
    [ -f "$install_dir/README.txt" ] || fail "README.txt, held open, is gone"
    echo "With README.txt held open the uninstaller failed and kept Uninstall.exe, the" \
        "shortcut and the entry"
    kill $holder
    wait $holder 2>/dev/null || true

    # An update over what is left makes a whole install again.
    run_silently 0 "$(winepath -w "$installer")" /S
    diff -r -x Uninstall.exe "$folder" "$install_dir" || fail "$install_windows differs from $folder"
    reg_value "$uninstall_key" UninstallString >/dev/null || fail "The update left no entry"
    [ -f "$shortcut" ] || fail "The update left no shortcut"
    echo "The update over it left a whole install"
}

# The folders of the uninstaller's copies, in whatever temporary folder (cmd would name it in a
# legacy code page, which mangles its letters).
uninstaller_copies() {
    find "$WINEPREFIX/drive_c" -maxdepth 6 -type d -name '~nsu*.tmp' | sort
}

uninstall() {
    local uninstaller location
    uninstaller=$(reg_value "$uninstall_key" UninstallString) || fail "Lumarin is not installed"
    location=$(reg_value "$uninstall_key" InstallLocation) || fail "$uninstall_key has no InstallLocation"
    uninstaller=${uninstaller#\"}
    uninstaller=${uninstaller%\"}
    uninstaller_copies >"$work/temp.before"
    # A video the user saved into the program's folder is the user's, not the program's.
    local video="$install_dir/my video 'ñ'.mp4"
    printf 'not a program file\n' >"$video"
    # The uninstaller copies itself to the temporary folder, starts the copy (Un.exe /S
    # _?=FOLDER) and returns; the copy deletes the entry last.
    wine "$uninstaller" /S || fail "$uninstaller failed"
    local deadline=$((SECONDS + 120))
    while reg_value "$uninstall_key" UninstallString >/dev/null ||
        pgrep -f 'Un\.exe /S _\?=' >/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "The uninstaller did not finish within 120 s"
        sleep 0.2
    done
    local left=0
    if [ "$(find "$install_dir" -mindepth 1 2>/dev/null)" != "$video" ]; then
        echo "$location should hold the user's video alone; it holds:" >&2
        find "$install_dir" -mindepth 1 >&2 || true
        left=1
    fi
    [ ! -e "$shortcut" ] || { echo "The shortcut is left: $shortcut" >&2; left=1; }
    if wine reg query "$uninstall_key" >/dev/null 2>&1; then
        echo "The uninstall entry is left: $uninstall_key" >&2
        left=1
    fi
    [ "$(reg_value "$settings_key" $marker)" = kept ] ||
        { echo "The settings ($settings_key) are gone" >&2; left=1; }
    [ $left -eq 0 ] || exit 1
    rm "$video"
    rmdir "$install_dir"
    # Windows deletes the uninstaller's copy at the next start, which a Wine prefix never has;
    # the tests that follow share this temporary folder.
    uninstaller_copies | comm -13 "$work/temp.before" - |
        while IFS= read -r copy; do rm -rf "$copy"; done
    echo "Uninstalled: $location, the shortcut and the entry gone; the user's video in it and" \
        "$settings_key kept"
    wine reg delete "$settings_key" /v $marker /f >/dev/null
}

case ${1:-} in
    install) shift; install "$@" ;;
    running) shift; running "$@" ;;
    uninstall) uninstall ;;
    *) fail "usage: $0 install INSTALLER FOLDER VERSION SCREENSHOT | running INSTALLER FOLDER HOLDFILE |" \
        "uninstall" ;;
esac
