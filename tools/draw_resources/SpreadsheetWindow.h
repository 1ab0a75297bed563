#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPainter;

namespace draw {

// A plain spreadsheet program's main window with a workbook of contacts open: title bar,
// menu bar, a toolbar, the formula bar, the sheet, sheet tabs and status bar. The pictures
// open one of its menus over it.
class SpreadsheetWindow {
public:
    SpreadsheetWindow(QSize size, QStringList menuTitles);

    // Where a menu-bar title stands; its menu drops from the bottom-left corner.
    QRect MenuTitleRect(int index) const;

    // Paints the window with the title `pressedTitle` pressed (-1 for none).
    void Paint(QPainter& painter, int pressedTitle) const;

private:
    void PaintTitleBar(QPainter& painter) const;
    void PaintMenuBar(QPainter& painter, int pressedTitle) const;
    void PaintToolBar(QPainter& painter) const;
    void PaintFormulaBar(QPainter& painter) const;
    void PaintStatusBar(QPainter& painter) const;

    QSize size_;
    QStringList menuTitles_;
    QList<QRect> titleRects_;
};

}  // namespace draw
