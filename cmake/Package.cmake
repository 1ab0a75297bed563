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
    # The one dependency no tool can see: the faces the windows are drawn with (MS Sans
    # Serif and Tahoma), which the program finds through fontconfig and which Debian
    # ships in Wine's font package. dpkg-shlibdeps adds the libraries to it.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
endif()

include(CPack)
