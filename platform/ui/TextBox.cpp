#include "platform/ui/TextBox.h"

#include "platform/system/Application.h"
#include "platform/ui/EditWidget.h"

#include <algorithm>

namespace ui {

TextBox::TextBox(Form& form, Container& container, QString name, int index)
    : Control(form, container, std::move(name), index, new EditWidget)
{
    connect(&Edit(), &QLineEdit::textChanged, this, [this] { sys::RaiseEvent([this] { emit Change(); }); });
    setBackColor(backColor_);
}

EditWidget& TextBox::Edit() const { return *static_cast<EditWidget*>(Widget()); }

QString TextBox::Text() const { return Edit().text(); }
void TextBox::setText(const QString& text) { Edit().setText(text); }

int TextBox::SelStart() const
{
    const EditWidget& e = Edit();
    return e.hasSelectedText() ? e.selectionStart() : e.cursorPosition();
}

void TextBox::setSelStart(int start)
{
    if (start < 0)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    Edit().setCursorPosition(std::min(start, int(Text().size())));
}

int TextBox::SelLength() const { return int(Edit().selectedText().size()); }

void TextBox::setSelLength(int length)
{
    if (length < 0)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    const int start = SelStart();
    Edit().setSelection(start, std::min(length, int(Text().size()) - start));
}

QString TextBox::SelText() const { return Edit().selectedText(); }

int TextBox::MaxLength() const { return Edit().Limit(); }

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    Edit().setLimit(length);
}

void TextBox::setBorderStyle(short style)
{
    if (style != 0 && style != 1)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    borderStyle_ = style;
    Edit().setFrame(style == 1);
}

void TextBox::setBackColor(OleColor color)
{
    backColor_ = color;
    QPalette palette = Edit().palette();
    palette.setColor(QPalette::Base, Resolve(color));
    Edit().setPalette(palette);
}

}  // namespace ui
