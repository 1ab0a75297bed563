#!/bin/sh
# Runs a Windows program of the build under Wine, in a private Wine prefix (made on first
# use) so nothing of the user's is read or changed. CTest runs every Windows test through
# this script.
set -eu
: "${QRVN_WINEPREFIX:=${TMPDIR:-/tmp}/qrvn-wine-$(id -u)}"
export WINEPREFIX="$QRVN_WINEPREFIX" WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
