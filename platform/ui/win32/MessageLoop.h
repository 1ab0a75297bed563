#pragma once

#include "platform/ui/win32/WinApi.h"

// The program's message loop, shared by the modal loop of a form, DoEvents and the tests'
// driver, so that every message meets the same key handling.
namespace ui::win32 {

// The program's handling of a key before the window that has the focus sees it: a key
// going down reaches its control's KeyWentDown (Tab, Enter and Escape for the form, then
// KeyDown) before TranslateMessage makes characters of it, and a key the control used up
// goes no further; a key going up raises KeyUp. True when the message is used up.
bool PreTranslate(const MSG& msg);
// PreTranslate, then TranslateMessage and DispatchMessage unless it was used up.
void Deliver(const MSG& msg);
// Delivers every message waiting in the queue (WM_QUIT stays for the outermost loop).
void ProcessPending();

}  // namespace ui::win32
