#pragma once

namespace ui {

// What a control is to assistive technology (a screen reader, a braille display, a
// magnifier): the kind of object a reader says it is. Each kind of control has one; a
// backend gives it in the platform's own terms wherever its toolkit does not know it from
// the native widget already.
enum class AccessibleRole {
    Pane,         // holds other controls (a picture box)
    StaticText,   // a label
    Graphic,      // an image
    PushButton,   // a command button
    RadioButton,  // an option button
    Text,         // a text box: its value is its text
    Table,        // the grid: its cells are its children
};

}  // namespace ui
