# The packages CPack makes from what cmake/Install.cmake installs (scripts/package.sh
# builds and checks them):
#   Linux     qrvn_<version>_<arch>.deb, a Debian package: its library dependencies
#             computed by dpkg-shlibdeps, the program stripped;
#   Windows   QRVN-<version>-win64.zip or -win32.zip: the stripped QRVN.exe and README.txt.

set(CPACK_PACKAGE_NAME qrvn)
set(CPACK_PACKAGE_VERSION "${QRVN_VERSION_TEXT}")
set(CPACK_PACKAGE_VENDOR "${QRVN_COMPANY}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QRVN_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "start instructions and custom-field data for the Quorvane add-in")
set(CPACK_PACKAGE_DESCRIPTION "QRVN is the companion program of Quorvane, an add-in for Microsoft Excel.
Run alone, it shows how to start Quorvane from Excel: a picture of the Excel
menu and one line of instruction. Run with the word InitData, it shows the
add-in's custom fields, read from its file Custom Fields.ini, in a grid whose
data are edited in place and written back by OK.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "QRVN-${QRVN_VERSION_TEXT}-win${QRVN_WINDOWS_BITS}")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_CONTACT "${QRVN_MAINTAINER}")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # What no tool can see: the faces the windows are drawn with. Wine's font package holds
    # the look-alikes of MS Sans Serif and Tahoma, which the package's fontconfig file
    # makes the system find; DejaVu stands in where they cannot draw and draws Greek and
    # the other scripts they lack; VL Gothic draws Japanese. dpkg-shlibdeps adds the
    # libraries.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-vlgothic)
endif()

include(CPack)
