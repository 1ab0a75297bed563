#!/bin/sh
# Runs a Windows program of the build under Wine, in a private Wine prefix (made on first
# use) so nothing of the user's is read or changed. CTest runs every Windows test through
# this script.
set -eu
: "${QRVN_WINEPREFIX:=${TMPDIR:-/tmp}/qrvn-wine-$(id -u)}"
export WINEPREFIX="$QRVN_WINEPREFIX" WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Once per prefix: its windows live in a Wine virtual desktop of their own, where focus
# and activation follow the program alone (no window manager decides them, and a window
# that closes waits for none); and the fonts Wine ships (Tahoma, MS Sans Serif), which
# Debian's Wine does not find by itself, are in its Fonts folder.
if [ ! -e "$WINEPREFIX/.qrvn-desktop" ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d QRVN /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v QRVN /d 1024x768 /f >/dev/null 2>&1
    sh "$(dirname "$0")/wine-fonts.sh"
    touch "$WINEPREFIX/.qrvn-desktop"
fi
exec wine "$@"
