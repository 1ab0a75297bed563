#!/bin/sh
# Puts the fonts Wine ships (Tahoma, MS Sans Serif and the others) into the Fonts folder
# of the Wine prefix WINEPREFIX names: Debian's Wine does not find them by itself, and a
# Windows program would otherwise see none of the fonts a Windows system has. All but
# Wine's bold Tahoma, which draws thin letters set wide apart: without it Wine makes the
# bold from the regular Tahoma, as Qt does on Linux, and it looks as Tahoma Bold should.
set -eu
for font in /usr/share/wine/fonts/*; do
    case "$font" in */tahomabd.ttf) continue ;; esac
    [ -e "$font" ] && ln -sf "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
done
