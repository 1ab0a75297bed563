#pragma once

#include "platform/ui/win32/WinApi.h"

// The window classes of the forms runtime: its own (forms, picture boxes, images) and the
// native controls it uses (edit, static, button) with its procedure in front of theirs.
namespace ui::win32 {

inline constexpr const wchar_t* FormClass = L"QRVN.Form";
inline constexpr const wchar_t* PictureBoxClass = L"QRVN.PictureBox";
inline constexpr const wchar_t* ImageClass = L"QRVN.Image";
inline constexpr const wchar_t* EditClass = L"QRVN.Edit";
inline constexpr const wchar_t* StaticClass = L"QRVN.Static";
inline constexpr const wchar_t* ButtonClass = L"QRVN.Button";

void RegisterWindowClasses();
// A class of form windows, showing these icons while a window has none of its own.
void RegisterFormClass(const wchar_t* name, HICON bigIcon, HICON smallIcon);

}  // namespace ui::win32
