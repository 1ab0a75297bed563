// The least a Windows program can be that shows what the start window shows: a picture, a
// line of text and a button, in a window of plain Win32 calls. The start-up benchmark
// compares the program with it.
#include "win32/PlainWindow.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  480, 380, nullptr, nullptr, instance, nullptr);
    HWND picture = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, 8, 8, 0, 0, window,
                                   nullptr, instance, nullptr);
    SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP,
                 LPARAM(LoadImageW(instance, L"StartMainMenu", IMAGE_BITMAP, 0, 0, 0)));
    CreateWindowExW(0, L"STATIC", L"Open the menu shown above.", WS_CHILD | WS_VISIBLE, 8, 280, 440, 20, window,
                    nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 380, 310, 75, 23,
                    window, HMENU(IDOK), instance, nullptr);
    return ShowAndRun(window, show);
}
