/*
 * Wraps a QPushButton and a QRadioButton as the peers of command and option buttons. Each
 * constructor makes its widget, hands it to WidgetPeer, and forwards the widget's clicked signal
 * to the owning control's Clicked.
 */
#include "platform/ui/qt/QtButtonPeers.h"

#include "platform/ui/qt/QtText.h"

namespace ui::qt {

QtCommandButtonPeer::QtCommandButtonPeer(Control& owner, ContainerPeer& container)
    : WidgetPeer(owner, new QPushButton, container)
{
    // Enter and Escape are the form's to give to its default and cancel buttons.
    Button().setAutoDefault(false);
    // The button is the connection's context, so the connection ends with the widget. The owner is
    // captured by reference and must stay alive while the button can emit.
    QObject::connect(&Button(), &QPushButton::clicked, &Button(), [&owner] { owner.Clicked(); });
}

void QtCommandButtonPeer::SetCaption(const std::u16string& caption) { Button().setText(ToQString(caption)); }

QtOptionButtonPeer::QtOptionButtonPeer(Control& owner, ContainerPeer& container)
    : WidgetPeer(owner, new QRadioButton, container)
{
    // Qt emits clicked only for the user's clicks, not for setChecked, so SetValue raises no
    // Clicked.
    QObject::connect(&Radio(), &QRadioButton::clicked, &Radio(), [&owner] { owner.Clicked(); });
}

void QtOptionButtonPeer::SetCaption(const std::u16string& caption) { Radio().setText(ToQString(caption)); }

}  // namespace ui::qt
