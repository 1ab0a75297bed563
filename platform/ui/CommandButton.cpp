#include "platform/ui/CommandButton.h"

#include "platform/system/Application.h"

#include <QPushButton>

namespace ui {

namespace {
QPushButton& ButtonOf(const Control& c) { return *static_cast<QPushButton*>(c.Widget()); }
}  // namespace

CommandButton::CommandButton(Form& form, Container& container, QString name, int index)
    : Control(form, container, std::move(name), index, new QPushButton)
{
    ButtonOf(*this).setAutoDefault(false);
    connect(&ButtonOf(*this), &QPushButton::clicked, this, [this] { sys::RaiseEvent([this] { emit Click(); }); });
}

QString CommandButton::Caption() const { return ButtonOf(*this).text(); }
void CommandButton::setCaption(const QString& caption) { ButtonOf(*this).setText(caption); }

void CommandButton::ClickByKey()
{
    SetFocus();
    sys::RaiseEvent([this] { emit Click(); });
}

}  // namespace ui
