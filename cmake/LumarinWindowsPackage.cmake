# The Windows packages, included by the root CMakeLists.txt on Windows builds before
# include(CPack): README.txt and the licences of what ships with the program, installed beside
# the exe so that the zip and the installer both carry them, and the installer itself (NSIS).

set(lumarin_windows_source ${PROJECT_SOURCE_DIR}/packaging/windows)
set(lumarin_windows_binary ${PROJECT_BINARY_DIR}/packaging/windows)

# Notepad on older Windows shows a file with bare LF line ends as one long line.
function(lumarin_write_crlf source destination)
    file(READ "${source}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${destination}" "${text}")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${source}")
endfunction()

# A Debian package's version or its source's (field Version or source:Version), for the
# notice's pointers to the source code.
function(lumarin_debian_version package field variable)
    set(version unknown)
    find_program(LUMARIN_DPKG_QUERY dpkg-query)
    if(LUMARIN_DPKG_QUERY)
        execute_process(COMMAND "${LUMARIN_DPKG_QUERY}" -W "-f=\${${field}}" ${package}
            OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_QUIET)
        if(result EQUAL 0 AND output)
            set(version "${output}")
        endif()
    endif()
    set(${variable} "${version}" PARENT_SCOPE)
endfunction()

# The DLLs come from a cross build on Debian: Qt from Debian's qt6-base source package
# (scripts/build-qt-mingw.sh notes which version in its prefix's .complete), the runtime from
# Debian's mingw-w64 packages. Their licence texts are Debian's own copies.
set(LUMARIN_QT_VERSION ${Qt6_VERSION})
set(LUMARIN_QT_SOURCE_VERSION "")
if(EXISTS "${QT6_INSTALL_PREFIX}/.complete")
    file(STRINGS "${QT6_INSTALL_PREFIX}/.complete" qt_build_note LIMIT_COUNT 1)
    if(qt_build_note MATCHES "^qt6-base ([^ ,]+)")
        set(LUMARIN_QT_SOURCE_VERSION ${CMAKE_MATCH_1})
    endif()
endif()
if(NOT LUMARIN_QT_SOURCE_VERSION)
    lumarin_debian_version(qt6-base-dev source:Version LUMARIN_QT_SOURCE_VERSION)
endif()
set(lumarin_gcc_runtime gcc-mingw-w64-x86-64-posix-runtime)
lumarin_debian_version(${lumarin_gcc_runtime} Version LUMARIN_GCC_VERSION)
lumarin_debian_version(${lumarin_gcc_runtime} source:Version LUMARIN_GCC_SOURCE_VERSION)
lumarin_debian_version(mingw-w64-common source:Version LUMARIN_MINGW_SOURCE_VERSION)

set(lumarin_licenses
    "LGPL-3.txt|/usr/share/common-licenses/LGPL-3|base-files"
    "GPL-3.txt|/usr/share/common-licenses/GPL-3|base-files"
    "GPL-2.txt|/usr/share/common-licenses/GPL-2|base-files"
    "qt6-base-copyright.txt|/usr/share/doc/qt6-base-dev/copyright|qt6-base-dev"
    "gcc-mingw-w64-copyright.txt|/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-mingw-w64-base"
    "mingw-w64-copyright.txt|/usr/share/doc/mingw-w64-common/copyright|mingw-w64-common"
    "qt6-imageformats-copyright.txt|/usr/share/doc/qt6-image-formats-plugins/copyright|qt6-image-formats-plugins"
    "libheif-copyright.txt|/usr/share/doc/libheif1/copyright|libheif1"
    "libde265-copyright.txt|/usr/share/doc/libde265-0/copyright|libde265-0"
    "dav1d-copyright.txt|/usr/share/doc/libdav1d6/copyright|libdav1d6")

# ffmpeg for Windows, built with libx264 from Debian's sources (scripts/build-ffmpeg-mingw.sh,
# which scripts/test-windows runs and names here), ships beside the exe, which uses it when the
# ffmpeg field is empty and the PATH has none. Its notice quotes the build's record: the source
# versions and the configure lines.
set(LUMARIN_WINDOWS_FFMPEG "" CACHE PATH
    "The prefix of ffmpeg for Windows (scripts/build-ffmpeg-mingw.sh) whose ffmpeg.exe ships")
set(LUMARIN_FFMPEG_NOTICE "")
if(LUMARIN_WINDOWS_FFMPEG)
    set(ffmpeg_info "${LUMARIN_WINDOWS_FFMPEG}/ffmpeg-build-info.txt")
    if(NOT EXISTS "${LUMARIN_WINDOWS_FFMPEG}/bin/ffmpeg.exe" OR NOT EXISTS "${ffmpeg_info}")
        message(FATAL_ERROR "${LUMARIN_WINDOWS_FFMPEG} holds no ffmpeg.exe and build record")
    endif()
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${ffmpeg_info}")
    file(STRINGS "${ffmpeg_info}" ffmpeg_record)
    set(LUMARIN_FFMPEG_RECORD "")
    foreach(line IN LISTS ffmpeg_record)
        if(line MATCHES "^ffmpeg ([^ ]+) \\(Debian source package")
            set(LUMARIN_FFMPEG_SOURCE_VERSION ${CMAKE_MATCH_1})
        elseif(line MATCHES "^x264 ([^ ]+) \\(Debian source package")
            set(LUMARIN_X264_SOURCE_VERSION ${CMAKE_MATCH_1})
        endif()
        string(APPEND LUMARIN_FFMPEG_RECORD "    ${line}\n")
    endforeach()
    install(PROGRAMS "${LUMARIN_WINDOWS_FFMPEG}/bin/ffmpeg.exe" DESTINATION .)
    list(APPEND lumarin_licenses
        "ffmpeg-COPYING.GPLv2.txt|${LUMARIN_WINDOWS_FFMPEG}/share/licenses/ffmpeg-COPYING.GPLv2.txt|ffmpeg"
        "ffmpeg-LICENSE.md.txt|${LUMARIN_WINDOWS_FFMPEG}/share/licenses/ffmpeg-LICENSE.md.txt|ffmpeg"
        "x264-COPYING.txt|${LUMARIN_WINDOWS_FFMPEG}/share/licenses/x264-COPYING.txt|x264"
        "ffmpeg-copyright.txt|/usr/share/doc/ffmpeg/copyright|ffmpeg"
        "x264-copyright.txt|/usr/share/doc/libx264-164/copyright|libx264-164"
        "zlib-copyright.txt|/usr/share/doc/libz-mingw-w64-dev/copyright|libz-mingw-w64-dev")
    configure_file(${lumarin_windows_source}/NOTICE-ffmpeg.txt.in
        ${lumarin_windows_binary}/lf/NOTICE-ffmpeg.txt @ONLY)
    file(READ ${lumarin_windows_binary}/lf/NOTICE-ffmpeg.txt LUMARIN_FFMPEG_NOTICE)
else()
    message(WARNING "LUMARIN_WINDOWS_FFMPEG is not set: the Windows folder, zip and installer "
        "come without ffmpeg.exe (scripts/build-ffmpeg-mingw.sh builds it).")
endif()

set(lumarin_license_files "")
foreach(entry IN LISTS lumarin_licenses)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 source)
    list(GET entry 2 package)
    if(EXISTS "${source}")
        lumarin_write_crlf("${source}" "${lumarin_windows_binary}/LICENSES/${name}")
        list(APPEND lumarin_license_files "${lumarin_windows_binary}/LICENSES/${name}")
    elseif(CMAKE_HOST_WIN32)
        message(WARNING "${source} is Debian's; the packages made here lack LICENSES/${name}.")
    else()
        message(FATAL_ERROR "The Windows packages need ${source} (Debian package ${package}).")
    endif()
endforeach()

foreach(name README.txt LICENSES/NOTICE.txt)
    get_filename_component(base "${name}" NAME)
    configure_file(${lumarin_windows_source}/${base}.in ${lumarin_windows_binary}/lf/${base} @ONLY)
    lumarin_write_crlf(${lumarin_windows_binary}/lf/${base} ${lumarin_windows_binary}/${name})
endforeach()
# Lumarin's own licence, beside the others, and on the installer's licence page.
lumarin_write_crlf(${PROJECT_SOURCE_DIR}/LICENSE ${lumarin_windows_binary}/LICENSES/Lumarin-LICENSE.txt)
list(APPEND lumarin_license_files ${lumarin_windows_binary}/LICENSES/Lumarin-LICENSE.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${lumarin_windows_binary}/LICENSES/Lumarin-LICENSE.txt)
install(FILES ${lumarin_windows_binary}/README.txt DESTINATION .)
install(FILES ${lumarin_windows_binary}/LICENSES/NOTICE.txt ${lumarin_license_files}
    DESTINATION LICENSES)

# The zip unpacks to the program's files themselves, the exe at its top.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# The installer installs for the current user only, without administrator rights, into
# %LOCALAPPDATA%\Programs\Lumarin, as the settings are per user anyway; its own template
# (cmake/NSIS.template.in) does that and writes nothing but the files, one Start-menu shortcut
# and the uninstall entry.
list(APPEND CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
set(CPACK_NSIS_PACKAGE_NAME Lumarin)
set(CPACK_NSIS_DISPLAY_NAME Lumarin)
set(CPACK_NSIS_INSTALLED_ICON_NAME Lumarin.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/src/app/lumarin.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/src/app/lumarin.ico)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# What the installer and the uninstaller look for to see whether Lumarin runs, and the
# installer's own version record (four numbers, as Lumarin.exe's).
set(CPACK_LUMARIN_RUNNING_MUTEX ${LUMARIN_RUNNING_MUTEX})
set(CPACK_LUMARIN_VERSION_RC
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
# The uninstall entry's key, HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumarin:
# one entry, replaced by a newer version's.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Lumarin)
