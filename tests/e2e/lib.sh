# What the end-to-end tests share: an X display of their own, the program started as a
# user starts it (the Linux program, or QRVN.exe under Wine in a Wine prefix of the tests'
# own), its windows found, clicked, typed into and closed, and screenshots read at chosen
# pixels. Sourced by e2e.sh, which sets `scenario`, `program`, `here` (this folder),
# `work` (a temporary folder of its own) and `shots` (a folder for screenshots) first.

windows=false
case $program in
    *.exe) windows=true ;;
esac
dpi=96
app_pid=

# die MESSAGE: the test fails, saying why; the screen as the test last saw it is kept.
die() {
    printf 'FAIL: %s\n' "$*" >&2
    if [ -f "$work/shot.png" ]; then
        cp "$work/shot.png" "$shots/failed-$scenario.png"
        printf '(the screen: %s)\n' "$shots/failed-$scenario.png" >&2
    fi
    exit 1
}

note() { printf '%s\n' "$*"; }

# wait_for SECONDS COMMAND...: runs the command every tenth of a second until it succeeds;
# fails when the time is up.
wait_for() {
    wf_tenths=$(($1 * 10))
    shift
    until "$@"; do
        wf_tenths=$((wf_tenths - 1))
        [ "$wf_tenths" -gt 0 ] || return 1
        sleep 0.1
    done
}

# --- The display, and Wine --------------------------------------------------------------

# A private X server: no window manager, nothing else on it, whatever DISPLAY says.
start_display() {
    xvfb=""
    . "$here/../../scripts/private-display.sh"
    xvfb_pid=$xvfb
    root=$(($(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-fA-F]*\).*/\1/p')))
}

# Wine and the server it starts never hold the prefix's lock: a server left running by a
# killed test would keep every later test waiting.
wine() { command wine "$@" 9>&-; }

# A Wine prefix for these tests alone, inside the one the unit tests use (so it goes when
# that one goes): its registry holds the settings under test and the screen's DPI, which
# no other test should see. One test at a time has it, with a Wine server of its own that
# ends with the test, since Wine's desktop process lives on the test's display.
start_wine() {
    units_prefix="${QRVN_WINEPREFIX:-${TMPDIR:-/tmp}/qrvn-wine-$(id -u)}"
    mkdir -p "$units_prefix"
    WINEPREFIX="$units_prefix/e2e"
    WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
    exec 9>"$WINEPREFIX.lock"
    flock -w 900 9 || die "another end-to-end test kept $WINEPREFIX for 15 minutes"
    # A server that a killed test left behind shows its windows on a display that is gone.
    wineserver -k 2>/dev/null || true
    wineserver -w
    # A prefix made before 32-bit Wine was there cannot run the 32-bit program.
    if [ -d "$WINEPREFIX" ] && [ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ] &&
        dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
        rm -rf "$WINEPREFIX"
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        note "Making the Wine prefix $WINEPREFIX (once)"
        # Plain wineboot: the first Wine program boots the prefix itself, and a second
        # --init would start a second service manager (see scripts/wine-session.sh).
        wine wineboot >/dev/null 2>&1 || die "wineboot failed in $WINEPREFIX"
        wineserver -w
        sh "$here/../../scripts/wine-fonts.sh" 9>&-
    fi
    set_dpi 96
}

# set_dpi DPI: the screen's resolution as the program sees it: Wine's LogPixels, or Qt's
# scale factor.
set_dpi() {
    dpi=$1
    if $windows; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
            die "cannot set LogPixels"
    fi
}

cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
    fi
    if $windows && [ -n "${WINEPREFIX:-}" ]; then
        # Every process of the tests' own prefix is one this test started.
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

start_session() {
    mkdir -p "$work/config/QRVN" "$work/runtime"
    chmod 700 "$work/runtime"
    start_display
    if $windows; then
        start_wine
    fi
}

# --- Settings and the program ------------------------------------------------------------

# folder_setting DIR: the folder as the program's Path setting names it.
folder_setting() {
    if $windows; then
        printf 'Z:%s' "$1" | tr / '\\'
    else
        printf '%s' "$1"
    fi
}

# settings NAME=VALUE...: the program's per-user settings are these, and no others.
settings() {
    if $windows; then
        # One import, the key removed and made again: one Wine process, not one a value.
        key='HKEY_CURRENT_USER\Software\VB and VBA Program Settings\QRVN\Settings'
        {
            printf 'REGEDIT4\r\n\r\n[-%s]\r\n\r\n[%s]\r\n' "$key" "$key"
            for setting; do
                printf '"%s"="%s"\r\n' "${setting%%=*}" "$(printf '%s' "${setting#*=}" | sed 's/[\\"]/\\&/g')"
            done
        } >"$work/settings.reg"
        wine reg import "$work/settings.reg" >/dev/null 2>&1 || die "cannot put the settings into the registry"
    else
        {
            printf '[Settings]\n'
            for setting; do
                printf '%s\n' "$setting"
            done
        } >"$work/config/QRVN/QRVN.conf"
    fi
}

# run ARGUMENTS...: starts the program as a user would, its output and errors kept.
run() {
    rm -f "$work/status" "$work/pid"
    (
        if $windows; then
            wine "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
        else
            env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORM=xcb \
                QT_SCALE_FACTOR=$((dpi / 96)) XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
                "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
        fi
        echo $! >"$work/pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$work/status"
    ) &
    wait_for 10 test -s "$work/pid" || die "the program did not start"
    app_pid=$(cat "$work/pid")
}

ended() { test -s "$work/status"; }
running() { ! ended; }

# await_end SECONDS: waits for the program to end; sets `status` to its exit status.
await_end() {
    wait_for "$1" ended || die "the program did not end within $1 s"
    status=$(cat "$work/status")
    app_pid=
}

# --- Windows ------------------------------------------------------------------------------

# window_titled TITLE [EXCEPT]: a visible top-level window of that title, other than EXCEPT.
window_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx -e "$root" -e "${2:-0}" | head -n 1 || true
}

has_window() {
    win=$(window_titled "$@")
    [ -n "$win" ]
}

has_no_window() { ! has_window "$@"; }

# await_window TITLE [EXCEPT]: waits for such a window; sets `win`.
await_window() {
    wait_for 30 has_window "$@" || die "no window titled \"$1\" appeared; the program wrote: $(cat "$work/stderr")"
}

is_visible() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }

# close WINDOW: what the title bar's close button does.
close() { python3 "$here/close_window.py" "$1" || die "cannot ask window $1 to close"; }

# twips N: N twips in screen pixels, rounded.
twips() { echo $((($1 * dpi + 720) / 1440)); }

# place WINDOW WIDTH HEIGHT: the screen position (cx, cy) of the window's client area,
# WIDTH by HEIGHT twips. With no window manager, a frame the window has is its own (Wine
# draws it): a caption at the top and equal borders.
place() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    client_width=$(twips "$2")
    client_height=$(twips "$3")
    border=$(((WIDTH - client_width) / 2))
    cx=$((X + border))
    cy=$((Y + HEIGHT - border - client_height))
    caption=$((cy - Y - border))
    [ "$border" -ge 0 ] && [ "$border" -le 12 ] && [ "$caption" -ge 0 ] && [ "$caption" -le 60 ] ||
        die "the window is ${WIDTH}x$HEIGHT pixels: no client area of ${client_width}x$client_height at $dpi dpi in it"
}

# click X Y, at a point of the client area.
click() { xdotool mousemove $((cx + $1)) $((cy + $2)) click 1; }
keys() { xdotool key --delay 25 "$@"; }
type_text() { xdotool type --delay 25 "$1"; }

# repeat COUNT WORD: the word COUNT times, for `keys`.
repeat() {
    rp_count=$1
    while [ "$rp_count" -gt 0 ]; do
        printf '%s ' "$2"
        rp_count=$((rp_count - 1))
    done
}

# --- Screenshots ----------------------------------------------------------------------------

shoot() { import -window root "$work/shot.png"; }

# save_window FILE: the window `win` as the last screenshot shows it.
save_window() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1"
}

# runs X Y W H: along a line of the client area one pixel wide or high, the runs of one
# colour, each as "offset length colour".
runs() {
    convert "$work/shot.png" -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage -depth 8 txt:- |
        awk -v vertical=$(($3 == 1)) '
            NR > 1 {
                split($1, p, /[,:]/); at = vertical ? p[2] : p[1]
                if (NR == 2 || $3 != colour) { if (NR > 2) print start, at - start, colour; start = at; colour = $3 }
            }
            END { print start, at + 1 - start, colour }'
}
