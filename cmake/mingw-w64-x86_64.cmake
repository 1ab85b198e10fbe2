# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, which
# Qt needs for std::thread and friends):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH="<Qt for mingw>;<image plug-ins>;<libheif>" [-DQT_HOST_PATH=/usr]
#
# The prefixes are those that scripts/build-qt-mingw.sh, build-qtimageformats-mingw.sh and
# build-heif-mingw.sh print.
# Qt's tools (moc, rcc, uic) come from the Linux Qt of the same version (QT_HOST_PATH). ctest runs
# the test programs through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUMARIN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMARIN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMARIN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMARIN_MINGW}-windres)

# Libraries, headers and packages only from the mingw sysroot and the Windows Qt, never from Linux;
# programs (the Linux Qt's tools, Wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${LUMARIN_MINGW})
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
endforeach()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (libheif) looks only in the prefixes given, never at the Linux system's .pc files.
set(pkg_config_dirs "")
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    if(IS_DIRECTORY ${prefix}/lib/pkgconfig)
        list(APPEND pkg_config_dirs ${prefix}/lib/pkgconfig)
    endif()
endforeach()
list(APPEND pkg_config_dirs /usr/${LUMARIN_MINGW}/lib/pkgconfig)
string(REPLACE ";" ":" pkg_config_dirs "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_PATH} "")

if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The Linux Qt whose tools the Windows build uses")
endif()
# Debian keeps Qt's CMake files in a multiarch folder, not under QT_HOST_PATH/lib/cmake.
if(NOT QT_HOST_PATH_CMAKE_DIR)
    file(GLOB host_cmake_dirs ${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo ${QT_HOST_PATH}/lib/cmake/Qt6HostInfo)
    if(host_cmake_dirs)
        list(GET host_cmake_dirs 0 host_cmake_dir)
        get_filename_component(host_cmake_dir ${host_cmake_dir} DIRECTORY)
        set(QT_HOST_PATH_CMAKE_DIR ${host_cmake_dir} CACHE PATH "The Linux Qt's CMake files")
    endif()
endif()

# The C++ runtime DLLs a mingw program needs beside it.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE winpthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(stdcxx_dir "${stdcxx_dll}" DIRECTORY)
get_filename_component(winpthread_dir "${winpthread_dll}" DIRECTORY)
set(LUMARIN_MINGW_RUNTIME_DIRS "${stdcxx_dir};${winpthread_dir}")

find_program(LUMARIN_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(LUMARIN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMARIN_WINE})
endif()
