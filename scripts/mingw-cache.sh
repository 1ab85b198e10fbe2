# Sourced by the scripts that cross-build Lumarin's Windows libraries from Debian's source
# packages (build-heif-mingw.sh, build-qtimageformats-mingw.sh). Each build is kept under
# ${XDG_CACHE_HOME:-~/.cache}/lumarin, keyed by the source versions and the hashes of the
# building script and of this file, behind a lock, like Qt for mingw (build-qt-mingw.sh).

lumarin_cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumarin

# The newest source version the package lists know of: the one the cache is keyed by.
newest_source_version() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -rV | head -n 1
}

# mingw_cache_open NAME VERSIONS SCRIPT [PREFIX...]: sets $prefix and $work. Prints the prefix
# and ends the script when that build is already in the cache; otherwise takes the lock and
# starts afresh. The PREFIXes (Qt for mingw) are where CMake may find Windows packages, besides
# the mingw sysroot and $prefix.
mingw_cache_open() {
    local name=$1 versions=$2 script=$3 hash
    shift 3
    find_roots="$*"
    hash=$(cat "$script" "${BASH_SOURCE[0]}" | sha256sum | cut -c1-12)
    key=$name-$(echo "$versions" | tr -c 'A-Za-z0-9.\n' '_')-mingw-w64-$hash
    prefix=$lumarin_cache/$key
    work=$lumarin_cache/$key.work
    mkdir -p "$lumarin_cache"
    exec 9>"$lumarin_cache/$key.lock"
    flock 9
    if [ -f "$prefix/.complete" ]; then
        echo "$name for mingw-w64 from the cache: $prefix" >&2
        echo "$prefix"
        exit 0
    fi
    rm -rf "$work"
    mkdir -p "$work"
    cd "$work"
    started=$(date +%s)
    # Nothing of the Linux system may leak into the Windows build through pkg-config.
    export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
    write_mingw_toolchain
}

# mingw_cache_close WHAT: marks the prefix complete and prints it.
mingw_cache_close() {
    local elapsed=$(($(date +%s) - started))
    printf '%s, built in %d min %d s with %d jobs\n' \
        "$1" $((elapsed / 60)) $((elapsed % 60)) "$(nproc)" >"$prefix/.complete"
    cat "$prefix/.complete" >&2
    cd "$lumarin_cache"
    rm -rf "$work"
    echo "$prefix"
}

# Fetches and unpacks a source package into the current folder, newest version first: the
# mirror may list a security update whose files it does not serve yet. Prints the folder.
fetch_debian_source() {
    local package=$1 version
    if [ -z "$(newest_source_version "$package")" ]; then
        enable_debian_sources
        as_root apt-get update >&2
    fi
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rVu); do
        if apt-get source "$package=$version" >"source-$package.log" 2>&1; then
            echo "Fetched the source of $package $version" >&2
            find . -maxdepth 1 -type d -name "$package-*" | head -n 1
            return 0
        fi
    done
    cat "source-$package.log" >&2
    echo "Could not fetch the source of $package" >&2
    return 1
}

# CMake's view of the cross compiler, written here so that the cache key covers it.
write_mingw_toolchain() {
    cat >"$work/toolchain.cmake" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $prefix $find_roots)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
}

# run_logged LOG COMMAND...: runs a build step quietly, showing the end of its log on failure.
run_logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; echo "Failed; see $work/$log" >&2; exit 1; }
}
