# Run by `cmake --install` on Windows builds that have no windeployqt (cross builds from Linux):
# lays out what windeployqt would, so that the installed folder runs as it is. Qt's platform,
# image-format and style plug-ins go below the exe, where Qt looks for them, and every DLL that
# the exe and those plug-ins load goes beside it, taken from the Qt and mingw runtime folders;
# Windows' own DLLs stay out.
#
# Set by the install(CODE) that includes this file:
#   LUMARIN_APP_DIR      the exe's folder, relative to the install prefix
#   LUMARIN_EXE          the built exe
#   LUMARIN_QT_PLUGINS   Qt's plug-in folder, then other plug-in folders (the image formats
#                        built apart from Qt)
#   LUMARIN_DLL_DIRS     where the DLLs are looked for (Qt's bin folder, the mingw runtime)
#   LUMARIN_OBJDUMP      objdump for the Windows binaries, when not on Windows
# Install scripts run without the project's policies.
cmake_policy(PUSH)
cmake_policy(VERSION 3.16)

set(destination "${CMAKE_INSTALL_PREFIX}/${LUMARIN_APP_DIR}")

list(GET LUMARIN_QT_PLUGINS 0 qt_plugins)
set(plugins "${qt_plugins}/platforms/qwindows.dll")
if(NOT EXISTS "${plugins}")
    message(FATAL_ERROR "Qt's Windows platform plug-in is missing: ${plugins}")
endif()
file(INSTALL DESTINATION "${destination}/platforms" TYPE SHARED_LIBRARY FILES "${plugins}")
foreach(kind imageformats styles)
    set(kind_plugins "")
    foreach(dir IN LISTS LUMARIN_QT_PLUGINS)
        file(GLOB dir_plugins "${dir}/${kind}/*.dll")
        list(APPEND kind_plugins ${dir_plugins})
    endforeach()
    file(INSTALL DESTINATION "${destination}/${kind}" TYPE SHARED_LIBRARY FILES ${kind_plugins})
    list(APPEND plugins ${kind_plugins})
endforeach()

if(NOT CMAKE_HOST_WIN32)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${LUMARIN_OBJDUMP}")
endif()
# CMake looks the imported names up in lower case, which finds nothing on a case-sensitive file
# system (Qt6Core.dll), so what it leaves unresolved is looked up here too, and scanned in turn.
foreach(dir IN LISTS LUMARIN_DLL_DIRS)
    file(GLOB dir_dlls "${dir}/*.dll" "${dir}/*.DLL")
    foreach(dll IN LISTS dir_dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT DEFINED "dll_path_${name}")
            set("dll_path_${name}" "${dll}")
        endif()
    endforeach()
endforeach()
set(found "")
set(more TRUE)
while(more)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES "${LUMARIN_EXE}"
        MODULES ${plugins}
        LIBRARIES ${found}
        DIRECTORIES ${LUMARIN_DLL_DIRS}
        PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
        POST_EXCLUDE_REGEXES "[/\\\\][Ss]ystem32[/\\\\]" "[/\\\\][Ss]ys[Ww][Oo][Ww]64[/\\\\]"
        RESOLVED_DEPENDENCIES_VAR dlls
        UNRESOLVED_DEPENDENCIES_VAR system_dlls
        CONFLICTING_DEPENDENCIES_PREFIX conflicting)
    if(conflicting_FILENAMES)
        message(FATAL_ERROR "DLLs found more than once: ${conflicting_FILENAMES}")
    endif()
    set(more FALSE)
    set(left "")
    foreach(name IN LISTS system_dlls)
        string(TOLOWER "${name}" name)
        if(DEFINED "dll_path_${name}")
            if(NOT "${dll_path_${name}}" IN_LIST found)
                list(APPEND found "${dll_path_${name}}")
                set(more TRUE)
            endif()
        else()
            list(APPEND left "${name}")
        endif()
    endforeach()
endwhile()
file(INSTALL DESTINATION "${destination}" TYPE SHARED_LIBRARY FILES ${dlls} ${found})
# What was not found is left to Windows; scripts/test-windows checks that it is all Windows' own.
list(SORT left)
list(REMOVE_DUPLICATES left)
message(STATUS "Left to Windows: ${left}")

cmake_policy(POP)
