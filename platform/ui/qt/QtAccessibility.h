#pragma once

class QWidget;

namespace ui::qt {

// Makes QAccessible give the roles Qt cannot tell from a widget's class: a form's window
// is a dialog (every form is shown modally), a picture box a pane that holds controls.
void InstallAccessibleRoles();

// Tells assistive technology that the widget, which has the focus, is to be presented
// again as the focus: its name or value changed the way a move of the focus changes them.
// Nothing is done while no client listens.
void AnnounceFocusOf(QWidget& widget);

}  // namespace ui::qt
