// What the custom-field window shows, in plain Win32 calls: the program's icon, a paragraph
// of text, a grid of the fields of a profile file read through the system's profile service,
// an OK button and a hidden edit box, in a window kept on top. The start-up benchmark
// times it beside the program to tell what the window's content costs from what the
// program adds to it.
//   bare_data_window FOLDER    (the fields are FOLDER\Custom Fields.ini)
#include "win32/PlainWindow.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// The window's client area and its controls, in pixels at 96 DPI, where the program's
// design puts them.
constexpr SIZE Client{345, 277};
constexpr RECT TextAt{8, 8, 329, 65};
constexpr RECT GridAt{8, 72, 337, 241};
constexpr RECT OkAt{272, 248, 337, 269};
constexpr int RowHeight = 16;
constexpr int NameWidth = 88;

// The values of a section of the profile file, in the order of its lines.
std::vector<std::wstring> Values(const std::wstring& file, const wchar_t* section)
{
    std::vector<wchar_t> buffer(32768);
    const DWORD length = GetPrivateProfileSectionW(section, buffer.data(), DWORD(buffer.size()), file.c_str());
    std::vector<std::wstring> values;
    for (const wchar_t* entry = buffer.data(); entry < buffer.data() + length && *entry; entry += wcslen(entry) + 1) {
        const wchar_t* equals = wcschr(entry, L'=');
        values.emplace_back(equals ? equals + 1 : L"");
    }
    return values;
}

// The command line's argument, without quotes: what follows the program's name.
std::wstring Argument(const wchar_t* line)
{
    const bool quoted = *line == L'"';
    line += quoted;
    while (*line && *line != (quoted ? L'"' : L' '))
        ++line;
    line += *line == L'"';
    while (*line == L' ')
        ++line;
    std::wstring argument(line);
    std::erase(argument, L'"');
    return argument.empty() ? L"." : argument;
}

std::vector<std::wstring> Names, Data;
HFONT Font;

void PaintGrid(HWND grid)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(grid, &paint);
    RECT area;
    GetClientRect(grid, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
    SelectObject(dc, Font);
    SetBkMode(dc, TRANSPARENT);
    const int width = area.right - 20;
    for (std::size_t row = 0; row <= Names.size(); ++row) {
        const int top = int(row) * RowHeight;
        const RECT name{0, top, NameWidth, top + RowHeight};
        const RECT datum{NameWidth, top, width, top + RowHeight};
        FillRect(dc, &name, GetSysColorBrush(COLOR_BTNFACE));
        FillRect(dc, &datum, GetSysColorBrush(row == 0 ? COLOR_BTNFACE : COLOR_WINDOW));
        FrameRect(dc, &name, GetSysColorBrush(COLOR_BTNSHADOW));
        FrameRect(dc, &datum, GetSysColorBrush(COLOR_BTNSHADOW));
        const std::wstring& left = row == 0 ? L"Field Name" : Names[row - 1];
        const std::wstring& right = row == 0 ? L"Field Data" : row - 1 < Data.size() ? Data[row - 1] : L"";
        TextOutW(dc, name.left + 3, top + 2, left.c_str(), int(left.size()));
        TextOutW(dc, datum.left + 3, top + 2, right.c_str(), int(right.size()));
    }
    EndPaint(grid, &paint);
}

LRESULT CALLBACK GridProc(HWND grid, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_PAINT) {
        PaintGrid(grid);
        return 0;
    }
    return DefWindowProcW(grid, message, w, l);
}

HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, const RECT& at, int id = 0)
{
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | style, at.left, at.top, at.right - at.left,
                                 at.bottom - at.top, parent, HMENU(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, WPARAM(Font), FALSE);
    return child;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    const std::wstring file = Argument(GetCommandLineW()) + L"\\Custom Fields.ini";

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    windowClass.hIcon = HICON(LoadImageW(instance, L"QRVN", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                         GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = HICON(LoadImageW(instance, L"QRVN", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.lpszClassName = L"BareDataWindow";
    RegisterClassExW(&windowClass);
    WNDCLASSW gridClass{};
    gridClass.lpfnWndProc = GridProc;
    gridClass.hInstance = instance;
    gridClass.hCursor = windowClass.hCursor;
    gridClass.lpszClassName = L"BareGrid";
    RegisterClassW(&gridClass);

    constexpr DWORD style = WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, Client.cx, Client.cy};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, L"BareDataWindow", L"Bare data window", style,
                                  (work.left + work.right - width) / 2, (work.top + work.bottom - height) / 2, width,
                                  height, nullptr, nullptr, instance, nullptr);
    Font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    Child(window, L"STATIC",
          L"The following information will appear in the documents and templates supplied by the program.  You "
          L"should change this data now to your company/personal information. This information  can be changed at "
          L"any time with the Quorvane \"Options\" feature.",
          WS_VISIBLE, TextAt);
    HWND grid = Child(window, L"BareGrid", nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP, GridAt);
    Child(window, L"BUTTON", L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, OkAt, IDOK);
    HWND edit = Child(grid, L"EDIT", nullptr, ES_AUTOHSCROLL, RECT{NameWidth, RowHeight, 240, 2 * RowHeight});
    SendMessageW(edit, EM_SETLIMITTEXT, 250, 0);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Names = Values(file, L"CustomFieldNames");
    Data = Values(file, L"CustomFieldData");

    return ShowAndRun(window, show);
}
