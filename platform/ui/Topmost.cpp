#include "platform/ui/Topmost.h"

#include <QWidget>

namespace ui {

bool SetWindowPos(std::uint32_t hWnd, std::int32_t insertAfter, int x, int y, int cx, int cy, std::uint32_t flags)
{
    QWidget* window = QWidget::find(WId(hWnd));
    if (!window)
        return false;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
    if (!(flags & SWP_NOMOVE))
        window->move(x, y);
    if (!(flags & SWP_NOSIZE))
        window->resize(cx, cy);
    if (wasVisible)
        window->show();  // changing the flags hides a shown window
    return true;
}

bool IsTopmost(std::uint32_t hWnd)
{
    const QWidget* window = QWidget::find(WId(hWnd));
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace ui
