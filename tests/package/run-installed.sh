#!/bin/sh
# The installed qrvn run as a user runs it, found on the PATH, on a copy of the bundled
# example, on an X display of the test's own: the data window shows the example's fields,
# a field typed into and OK (by Escape) save it, and the file is the example with that field changed.
# Uses the end-to-end tests' helpers (tests/e2e/lib.sh).
#
#   run-installed.sh SCREENSHOTS
set -eu
shots=$1
scenario=installed_package
here=$(cd "$(dirname "$0")/../e2e" && pwd)
example="$here/../../examples/Custom Fields.ini"
program=$(command -v qrvn) || { echo "FAIL: no qrvn on the PATH" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-package.XXXXXX")
. "$here/lib.sh"
. "$here/grid.sh"
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
mkdir -p "$shots"
rm -f "$shots/failed-$scenario.png"

start_session
note "$program InitData on display $DISPLAY"
mkdir -p "$work/data"
cp "$example" "$work/data/"
settings "Path=$work/data"
run InitData
await_window Quorvane
place "$win" 5175 4155
wait_for 20 grid_measured || die "the grid's rows could not be read off the screen"
# The example's fields: all but the fifth (Fax) hold data.
wait_for 10 ink_rows_are "1 2 3 4 6 7" ||
    die "the data column does not show the example's data (text in rows \"$(ink_rows)\", not \"1 2 3 4 6 7\")"
shoot
save_window "$shots/installed-frmInitData.png"

click_row 5
type_text "(207) 555-0143"
keys Return
wait_for 10 ink_rows_are "1 2 3 4 5 6 7" || die "the typed fax number does not show (text in rows \"$(ink_rows)\")"
# Escape clicks OK, the window's cancel button, which saves.
keys Escape
await_end 20
[ "$status" -eq 0 ] || die "qrvn ended with status $status; it wrote: $(cat "$work/stderr")"

sed 's/^5=\r$/5=(207) 555-0143\r/' "$example" >"$work/expected.ini"
cmp -s "$work/expected.ini" "$work/data/Custom Fields.ini" ||
    die "the saved file is not the example with the fax number; expected, then saved:
$(diff "$work/expected.ini" "$work/data/Custom Fields.ini" | cat -A | head -n 20)"
note "the installed qrvn showed the example and saved the typed field"
