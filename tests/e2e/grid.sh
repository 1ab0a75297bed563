# The data window's grid as the screen shows it, read off a screenshot rather than worked
# out from the font: where its rows and data column are, which rows of the data column
# show text, and the mouse on its cells, wheel and scroll bar. Positions are in the client
# area (lib.sh's cx, cy); rows are counted by their place in the view, 1 at its top.
# Sourced by e2e.sh after lib.sh.

# Sets grid_left, grid_top, grid_width, grid_height (the grid, from the window's layout),
# rows_top (the top of the first row's inside, below the header), pitch (from one row to
# the next), inside (a row's height between its lines), data_left and data_right (the data
# column's inside). Needs the grid at its top, with short texts in rows 1 to 4 and row 5
# empty.
measure_grid() {
    shoot
    grid_left=$(twips 120)
    grid_top=$(twips 1080)
    grid_width=$(twips 4935)
    grid_height=$(twips 2535)
    # Down the right part of the data column, past the texts: the header's inside, then
    # each row's inside, one line between each. Row 1 holds the current cell, whose mark
    # may cut into its inside, so rows 2 to 5 give the measures.
    set -- $(runs $((grid_left + grid_width * 3 / 4)) "$grid_top" 1 "$grid_height" | awk '$2 >= 4 { print $1, $2 }' |
        head -n 6)
    [ $# -eq 12 ] || return 1
    pitch=$(($7 - $5))
    [ "$pitch" -gt 0 ] && [ $(($9 - $7)) -eq "$pitch" ] && [ $((${11} - $9)) -eq "$pitch" ] || return 1
    inside=$8
    rows_top=$((grid_top + $5 - pitch))
    # Across row 5, which is empty: its longest run is the data cell's inside.
    set -- $(runs "$grid_left" $((rows_top + 4 * pitch + inside / 2)) "$grid_width" 1 | sort -k 2,2n | tail -n 1)
    data_left=$((grid_left + $1))
    data_right=$((grid_left + $1 + $2 - 1))
    [ $((data_right - data_left)) -gt 20 ]
}

grid_measured() { measure_grid 2>/dev/null; }

# The number of rows the view shows whole.
visible_rows() { echo $(((grid_top + grid_height - 2 - rows_top) / pitch)); }

# The rows of the view whose data cell shows dark text (the edit box's or the cell's), as
# "1 2 4". The grid's lines and the current cell's mark are light or thin enough to pass.
ink_rows() {
    shoot
    convert "$work/shot.png" \
        -crop "$((data_right - data_left - 3))x$(($(visible_rows) * pitch))+$((cx + data_left + 2))+$((cy + rows_top))" \
        +repage -crop "$((data_right - data_left - 3))x$pitch" -colorspace Gray -format '%[fx:round(100*(1-minima))]\n' info: |
        awk '$1 >= 60 { printf "%s%d", (n++ ? " " : ""), NR } END { print "" }'
}

ink_rows_are() { [ "$(ink_rows)" = "$1" ]; }

# click_row ROW: a click in the middle of the row's data cell.
click_row() { click $(((data_left + data_right) / 2)) $((rows_top + ($1 - 1) * pitch + inside / 2)); }

# wheel up|down NOTCHES: the mouse wheel turned over the names column.
wheel() {
    case $1 in
        up) button=4 ;;
        down) button=5 ;;
    esac
    xdotool mousemove $((cx + (grid_left + data_left) / 2)) $((cy + rows_top + 4 * pitch)) \
        click --repeat "$2" --delay 60 "$button"
}

# scroll_bar_arrow up|down CLICKS: clicks on an arrow of the vertical scroll bar, which
# lies along the grid's right edge inside its frame.
scroll_bar_arrow() {
    x=$((grid_left + grid_width - $(twips 150)))
    case $1 in
        up) y=$((grid_top + $(twips 150))) ;;
        down) y=$((grid_top + grid_height - $(twips 150))) ;;
    esac
    xdotool mousemove $((cx + x)) $((cy + y)) click --repeat "$2" --delay 60 1
}

# --- What a data cell shows: the grid's text, or the edit box over it ----------------------

# shown_span ROW: the columns of the data cell of view row ROW that show dark ink (text, or
# the highlight of a selection), as "LEFT WIDTH" from the cell's inside, the edges that
# the current cell's mark may take left out; "0 0" when it shows none.
shown_span() {
    shoot
    convert "$work/shot.png" \
        -crop "$((data_right - data_left - 3))x$((inside - 4))+$((cx + data_left + 2))+$((cy + rows_top + ($1 - 1) * pitch + 2))" \
        +repage -colorspace Gray -depth 8 txt:- |
        awk 'NR > 1 {
                split($1, p, /[,:]/); v = $2; sub(/^\(/, "", v); sub(/[,)].*/, "", v)
                if (v + 0 < 192) { if (left == "" || p[1] < left) left = p[1]; if (p[1] > right) right = p[1] }
            }
            END { if (left == "") print "0 0"; else print left, right - left + 1 }'
}

# spans_match SHOWN DRAWN: an edit box's span of ink (SHOWN, "LEFT WIDTH") shows the same
# text as the grid drew in the cell (DRAWN): it starts where the grid's text starts, give
# or take the two controls' margins, and covers its width, give or take a caret.
spans_match() {
    set -- $1 $2
    [ "$4" -gt 0 ] && [ $(($1 - $3)) -ge -3 ] && [ $(($1 - $3)) -le 3 ] &&
        [ "$2" -ge $(($4 - 2)) ] && [ "$2" -le $(($4 + 6)) ]
}

# box_shows ROW DRAWN WHY: waits until the data cell of view row ROW shows the span of ink
# DRAWN (measured while the grid drew the cell); fails saying WHY.
box_shows() {
    wait_for 10 spans_match_row "$1" "$2" ||
        die "$3 (the cell shows ink at \"$(shown_span "$1")\" (left, width); the grid drew its text at \"$2\")"
}

spans_match_row() { spans_match "$(shown_span "$1")" "$2"; }
