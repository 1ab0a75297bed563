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

private:
    short borderStyle_ = 1;
    OleColor backColor_ = vbWindowBackground;
    int maxLength_ = 0;
};

}  // namespace ui
