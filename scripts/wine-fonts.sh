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
# Windows links faces of other scripts to the face its message boxes are drawn in (font
# linking), so that a message shows text of any script; Wine's message face, Tahoma, gets
# the same links here: the faces fontconfig has for Greek and for Japanese, wherever
# their packages put them.
links=""
for lang in el ja; do
    file=$(fc-match -f '%{file}' "sans-serif:lang=$lang")
    [ -e "$file" ] || continue
    ln -sf "$file" "$WINEPREFIX/drive_c/windows/Fonts/"
    links="$links${links:+\\0}$(basename "$file"),$(fc-match -f '%{family[0]}' "sans-serif:lang=$lang")"
done
if [ -n "$links" ]; then
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
        /t REG_MULTI_SZ /d "$links" /f >/dev/null 2>&1
fi
