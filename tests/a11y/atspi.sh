#!/bin/sh
# The program read as a screen reader on Linux reads it, through AT-SPI: on an X display,
# a session bus and an accessibility bus of the test's own (at-spi2-core), with
# accessibility switched on as a desktop switches it on for a screen reader, a client
# (pyatspi) walks the running program's windows and listens to its events while real
# mouse and keys (xdotool) move through the grid.
#
#   atspi.sh PROGRAM EXAMPLE     EXAMPLE: the example "Custom Fields.ini"
set -eu
program=$1
example=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-atspi.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

xvfb=""
. "$here/../../scripts/private-display.sh"
xvfb_pid=$xvfb
# Everything the buses and the program keep goes into the test's folder.
mkdir -p "$work/runtime" "$work/config" "$work/data"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# Debian's Python, where pyatspi is installed, whatever else is first on the PATH.
dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null &&
    /usr/bin/python3 "$@"' sh "$here/atspi_walk.py" "$program" "$example" "$work" 2>"$work/stderr" || {
    status=$?
    grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' "$work/stderr" >&2 || true
    exit "$status"
}
