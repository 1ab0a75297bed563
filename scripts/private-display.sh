# Sourced, not run: an X display of the calling script's own (Xvfb), as DISPLAY, its
# server's process id in `xvfb`. Xvfb picks a free display itself and names it once it
# listens: a number picked from the lock files in /tmp could belong to a server that this
# /tmp does not show (one outside a container that shares the network), whose screen the
# script would then use.
display_named=$(mktemp "${TMPDIR:-/tmp}/qrvn-display.XXXXXX")
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_named" >/dev/null 2>&1 & xvfb=$!
i=0; until [ -s "$display_named" ] || [ $i -ge 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=":$(cat "$display_named")"
rm -f "$display_named"
if [ "$DISPLAY" = ":" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY
