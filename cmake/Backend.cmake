# qrvn_backend_sources(<target> [QT files...] [WIN32 files...] [POSIX files...])
# Adds to the target the sources of the backend this build is for: QT or WIN32 for the
# user interface, POSIX or WIN32 for the system services. Paths are relative to the
# calling folder.
function(qrvn_backend_sources target)
    cmake_parse_arguments(B "" "" "QT;WIN32;POSIX" ${ARGN})
    if(QRVN_BACKEND STREQUAL "qt")
        target_sources(${target} PRIVATE ${B_QT})
    endif()
    if(QRVN_BACKEND STREQUAL "win32")
        target_sources(${target} PRIVATE ${B_WIN32})
    endif()
    if(QRVN_SYSTEM_BACKEND STREQUAL "posix")
        target_sources(${target} PRIVATE ${B_POSIX})
    endif()
endfunction()
