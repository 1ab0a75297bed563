# The program's version in the forms each artefact wants, from QRVN_VERSION_TEXT and
# QRVN_RELEASE_DATE (set at the top of CMakeLists.txt):
#   QRVN_VERSION_TEXT      1.04.0025   what users see, the package's and the files' names
#   QRVN_VERSION_NUMERIC   1.4.0.25    the four numbers of Windows' version resource: major,
#                                      minor, 0, revision; CMake's project version
#   QRVN_COPYRIGHT         the copyright line, for the release's year
# and the header app/ProgramVersion.h, for the program and the Windows resource compiler
# alike, in QRVN_GENERATED_DIR.

if(NOT QRVN_VERSION_TEXT MATCHES "^([0-9]+)\\.([0-9][0-9])\\.([0-9][0-9][0-9][0-9])$")
    message(FATAL_ERROR "QRVN_VERSION_TEXT is \"${QRVN_VERSION_TEXT}\": it must be the major "
                        "version, a two-digit minor version and a four-digit revision, as 1.04.0025")
endif()
# Windows shows the numbers without their leading zeros.
math(EXPR QRVN_VERSION_MAJOR "${CMAKE_MATCH_1}")
math(EXPR QRVN_VERSION_MINOR "${CMAKE_MATCH_2}")
math(EXPR QRVN_VERSION_REVISION "${CMAKE_MATCH_3}")
set(QRVN_VERSION_NUMERIC "${QRVN_VERSION_MAJOR}.${QRVN_VERSION_MINOR}.0.${QRVN_VERSION_REVISION}")

if(NOT QRVN_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "QRVN_RELEASE_DATE is \"${QRVN_RELEASE_DATE}\": it must be a date as 2026-12-13")
endif()
set(QRVN_RELEASE_YEAR "${CMAKE_MATCH_1}")
set(QRVN_COPYRIGHT "Copyright © ${QRVN_RELEASE_YEAR} ${QRVN_COMPANY}")

set(QRVN_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../app/ProgramVersion.h.in" "${QRVN_GENERATED_DIR}/app/ProgramVersion.h" @ONLY)
