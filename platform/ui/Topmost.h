#pragma once

#include <cstdint>

namespace ui {

// The Windows API's values, under names its headers do not take for macros.
inline constexpr std::int32_t HwndTopmost = -1;
inline constexpr std::uint32_t SwpNoSize = 0x1;
inline constexpr std::uint32_t SwpNoMove = 0x2;

// Places the window with that handle in the z-order: HwndTopmost keeps it above every
// window that is not topmost (on X11 the window manager sees it as "above"). The
// position and size stay (SwpNoMove and SwpNoSize). Returns false for a
// handle that names no window of this program, or a call that would move or size it.
bool SetWindowPos(std::uint32_t hWnd, std::int32_t insertAfter, int x, int y, int cx, int cy, std::uint32_t flags);

// Whether the window with that handle is kept above the others.
bool IsTopmost(std::uint32_t hWnd);

}  // namespace ui
