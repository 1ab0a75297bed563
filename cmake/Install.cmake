# What `cmake --install` puts where.
#
# Windows: QRVN.exe, under the name the add-in runs it by, and a README for Windows users,
# side by side at the top of the prefix: the release zip holds just these two.
#
# Linux and other Unix systems, where a distribution expects them: the program as `qrvn`
# (commands and packages are lower case there) on the PATH, its desktop entry, its icon in
# the hicolor theme at each size the program draws it from 16 to 256 pixels, its AppStream
# metainfo, its manual page qrvn(1), its copyright and changelog, and the fontconfig file
# by which the system finds the classic faces the windows are drawn in.

if(WIN32)
    install(TARGETS QRVN RUNTIME DESTINATION .)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(QRVN_WINDOWS_BITS 64)
    else()
        set(QRVN_WINDOWS_BITS 32)
    endif()
    # Windows' text files: CR LF line ends, and a byte-order mark, by which every Notepad
    # reads the copyright sign as UTF-8.
    string(ASCII 239 187 191 QRVN_UTF8_BOM)
    configure_file(packaging/windows/README.txt.in "${CMAKE_BINARY_DIR}/README.txt" @ONLY NEWLINE_STYLE CRLF)
    install(FILES "${CMAKE_BINARY_DIR}/README.txt" DESTINATION .)
    return()
endif()

include(GNUInstallDirs)
set(QRVN_INSTALLED "${CMAKE_BINARY_DIR}/installed")
file(MAKE_DIRECTORY "${QRVN_INSTALLED}")

install(TARGETS QRVN RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES resources/qrvn.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# The look-alikes of MS Sans Serif and Tahoma that Wine's font package holds but does not
# register with fontconfig: the file where font packages keep theirs, and enabled by its
# link in the system's fontconfig folder (absolute, as it crosses from /etc to /usr).
set(QRVN_FONTCONFIG_FILE 61-qrvn-wine-faces.conf)
install(FILES "resources/fontconfig/${QRVN_FONTCONFIG_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/fontconfig/conf.avail")
file(CREATE_LINK "${CMAKE_INSTALL_FULL_DATADIR}/fontconfig/conf.avail/${QRVN_FONTCONFIG_FILE}"
     "${QRVN_INSTALLED}/${QRVN_FONTCONFIG_FILE}" SYMBOLIC)
install(FILES "${QRVN_INSTALLED}/${QRVN_FONTCONFIG_FILE}" DESTINATION "${CMAKE_INSTALL_FULL_SYSCONFDIR}/fonts/conf.d")

# The 16 and 32 pixel icons are the classic ones the windows show; the others are drawn
# for the theme.
foreach(size 16 24 32 48 64 128 256)
    if(size EQUAL 32)
        set(drawn "${QRVN_DRAWN_DIR}/QRVN.png")
    else()
        set(drawn "${QRVN_DRAWN_DIR}/QRVN${size}.png")
    endif()
    install(FILES "${drawn}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME qrvn.png)
endforeach()

# The AppStream id is the homepage's host turned round (quorvane.example gives
# example.quorvane.qrvn), and names the metainfo file.
if(NOT QRVN_HOMEPAGE MATCHES "^https://([^/]+)/")
    message(FATAL_ERROR "QRVN_HOMEPAGE \"${QRVN_HOMEPAGE}\" is not an https address ending in /")
endif()
string(REPLACE "." ";" host_labels "${CMAKE_MATCH_1}")
list(REVERSE host_labels)
list(JOIN host_labels "." QRVN_APPSTREAM_ID)
set(QRVN_APPSTREAM_ID "${QRVN_APPSTREAM_ID}.qrvn")
configure_file(resources/qrvn.metainfo.xml.in "${QRVN_INSTALLED}/${QRVN_APPSTREAM_ID}.metainfo.xml" @ONLY)
install(FILES "${QRVN_INSTALLED}/${QRVN_APPSTREAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page, and the changelog and copyright file of a Debian package. Whoever makes
# the package answers for it, in the changelog, the copyright file and the control file.
set(QRVN_MAINTAINER "QRVN maintainers <maintainers@users.noreply.c-seed-64198e84.example>")
execute_process(COMMAND date -u -R -d "${QRVN_RELEASE_DATE}" OUTPUT_VARIABLE QRVN_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(resources/qrvn.1.in "${QRVN_INSTALLED}/qrvn.1" @ONLY)
configure_file(packaging/debian/changelog.in "${QRVN_INSTALLED}/changelog" @ONLY)
configure_file(packaging/debian/copyright.in "${QRVN_INSTALLED}/copyright" @ONLY)
# Compressed as Debian wants them: at the highest level, with no name or time stamp
# inside, so that every build gives the same bytes.
foreach(text qrvn.1 changelog)
    add_custom_command(OUTPUT "${QRVN_INSTALLED}/${text}.gz"
        COMMAND gzip -9 -n -k -f "${QRVN_INSTALLED}/${text}"
        DEPENDS "${QRVN_INSTALLED}/${text}"
        VERBATIM)
endforeach()
add_custom_target(qrvn_installed_texts ALL DEPENDS "${QRVN_INSTALLED}/qrvn.1.gz" "${QRVN_INSTALLED}/changelog.gz")
install(FILES "${QRVN_INSTALLED}/qrvn.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${QRVN_INSTALLED}/changelog.gz" "${QRVN_INSTALLED}/copyright"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/qrvn")
