#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"

#include <string>
#include <string_view>

namespace ui {

// A single-line text box. MaxLength limits what the user types or pastes; text set by the
// program is never cut. A pasted line break becomes a space.
class TextBox : public Control {
public:
    TextBox(Form& form, Container& container, std::u16string name, int index);

    std::u16string TypeName() const override { return u"TextBox"; }
    AccessibleRole Role() const override { return AccessibleRole::Text; }

    std::u16string Text() const;
    void setText(const std::u16string& text);
    int SelStart() const;
    void setSelStart(int start);  // places the caret there, selecting nothing
    int SelLength() const;
    void setSelLength(int length);  // selects from SelStart
    std::u16string SelText() const;
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);  // 0: no limit
    short BorderStyle() const { return borderStyle_; }
    void setBorderStyle(short style);  // 0 none, 1 fixed single
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);

    Event<> Change;

    // For the backend: the text changed, by the user or the program.
    void TextChanged();

    // What of a pasted or dropped text goes in, for a box holding `length` units with
    // `selected` of them selected (they are replaced) and a typing limit (0: none): line
    // breaks (CR LF, CR or LF) become single spaces, and the text is cut to the room the
    // limit leaves, never between the two halves of a character. `refused` tells whether
    // anything was cut, which beeps.
    struct Insertion {
        std::u16string Text;
        bool Refused = false;
    };
    static Insertion PrepareInsertion(std::u16string_view pasted, int length, int selected, int limit);

    // What Ctrl+Backspace (the character 127 typed into the box) takes away, as current
    // Windows edit fields do, never a control character put into the text: the selection
    // if there is one; else the word before the caret, with the white space between the
    // two. A word is a run of letters and digits (any character outside ASCII counts as
    // one, both halves of a character beyond 16 bits together), or a run of other
    // characters that are not white space.
    struct Span {
        int Start = 0;
        int Length = 0;
    };
    static Span WordBeforeCaret(std::u16string_view text, int selStart, int selLength);

private:
    short borderStyle_ = 1;
    OleColor backColor_ = vbWindowBackground;
    int maxLength_ = 0;
};

}  // namespace ui
