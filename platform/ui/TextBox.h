#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"

namespace ui {

class EditWidget;

// A single-line text box. MaxLength limits what the user types or pastes; text set by the
// program is never cut. A pasted line break becomes a space.
class TextBox : public Control {
    Q_OBJECT
public:
    TextBox(Form& form, Container& container, QString name, int index);

    QString TypeName() const override { return QStringLiteral("TextBox"); }

    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int start);  // places the caret there, selecting nothing
    int SelLength() const;
    void setSelLength(int length);  // selects from SelStart
    QString SelText() const;
    int MaxLength() const;
    void setMaxLength(int length);  // 0: no limit
    short BorderStyle() const { return borderStyle_; }
    void setBorderStyle(short style);  // 0 none, 1 fixed single
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);

signals:
    void Change();

private:
    EditWidget& Edit() const;

    short borderStyle_ = 1;
    OleColor backColor_ = vbWindowBackground;
};

}  // namespace ui
