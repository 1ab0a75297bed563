#include "platform/ui/win32/Win32TextBoxPeer.h"

#include "platform/system/Application.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WeakRef.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/FontFallback.h"
#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowClasses.h"

#include <vector>

namespace ui::win32 {

namespace {

// The form's keys: Tab moves the focus, Enter and Escape click the default and cancel
// buttons. Whatever KeyPress leaves of them, the control would only beep at them.
bool IsFormKey(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == 0x1B; }

bool IsControlCharacter(char16_t c) { return c < 0x20 || c == 0x7F; }

// What Ctrl+Backspace types.
constexpr char16_t CtrlBackspace = 0x7F;

std::u16string ClipboardText(HWND owner)
{
    std::u16string text;
    if (!OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = FromWide(chars);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace

Win32TextBoxPeer::Win32TextBoxPeer(TextBox& owner, ContainerPeer& container)
    : ControlPeerOf(owner, container), box_(owner)
{
    CreateIn(EditClass, ES_LEFT | ES_AUTOHSCROLL);
    // The control's own limit would cut even the text the program sets.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
}

Win32TextBoxPeer::~Win32TextBoxPeer()
{
    Detach();
    if (brush_)
        DeleteObject(brush_);
}

std::u16string Win32TextBoxPeer::Text() const
{
    std::vector<wchar_t> buffer(std::size_t(GetWindowTextLengthW(Window())) + 1);
    const int length = GetWindowTextW(Window(), buffer.data(), int(buffer.size()));
    return FromWide(buffer.data(), std::size_t(length));
}

void Win32TextBoxPeer::SetText(const std::u16string& text)
{
    // The same text again is no change, and raises no Change event.
    if (text != Text())
        SetWindowTextW(Window(), Wide(text));
    SetSelection(0, 0);
}

int Win32TextBoxPeer::SelectionStart() const
{
    DWORD start = 0, end = 0;
    SendMessageW(Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return int(start);
}

int Win32TextBoxPeer::SelectionLength() const
{
    DWORD start = 0, end = 0;
    SendMessageW(Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return int(end - start);
}

void Win32TextBoxPeer::SetSelection(int start, int length)
{
    SendMessageW(Window(), EM_SETSEL, WPARAM(start), LPARAM(start + length));
    SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
}

void Win32TextBoxPeer::SetBorder(bool fixedSingle)
{
    SetSunkenFrame(fixedSingle);
}

void Win32TextBoxPeer::SetBackColor(Rgb color)
{
    back_ = ColorRef(color.Red, color.Green, color.Blue);
    if (brush_)
        DeleteObject(brush_);
    brush_ = CreateSolidBrush(back_);
    Repaint(true);
}

void Win32TextBoxPeer::FontApplied()
{
    ShowTextInCoveringFont();
    KeepTextOffEdges();
}

bool Win32TextBoxPeer::ShowTextInCoveringFont()
{
    // The control draws its text in one font, and with a bitmap face Windows draws none
    // of the characters the face lacks: the text shows in a face that has them all.
    const HFONT covering = FontCovering(ControlFont(), Dpi(), Text());
    if (reinterpret_cast<HFONT>(SendMessageW(Window(), WM_GETFONT, 0, 0)) == covering)
        return false;
    SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(covering), TRUE);
    return true;
}

void Win32TextBoxPeer::KeepTextOffEdges()
{
    // The text and the caret keep clear of the edges, as a cell's text keeps clear of the
    // cell's: the control's own margins, taken from the font, are none for some fonts.
    const WORD margin = WORD(ToDevice(2, Dpi()));
    SendMessageW(Window(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

bool Win32TextBoxPeer::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) != EN_CHANGE)
            return false;
        if (ShowTextInCoveringFont())
            KeepTextOffEdges();
        box_.TextChanged();
        result = 0;
        return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, back_);
        SetTextColor(dc, GetSysColor(IsWindowEnabled(Window()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        result = reinterpret_cast<LRESULT>(brush_);
        return brush_ != nullptr;
    }
    default: return false;
    }
}

LRESULT Win32TextBoxPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE) {
        const LRESULT result = ControlPeerOf::HandleMessage(message, wParam, lParam);
        ShowTextFromStart();
        return result;
    }
    if (message == WM_PASTE) {
        if (!(GetWindowLongPtrW(Window(), GWL_STYLE) & ES_READONLY)) {
            const std::u16string pasted = ClipboardText(Window());
            if (!pasted.empty())
                InsertAsUser(pasted);
        }
        return 0;
    }
    return ControlPeerOf::HandleMessage(message, wParam, lParam);
}

LRESULT Win32TextBoxPeer::CharactersArrived(const std::u16string& units, LPARAM lParam)
{
    const WeakRef<Control> self(&Owner());
    const std::u16string typed = Owner().CharactersTyped(units);
    std::u16string text;
    // Printable characters go in as the user's insertion, a whole character at a time at
    // the least; control characters (Backspace, Ctrl+V, ...) are the control's to act on.
    const auto insertText = [&] {
        if (!text.empty() && self)
            InsertAsUser(text);
        text.clear();
    };
    for (const char16_t c : typed) {
        if (!self)
            break;
        if (IsFormKey(c))
            continue;
        if (c == CtrlBackspace) {
            // The control would put the character itself into the text.
            insertText();
            if (self)
                DeleteWordBeforeCaret();
            continue;
        }
        if (IsControlCharacter(c)) {
            insertText();
            if (self)
                CallBase(WM_CHAR, c, lParam);
            continue;
        }
        text += c;
    }
    insertText();
    return 0;
}

void Win32TextBoxPeer::InsertAsUser(const std::u16string& text)
{
    const TextBox::Insertion in =
        TextBox::PrepareInsertion(text, GetWindowTextLengthW(Window()), SelectionLength(), limit_);
    if (in.Refused)
        sys::App().Beep();
    SendMessageW(Window(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(in.Text)));
}

void Win32TextBoxPeer::DeleteWordBeforeCaret()
{
    const TextBox::Span word = TextBox::WordBeforeCaret(Text(), SelectionStart(), SelectionLength());
    if (word.Length == 0)
        return;
    SendMessageW(Window(), EM_SETSEL, WPARAM(word.Start), LPARAM(word.Start + word.Length));
    SendMessageW(Window(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

void Win32TextBoxPeer::ShowTextFromStart()
{
    DWORD start = 0, end = 0;
    SendMessageW(Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(Window(), EM_SETSEL, 0, 0);
    SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
    SendMessageW(Window(), EM_SETSEL, start, end);
    SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
}

}  // namespace ui::win32
