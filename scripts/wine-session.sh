# Sourced, not run, from the repository's top folder (or with `scripts` naming this one): a
# Wine session of the calling script's own for the rest of its run.
# A Wine prefix made in the temporary folder and removed at the end (or the one
# QRVN_WINEPREFIX names, kept), an X display of its own (Xvfb), and one wineserver kept
# running until the script exits, so no program pays for starting Wine afresh. Wine's
# own background programs start here too: started with a test, they would hold its
# output open, which CTest waits for.
own_prefix=false
if [ -z "${QRVN_WINEPREFIX:-}" ]; then
    QRVN_WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-wine.XXXXXX")
    own_prefix=true
fi
export QRVN_WINEPREFIX WINEPREFIX="$QRVN_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# The server writes the registry into the prefix as it ends: it is removed after that.
end_wine_session() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    if $own_prefix; then rm -rf "$QRVN_WINEPREFIX"; fi
}
xvfb=""
trap end_wine_session EXIT
trap 'exit 1' HUP INT TERM
. "${scripts:-scripts}/private-display.sh"

# The first Wine program of a server boots the prefix (making it when it is new) by running
# `wineboot --init`, which starts the service manager, and waits for it. So the first
# program here is plain wineboot, which starts nothing more: a second `--init` would start
# a second service manager beside the first, and a service started by one would report to
# the other, so every start would wait for its time-out (the RpcSs start of each Wine
# desktop: 10 s or more for every test program that shows a window).
wineserver -p
wine wineboot </dev/null >/dev/null 2>&1
