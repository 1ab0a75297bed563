#include "platform/ui/OptionButton.h"

#include "platform/system/Application.h"

#include <QRadioButton>

namespace ui {

namespace {
QRadioButton& RadioOf(const Control& c) { return *static_cast<QRadioButton*>(c.Widget()); }
}  // namespace

OptionButton::OptionButton(Form& form, Container& container, QString name, int index)
    : Control(form, container, std::move(name), index, new QRadioButton)
{
    connect(&RadioOf(*this), &QRadioButton::clicked, this, [this] { sys::RaiseEvent([this] { emit Click(); }); });
}

QString OptionButton::Caption() const { return RadioOf(*this).text(); }
void OptionButton::setCaption(const QString& caption) { RadioOf(*this).setText(caption); }
bool OptionButton::Value() const { return RadioOf(*this).isChecked(); }
void OptionButton::setValue(bool value) { RadioOf(*this).setChecked(value); }

}  // namespace ui
