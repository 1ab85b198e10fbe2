#!/usr/bin/env bash
# Checks that a Windows program folder runs as it is: every DLL that its exe and its DLLs import
# is in the folder or is one of Windows' own, the Qt plug-ins (TIFF and WebP among them) and
# libheif's DLLs are in place, and the exe is a GUI program (no console window).
#
#   check-windows-folder.sh FOLDER EXE SYSTEM32
#
# SYSTEM32 is the system32 folder of a Wine prefix, which stands for Windows' own DLLs.
set -euo pipefail
folder=$1 exe=$2 system32=$3
objdump=x86_64-w64-mingw32-objdump
failed=0

for file in "$exe" Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_seh-1.dll libstdc++-6.dll \
    libwinpthread-1.dll platforms/qwindows.dll imageformats/qtiff.dll imageformats/qwebp.dll \
    libheif.dll libde265.dll libdav1d.dll; do
    [ -f "$folder/$file" ] || { echo "missing: $file" >&2; failed=1; }
done
for kind in imageformats styles; do
    compgen -G "$folder/$kind/*.dll" >/dev/null || { echo "no $kind plug-ins" >&2; failed=1; }
done

subsystem=$("$objdump" -p "$folder/$exe" | sed -n 's/^Subsystem[[:space:]]*//p')
case $subsystem in
    00000002*) ;;
    *) echo "$exe is not a Windows GUI program (subsystem $subsystem)" >&2; failed=1 ;;
esac

# Windows looks for a DLL in the exe's folder first, then in its own folders.
shipped=$(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
windows=$(find "$system32" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
binaries=0
used_windows=()
while IFS= read -r -d '' binary; do
    binaries=$((binaries + 1))
    while IFS= read -r dll; do
        name=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
        if grep -qxF "$name" <<<"$shipped"; then
            continue
        elif [[ $name == api-ms-win-* ]] || grep -qxF "$name" <<<"$windows"; then
            used_windows+=("$name")
        else
            echo "${binary#"$folder"/} imports $dll, which is neither in the folder nor Windows'" >&2
            failed=1
        fi
    done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)

[ $failed -eq 0 ] || exit 1
echo "$folder: $binaries binaries, GUI subsystem; $(wc -w <<<"$shipped") DLLs in the folder;" \
    "Windows' own: $(printf '%s\n' "${used_windows[@]}" | sort -u | tr '\n' ' ')"
