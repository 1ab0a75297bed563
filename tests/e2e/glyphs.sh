# Text of other scripts as the screen shows it: Polish, Greek and Japanese data in a UTF-8
# profile file, each character drawn with a glyph of its own in the grid and in the edit
# box, at 96 and 192 dpi. Sourced by e2e.sh after lib.sh and grid.sh.

# The data of rows 2 to 4 (row 1 holds the current cell, whose mark would cross its text):
# different characters, a space between each two.
polish='Ł ą ę ś ź ż'
greek='Δ θ ή λ ω ψ'
japanese='東 京 都 語 本'

# shapes_in X Y W H: the number of different shapes the dark text in that part of the
# client area makes (glyph_shapes.py).
shapes_in() {
    convert "$work/shot.png" -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage -colorspace Gray -depth 8 "gray:$work/part.gray"
    python3 "$here/glyph_shapes.py" "$work/part.gray" "$3" "$4"
}

# row_shapes ROW: those of the data cell of the row (1 at the top of the view).
row_shapes() { shapes_in $((data_left + 2)) $((rows_top + ($1 - 1) * pitch)) $((data_right - data_left - 3)) "$inside"; }

# expect_glyphs ROW TEXT WHERE: the row's data cell shows a shape for each character of the text.
expect_glyphs() {
    characters=$(set -- $2 && echo $#)
    shoot
    shapes=$(row_shapes "$1")
    [ "$shapes" -ge "$characters" ] ||
        die "$3 at $dpi dpi: \"$2\" shows $shapes different shapes for its $characters characters: bars or boxes stand for glyphs"
}

scenario_non_latin_glyphs() {
    mkdir -p "$work/data"
    {
        printf '\357\273\277[CustomFieldNames]\r\n1=Firma\r\n2=Nazwa\r\n3=Adres\r\n4=Miasto\r\n5=Kraj\r\n'
        printf '[CustomFieldData]\r\n1=Latin\r\n2=%s\r\n3=%s\r\n4=%s\r\n' "$polish" "$greek" "$japanese"
    } >"$work/data/Custom Fields.ini"
    for d in 96 192; do
        set_dpi $d
        open_data_window "$work/data"
        expect_glyphs 2 "$polish" "the grid"
        expect_glyphs 3 "$greek" "the grid"
        expect_glyphs 4 "$japanese" "the grid"
        save_window "$shots/non-latin-${dpi}dpi.png"
        # The edit box over each row, its text no longer selected (white on the selection's
        # colour); opened over row 1 first, as the first opening in a window is tested elsewhere.
        click_row 1
        for row in 2 3 4; do
            click_row $row
            keys End
            sleep 0.3
            case $row in 2) text=$polish ;; 3) text=$greek ;; 4) text=$japanese ;; esac
            expect_glyphs $row "$text" "the edit box"
        done
        save_window "$shots/non-latin-box-${dpi}dpi.png"
        close "$data_window"
        await_end 20
        expect_status 0
    done
}
