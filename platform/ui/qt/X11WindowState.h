#pragma once

class QWidget;

// What a form's window tells an X11 window manager that Qt has no words for. Nothing
// happens on other window systems (Wayland, the offscreen platform of the tests).
namespace ui::qt::x11 {

// The skip-taskbar and skip-pager states: a tool window has no button in the taskbar and
// stands in no pager.
void KeepOutOfTaskbarAndPager(QWidget& window);

// An empty title, where Qt would put the program's name into an empty one.
void ShowEmptyTitle(QWidget& window);

}  // namespace ui::qt::x11
