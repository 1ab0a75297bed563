#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Keys.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Control;
class Form;
}  // namespace ui

// Drives the program's windows as a user would: real input events through the window
// system, to real native windows. Each backend implements it (qt/: QTest's events, the
// mouse's through the form's window; win32/: SendInput, the system's input path), so one
// test source runs on both. Each press lands on whatever is under the point at that moment.
//
// Points are logical pixels from the control's top-left corner (its frame included); a
// backend maps them to the device's pixels.
namespace drive {

// Shows the form without waiting for it to close (loading it first) and makes its
// window the active one; false when it does not become active in time.
bool ShowAndActivate(ui::Form& form);
// Closes the form as its title bar's close button does.
void CloseByTitleBar(ui::Form& form);
// The form whose window is the active one; nullptr when no window of a form is: a test's
// way to find the window a program's code shows of a form it made itself.
ui::Form* ActiveForm();

// Lets the window system deliver what is pending: input, focus changes, painting.
void ProcessEvents();
// Runs the action once from the window system's event loop, after what is pending now: a
// test's way to act while a loop of the program's own runs (ShowModal).
void Post(std::function<void()> action);
// Processes events until the condition holds; false when it still does not after the
// timeout.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// The mouse on a control.
void Press(ui::Control& control, int x, int y, std::int16_t button = ui::vbLeftButton, std::int16_t shift = 0);
void Release(ui::Control& control, int x, int y, std::int16_t button = ui::vbLeftButton, std::int16_t shift = 0);
void Click(ui::Control& control, int x, int y, std::int16_t button = ui::vbLeftButton, std::int16_t shift = 0);
// Press, release, and again at once: a double click as the user makes it. The program
// acts on the first click before the second press comes, which lands on what is under
// the point then (a double click only where both presses land on the same control).
void DoubleClick(ui::Control& control, int x, int y);
// The pointer moved to the point, with the buttons that are held down. While a button is
// held, its moves and its release go to the window it went down on, wherever the pointer
// is (the window system's implicit grab; Windows: SetCapture).
void MoveTo(ui::Control& control, int x, int y);
// The wheel turned over the point: 120 a notch, positive away from the user.
void Wheel(ui::Control& control, int x, int y, int delta);

// A key pressed and released with the focus where it is, typing what a US keyboard types
// with that key and shift state (a letter, Enter 13, Tab 9, Ctrl+letter 1 to 26, ...).
void Key(std::int16_t keyCode, std::int16_t shift = 0);
// The Enter key of the numeric keypad (Windows: VK_RETURN as an extended key).
void KeypadEnter();
// Types each character of the text: a letter or digit by its key on a US keyboard (Shift
// for a capital), any other character as an input method types it (a character outside
// the 16-bit range as both its halves in a row).
void Type(std::u16string_view text);
// Puts the text on the clipboard and pastes it with Ctrl+V where the focus is.
void Paste(std::u16string_view text);

// The user works a scroll bar of the control (a grid's): one click on the arrow at one
// of its ends (forward: the bottom or right one), or its thumb dragged to a value.
void ClickScrollArrow(ui::Control& control, bool vertical, bool forward);
// One click on the bar's trough beyond the thumb (forward: below or right of it), which
// pages.
void ClickScrollTrough(ui::Control& control, bool vertical, bool forward);
void DragScrollThumb(ui::Control& control, bool vertical, int value);

// What the window system shows.
// The control's native window, in logical pixels of its container's client area.
ui::PixelRect NativeBounds(const ui::Control& control);
// The control's native window, in logical pixels of the form's client area.
ui::PixelRect NativeBoundsInForm(const ui::Control& control);
// Whether the control's native window is shown on the screen.
bool NativeVisible(const ui::Control& control);
// Whether the first control's native window lies in front of the second's, two controls
// of one container.
bool NativeInFront(const ui::Control& front, const ui::Control& behind);
// The form's window: its client area in logical pixels, its title as shown, whether it
// is shown.
ui::PixelSize NativeClientSize(const ui::Form& form);
std::u16string NativeCaption(const ui::Form& form);
// The sizes in pixels (square) of the pictures of the icon the form's window shows, those
// that show anything; empty when it shows none.
std::vector<int> NativeIconSizes(const ui::Form& form);
bool NativeVisible(const ui::Form& form);
// The form's client area on the screen, in logical pixels.
ui::PixelRect NativeWindowBounds(const ui::Form& form);
// How many native windows the form's window holds: its controls' and the windows those
// are made of. What a control is made of differs between backends, so tests compare
// counts with each other, not with numbers.
int NativeWindowCount(const ui::Form& form);
// The part of the control's native window inside its frame and scroll bars (a picture
// box's client area, a grid's cell area), in logical pixels from the control's top-left
// corner.
ui::PixelRect NativeClientArea(const ui::Control& control);
// One of the control's native scroll bars, in the units the control gave it.
struct ScrollBar {
    bool Shown = false;
    int Minimum = 0;
    int Maximum = 0;
    int Page = 0;
    int Value = 0;
};
ScrollBar NativeScrollBar(const ui::Control& control, bool vertical);

// The control as it is painted on the screen now, a logical pixel at a time.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<ui::Rgb> Pixels;  // row by row
    ui::Rgb At(int x, int y) const { return Pixels[std::size_t(y * Width + x)]; }
};
Picture Capture(const ui::Control& control);
// What the screen shows where the control is, without asking anything to paint first: a
// control that paints nothing (the grid with Redraw off) leaves what was there.
Picture CaptureScreen(const ui::Control& control);

}  // namespace drive
