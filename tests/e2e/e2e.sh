#!/bin/sh
# QRVN tried end to end as a user runs it, on an X display of the test's own with no window
# manager: the real program (or QRVN.exe under Wine), its settings in a settings file or
# the Wine registry, the mouse moved and clicked and keys typed with xdotool, windows
# found by title, and what happened read off the screen at chosen pixels, off the profile
# file's bytes, and off the program's exit status and standard error.
#
#   e2e.sh SCENARIO PROGRAM PICTURES SCREENSHOTS
#
# PICTURES is the folder of the start window's pictures as drawn for the build
# (StartMainMenu.bmp, StartToolsMenu.bmp); SCREENSHOTS a folder for the screenshots the
# tests save: those of the windows at 96 and 192 dpi, and the screen at a failure.
set -eu
scenario=$1
program=$2
pictures=$3
shots=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-e2e.XXXXXX")
. "$here/lib.sh"
. "$here/grid.sh"
. "$here/glyphs.sh"
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
mkdir -p "$shots"
rm -f "$shots/failed-$scenario.png"

# --- The profile file ----------------------------------------------------------------------

fields=40

# write_fixture FOLDER: Custom Fields.ini of 40 fields, two with data, in the add-in's
# Windows line ends, with a section of its own and a Windows-1252 letter before the data.
write_fixture() {
    mkdir -p "$1"
    {
        printf '; Quorvane: this workstation\r\n[Options]\r\nLanguage = English  \r\nGreeting=Caf\351\r\n'
        printf 'Mail Server="smtp.example"\r\n\r\n[CustomFieldNames]\r\n'
        i=1
        while [ $i -le $fields ]; do
            printf '%d=Field %d\r\n' $i $i
            i=$((i + 1))
        done
        printf '\r\n'
    } >"$work/head"
    {
        cat "$work/head"
        printf '[CustomFieldData]\r\n1=Harbor Light\r\n2=Wharf Road\r\n3=\r\n41=Surplus\r\n'
    } >"$1/Custom Fields.ini"
    cp "$1/Custom Fields.ini" "$work/original.ini"
}

# expect_saved FILE ROW=TEXT...: the file is the fixture with its data section written
# anew, keys 1 to 40 in order, these rows changed and every other field as it was; not one
# byte of the rest differs.
expect_saved() {
    saved=$1
    shift
    {
        cat "$work/head"
        printf '[CustomFieldData]\r\n'
        i=1
        while [ $i -le $fields ]; do
            case $i in
                1) value="Harbor Light" ;;
                2) value="Wharf Road" ;;
                *) value= ;;
            esac
            for change; do
                [ "${change%%=*}" = $i ] && value=${change#*=}
            done
            printf '%d=%s\r\n' $i "$value"
            i=$((i + 1))
        done
    } >"$work/expected.ini"
    cmp -s "$work/expected.ini" "$saved" ||
        die "the saved file is not what was typed, the rest kept; expected, then saved:
$(diff "$work/expected.ini" "$saved" | cat -A | head -n 20)"
}

expect_unchanged() {
    cmp -s "$work/original.ini" "$1" || die "the file changed:
$(diff "$work/original.ini" "$1" | cat -A | head -n 20)"
}

expect_status() {
    [ "$status" -eq "$1" ] || die "the program ended with status $status, not $1; it wrote: $(cat "$work/stderr")"
}

# --- The data window -------------------------------------------------------------------------

# open_data_window FOLDER: the program run as the add-in runs it, on the file in FOLDER;
# returns when the grid shows its rows.
open_data_window() {
    settings "Path=$(folder_setting "$1")"
    run InitData
    await_window Quorvane
    data_window=$win
    place "$win" 5175 4155
    wait_for 20 grid_measured || die "the grid's rows could not be read off the screen"
}

press_ok() { click $(($(twips 4080) + $(twips 975) / 2)) $(($(twips 3720) + $(twips 315) / 2)); }

# shows_ink ROWS: wait until text shows in exactly these rows of the data column (places in
# the view, 1 at its top), or fail saying WHY.
shows_ink() {
    wait_for 10 ink_rows_are "$1" || die "$2 (text in the data column's rows: \"$(ink_rows)\", not \"$1\")"
}

scenario_data_window_edit() {
    write_fixture "$work/data"
    open_data_window "$work/data"

    # A click selects the whole text, so typing replaces it; Enter and Tab move down.
    click_row 2
    type_text Alpha
    keys Return
    type_text Bravo
    keys Tab
    type_text Parked
    shows_ink "1 2 3 4" "Enter and Tab did not take the edit from row 2 to row 4"

    # Scrolled out of view, the edit leaves the screen; scrolled back, it is over its row.
    wheel down 5
    shows_ink "" "scrolled away, the edit of row 4 still shows"
    wheel up 5
    shows_ink "1 2 3 4" "scrolled back, the edit is not over row 4"
    # A key typed into the edit out of view brings its row back to the top of the view.
    wheel down 5
    shows_ink "" "scrolled away again, the edit of row 4 still shows"
    type_text Back
    shows_ink "1" "a key typed into the edit out of view did not bring it back over its row"

    # Enter down to the last row, and past it to the first.
    keys $(repeat $((fields - 4)) Return)
    type_text Zulu
    keys Return
    type_text Wrapped
    shows_ink "1 2 3 4" "Enter on the last row did not go to the first"

    # Tab the same way: the data column is the only one, so Tab goes down too.
    keys $(repeat $((fields - 1)) Tab)
    type_text Yankee
    last=$(visible_rows)
    shows_ink "$last" "Tab did not take the edit to the last row, at the bottom of the view"
    keys Tab End
    type_text Twice
    shows_ink "1 2 3 4" "Tab on the last row did not go to the first"

    press_ok
    await_end 20
    expect_status 0
    expect_saved "$work/data/Custom Fields.ini" 1=WrappedTwice 2=Alpha 3=Bravo 4=ParkedBack 40=Yankee
}

# What the edit box shows: the cell's text from its start, where the grid drew it, when the
# box opens for the first time in the window (a click) and when Enter moves it on.
scenario_data_window_box_shows() {
    write_fixture "$work/data"
    open_data_window "$work/data"
    drawn_row1=$(shown_span 1)
    drawn_row2=$(shown_span 2)
    note "the grid draws the text of rows 1 and 2 at $drawn_row1 and $drawn_row2 (left, width)"
    click_row 1
    box_shows 1 "$drawn_row1" "the edit box opened by a click does not show the cell's text from its start"
    save_window "$shots/frmInitData-first-opening.png"
    keys Return
    box_shows 2 "$drawn_row2" "the edit box moved on by Enter does not show the next cell's text from its start"
    close "$data_window"
    await_end 20
    expect_status 0
    expect_unchanged "$work/data/Custom Fields.ini"
}

# The grid scrolled by its scroll bar's arrows, the edit open: the edit keeps the keyboard.
scenario_data_window_scroll_bar() {
    write_fixture "$work/data"
    open_data_window "$work/data"
    click_row 4
    type_text Four
    shows_ink "1 2 4" "a click on row 4 did not open the edit there"
    scroll_bar_arrow down 12
    shows_ink "" "scrolled away by the scroll bar, the edit of row 4 still shows"
    scroll_bar_arrow up 12
    shows_ink "1 2 4" "scrolled back by the scroll bar, the edit is not over row 4"
    type_text Bar
    press_ok
    await_end 20
    expect_status 0
    expect_saved "$work/data/Custom Fields.ini" 4=FourBar
}

scenario_data_window_close() {
    write_fixture "$work/data"
    open_data_window "$work/data"
    click_row 2
    type_text Discarded
    keys Return
    type_text Too
    shows_ink "1 2 3" "the edits to discard were not made"
    close "$data_window"
    await_end 20
    expect_status 0
    expect_unchanged "$work/data/Custom Fields.ini"
}

# A save that cannot be made: the message, the window kept with its edits; once the folder
# is back, OK saves them.
scenario_data_window_failed_save() {
    write_fixture "$work/data"
    open_data_window "$work/data"
    click_row 2
    type_text Kept
    keys Return
    shows_ink "1 2" "the edit was not made"
    mv "$work/data" "$work/moved"
    press_ok
    await_window Quorvane "$data_window"
    message=$win
    wait_for 10 grep -q "have not been saved" "$work/stderr" ||
        die "no word that the data were not saved; the program wrote: $(cat "$work/stderr")"
    running || die "the program ended on a failed save"
    is_visible "$data_window" || die "the data window went on a failed save"
    # The message's own button: Enter, with the pointer over the message.
    eval "$(xdotool getwindowgeometry --shell "$message")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    keys Return
    wait_for 10 has_no_window Quorvane "$data_window" || die "the message did not close on Enter"
    running || die "the program ended when the message was closed"
    is_visible "$data_window" || die "the data window went when the message was closed"
    expect_unchanged "$work/moved/Custom Fields.ini"

    mv "$work/moved" "$work/data"
    press_ok
    await_end 20
    expect_status 0
    expect_saved "$work/data/Custom Fields.ini" 2=Kept
}

# The bundled example as its user meets it (the test command runs this on the installed
# package too): the data window shows its fields, a field typed in and OK save it, and the
# file is the example with that field changed.
scenario_example_saved() {
    example="$here/../../examples/Custom Fields.ini"
    mkdir -p "$work/example"
    cp "$example" "$work/example/"
    open_data_window "$work/example"
    # Every field but the fifth (Fax) holds data.
    shows_ink "1 2 3 4 6 7" "the data column does not show the example's data"
    save_window "$shots/example_saved-shown.png"
    click_row 5
    type_text "(207) 555-0143"
    keys Return
    shows_ink "1 2 3 4 5 6 7" "the typed fax number does not show"
    press_ok
    await_end 20
    expect_status 0
    sed 's/^5=\r$/5=(207) 555-0143\r/' "$example" >"$work/expected.ini"
    cmp -s "$work/expected.ini" "$work/example/Custom Fields.ini" ||
        die "the saved file is not the example with the fax number; expected, then saved:
$(diff "$work/expected.ini" "$work/example/Custom Fields.ini" | cat -A | head -n 20)"
}

# --- The start window ------------------------------------------------------------------------

# picture_distance FILE: how far the picture area is from that picture, 0 (the same) to 1.
picture_distance() {
    convert "$work/shot.png" -crop "$(twips 5940)x$(twips 3870)+$cx+$cy" +repage "$work/picture.png"
    compare -metric RMSE "$work/picture.png" "$1" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true
}

# shows_picture SHOWN OTHER: the picture area holds SHOWN, clearly not OTHER.
shows_picture() {
    shoot
    shown=$(picture_distance "$pictures/$1.bmp")
    other=$(picture_distance "$pictures/$2.bmp")
    awk -v a="$shown" -v b="$other" 'BEGIN { exit !(a != "" && b != "" && a < 0.05 && b > 0.15) }'
}

# label_mask FILE: the label's blue letters, black on white; prints their number of pixels.
label_mask() {
    convert "$work/shot.png" -crop "$(twips 5655)x$(twips 780)+$((cx + $(twips 120)))+$((cy + $(twips 4005)))" \
        +repage -fuzz 30% -fill black -opaque '#0000FF' -fill white +opaque black "$1"
    convert "$1" -negate -format '%[fx:round(mean*w*h)]' info:
}

same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

# start_window SETTING SHOWN OTHER HOW: the start window with DIZuduzInterface set so (or
# missing, for -) shows picture SHOWN, and ends by HOW (ok or close) with status 0.
start_window() {
    if [ "$1" = - ]; then settings; else settings "DIZuduzInterface=$1"; fi
    run
    await_window ""
    place "$win" 5955 5250
    wait_for 10 shows_picture "$2" "$3" ||
        die "with DIZuduzInterface $1 the window does not show $2 (distance $shown; from $3: $other)"
    blue=$(label_mask "$work/label-$1.png")
    [ "$blue" -gt 200 ] || die "with DIZuduzInterface $1 the label shows no blue text ($blue blue pixels)"
    label_of_picture="$work/label-$2.png"
    if [ -f "$label_of_picture" ]; then
        same_image "$work/label-$1.png" "$label_of_picture" ||
            die "with DIZuduzInterface $1 the label differs from the one shown with $2"
    else
        cp "$work/label-$1.png" "$label_of_picture"
        case $2 in
            StartMainMenu) blue_main_menu=$blue ;;
            StartToolsMenu) blue_tools_menu=$blue ;;
        esac
    fi
    case $4 in
        ok) click $(($(twips 2490) + $(twips 975) / 2)) $(($(twips 4800) + $(twips 315) / 2)) ;;
        close) close "$win" ;;
    esac
    await_end 20
    expect_status 0
}

scenario_start_window() {
    start_window - StartMainMenu StartToolsMenu ok
    start_window True StartToolsMenu StartMainMenu close
    start_window false StartMainMenu StartToolsMenu close
    start_window -1 StartToolsMenu StartMainMenu ok
    start_window 0 StartMainMenu StartToolsMenu ok
    # "... The Excel Main Toolbar!" has more letters than "... The Excel Tools Menu!".
    same_image "$work/label-StartMainMenu.png" "$work/label-StartToolsMenu.png" &&
        die "the label reads the same for both pictures"
    [ "$blue_main_menu" -gt "$blue_tools_menu" ] ||
        die "the main menu bar's label is not the longer text ($blue_main_menu blue pixels against $blue_tools_menu)"
}

# A setting that is no truth value: the error is reported, and the program ends with a
# non-zero status once the report is closed, the start window never shown.
scenario_error_report() {
    settings DIZuduzInterface=yes
    run
    await_window Quorvane
    report=$win
    has_no_window "" || die "the start window showed"
    wait_for 10 grep -q "Type mismatch" "$work/stderr" ||
        die "no type mismatch reported on standard error; it reads: $(cat "$work/stderr")"
    running || die "the program ended before the report was closed"
    eval "$(xdotool getwindowgeometry --shell "$report")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    keys Return
    await_end 20
    [ "$status" -ne 0 ] || die "the program ended with status 0 after the error report"
}

# --- Screenshots at 96 and 192 dpi -------------------------------------------------------------

steady() {
    cp "$work/shot.png" "$work/before.png"
    shoot
    same_image "$work/before.png" "$work/shot.png"
}

# shoot_window NAME: waits until the window `win` stops changing and saves it.
shoot_window() {
    shoot
    wait_for 20 steady || die "the window kept changing"
    save_window "$shots/$1-${dpi}dpi.png"
}

# Both windows on the bundled example, at 96 and at 192 dpi: the same layout, twice the
# size; the grid's rows twice as high.
scenario_screenshots() {
    mkdir -p "$work/example"
    cp "$here/../../examples/Custom Fields.ini" "$work/example/"
    for d in 96 192; do
        set_dpi $d
        settings "Path=$(folder_setting "$work/example")" DIZuduzInterface=False
        run InitData
        await_window Quorvane
        place "$win" 5175 4155
        wait_for 20 grid_measured || die "the grid's rows could not be read off the screen at $d dpi"
        if [ $d -eq 96 ]; then
            pitch_at_96=$pitch
        fi
        shoot_window frmInitData
        close "$win"
        await_end 20
        run
        await_window ""
        place "$win" 5955 5250
        shoot_window frmStartOpt
        close "$win"
        await_end 20
    done
    note "Screenshots: $shots"
    [ "$pitch" -eq $((2 * pitch_at_96)) ] ||
        die "the grid's rows are $pitch_at_96 pixels apart at 96 dpi and $pitch at 192"
}

start_session
note "$scenario: $program on display $DISPLAY"
"scenario_$scenario"
note "$scenario: passed"
