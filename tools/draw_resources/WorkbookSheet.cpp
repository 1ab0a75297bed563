/*
 * Paints a still picture of a spreadsheet's sheet area: raised column and row headers, white cells
 * holding a fixed table of contact records, a framed current cell, sheet tabs and scroll bars.
 * PaintWorkbookSheet derives the cells rectangle from the fixed header, scroll bar and tab bar
 * sizes, then paints the parts in a set order so that later ones cover earlier ones where they
 * overlap. PaintSheetTabs returns where its tabs end, and PaintScrollBars starts the horizontal
 * bar there.
 */
#include "tools/draw_resources/WorkbookSheet.h"

#include "tools/draw_resources/Bevel.h"
#include "tools/draw_resources/ToolFont.h"
#include "tools/draw_resources/WindowColors.h"

#include <QPainter>
#include <QStringList>

#include <iterator>

namespace draw {

namespace {

// Pixel sizes of the fixed parts; the horizontal scroll bar is kTabBarHeight - 1 tall, as thick as
// the vertical one.
constexpr int kHeaderHeight = 17;
constexpr int kRowHeaderWidth = 25;
constexpr int kRowHeight = 15;
constexpr int kScrollBarSize = 16;
constexpr int kTabBarHeight = 17;
// Widths of columns A to D, 386 pixels together; a narrower cells area loses the right of column D
// to the clip.
constexpr int kColumnWidths[] = {88, 118, 90, 90};

// The workbook's contact records; every name, company and number is made up.
const QStringList kRecords[] = {
    {"Name", "Company", "Phone", "City"},
    {"Anna Berger", "Berger Consulting", "(555) 010-2231", "Springfield"},
    {"Tom Fischer", "Northwind Traders", "(555) 014-7720", "Riverton"},
    {"Maria Lopez", "Lopez & Partner", "(555) 019-3385", "Lakeside"},
    {"John Carter", "Carter Logistics", "(555) 012-9904", "Fairview"},
    {"Eva Novak", "Novak Design", "(555) 017-4410", "Hillcrest"},
    {"Paul Wright", "Wright Electric", "(555) 011-5068", "Oakdale"},
    {"Linda Haas", "Haas Printing", "(555) 016-2297", "Milford"},
    {"Chris Olsen", "Olsen Marine", "(555) 013-8152", "Bayport"},
    {"Ruth Adams", "Adams Bakery", "(555) 018-6613", "Glenwood"},
};

void PaintHeaderCell(QPainter& painter, const QRect& rect, const QString& text)
{
    painter.fillRect(rect, colors::ButtonFace);
    PaintThinRaised(painter, rect);
    painter.setPen(colors::Text);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void PaintScrollButton(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, colors::ButtonFace);
    PaintRaisedBevel(painter, rect);
}

// The vertical bar runs from the top of the column headers to the last cell row. The horizontal
// bar fills the tab bar from the tabs' end to the cells' right edge. Each track is filled grey and
// then dithered white, and gets three plain raised boxes: an end button, a thumb 30 or 40 pixels
// long, and another end button.
void PaintScrollBars(QPainter& painter, const QRect& cells, int tabBarRight)
{
    const QRect vertical(cells.right() + 1, cells.top() - kHeaderHeight, kScrollBarSize,
                         cells.height() + kHeaderHeight);
    const QRect horizontal(tabBarRight, cells.bottom() + 1, cells.right() - tabBarRight + 1, kTabBarHeight - 1);
    QBrush track(colors::ButtonHighlight, Qt::Dense4Pattern);
    painter.fillRect(vertical, colors::ButtonFace);
    painter.fillRect(vertical, track);
    painter.fillRect(horizontal, colors::ButtonFace);
    painter.fillRect(horizontal, track);
    PaintScrollButton(painter, QRect(vertical.left(), vertical.top(), kScrollBarSize, kScrollBarSize));
    PaintScrollButton(painter, QRect(vertical.left(), vertical.top() + kScrollBarSize, kScrollBarSize, 30));
    PaintScrollButton(painter, QRect(vertical.left(), vertical.bottom() - kScrollBarSize + 1, kScrollBarSize, kScrollBarSize));
    PaintScrollButton(painter, QRect(horizontal.left(), horizontal.top(), kScrollBarSize, horizontal.height()));
    PaintScrollButton(painter, QRect(horizontal.left() + kScrollBarSize, horizontal.top(), 40, horizontal.height()));
    PaintScrollButton(painter, QRect(horizontal.right() - kScrollBarSize + 1, horizontal.top(), kScrollBarSize, horizontal.height()));
}

// Returns where the tab bar ends, which is where the horizontal scroll bar begins.
int PaintSheetTabs(QPainter& painter, int left, int top)
{
    painter.setPen(colors::Text);
    int x = left + 4 * 13;  // the four tab-scrolling buttons stand left of the tabs
    for (int i = 0; i < 4; ++i)
        painter.drawText(QRect(left + 13 * i, top, 13, kTabBarHeight - 1), Qt::AlignCenter,
                         QString(QChar(i < 2 ? 0x25C4 : 0x25BA)));
    const QStringList tabs = {"Contacts", "Sheet2", "Sheet3"};
    for (int i = 0; i < tabs.size(); ++i) {
        // Each tab is its label plus 8 pixels on either side; a label 44 pixels wide makes a
        // 60-pixel tab and moves x on by 60.
        const int width = painter.fontMetrics().horizontalAdvance(tabs[i]) + 16;
        const QRect tab(x, top, width, kTabBarHeight - 2);
        painter.fillRect(tab, i == 0 ? colors::Window : colors::ButtonFace);
        painter.setPen(colors::Text);
        // No top edge is drawn, so each tab stays open to the sheet above; the first tab is white
        // and bold.
        painter.drawLine(tab.topLeft(), tab.bottomLeft());
        painter.drawLine(tab.bottomLeft(), tab.bottomRight());
        painter.drawLine(tab.topRight(), tab.bottomRight());
        QFont font = painter.font();
        font.setBold(i == 0);
        painter.setFont(font);
        painter.drawText(tab, Qt::AlignCenter, tabs[i]);
        x += width;
    }
    painter.setFont(WindowFont());
    // Leaves a 6-pixel gap before the horizontal scroll bar.
    return x + 6;
}

}  // namespace

void PaintWorkbookSheet(QPainter& painter, const QRect& area)
{
    // The outer save and restore leave the caller's pen, font and clip as they were.
    painter.save();
    painter.setClipRect(area);
    painter.setFont(WindowFont());
    painter.fillRect(area, colors::ButtonFace);

    // With a 400 by 200 area at the origin, cells is 359 by 166 at (25, 17), with its bottom edge
    // at y = 182.
    const QRect cells(area.left() + kRowHeaderWidth, area.top() + kHeaderHeight,
                      area.width() - kRowHeaderWidth - kScrollBarSize,
                      area.height() - kHeaderHeight - kTabBarHeight);
    painter.fillRect(cells, colors::Window);
    PaintHeaderCell(painter, QRect(area.left(), area.top(), kRowHeaderWidth, kHeaderHeight), {});

    int left = cells.left();
    for (int column = 0; column < 4; ++column) {
        const int width = kColumnWidths[column];
        PaintHeaderCell(painter, QRect(left, area.top(), width, kHeaderHeight), QString(QChar('A' + column)));
        painter.setPen(colors::GridLine);
        painter.drawLine(left + width - 1, cells.top(), left + width - 1, cells.bottom());
        left += width;
    }

    // The inner clip holds grid lines and text to the cells, and is dropped before the row
    // headers, which lie left of them.
    painter.save();
    painter.setClipRect(cells);
    // A row is started while its top is inside the cells: for a height of 166 that is rows 0 to
    // 11, since 11 × 15 = 165.
    for (int row = 0; row * kRowHeight < cells.height(); ++row) {
        const int top = cells.top() + row * kRowHeight;
        painter.setPen(colors::GridLine);
        painter.drawLine(cells.left(), top + kRowHeight - 1, cells.right(), top + kRowHeight - 1);
        // A row cut by the sheet's bottom edge shows its lines but no text stubs.
        if (row >= int(std::size(kRecords)) || top + kRowHeight - 1 > cells.bottom())
            continue;
        // The first record holds the column titles and gets WindowFont(true).
        painter.setFont(WindowFont(row == 0));
        painter.setPen(colors::Text);
        int cellLeft = cells.left();
        for (int column = 0; column < 4; ++column) {
            // Text stays 2 pixels off each side and one pixel above the row's grid line.
            const QRect cell(cellLeft + 2, top, kColumnWidths[column] - 4, kRowHeight - 1);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, kRecords[row][column]);
            cellLeft += kColumnWidths[column];
        }
    }
    painter.restore();
    painter.setFont(WindowFont());
    // The last row header can reach below the cells; the tab bar strip painted later covers that
    // overhang.
    for (int row = 0; row * kRowHeight < cells.height(); ++row)
        PaintHeaderCell(painter, QRect(area.left(), cells.top() + row * kRowHeight, kRowHeaderWidth, kRowHeight),
                        QString::number(row + 1));

    // The current cell, A2, with its thick frame.
    painter.setPen(QPen(colors::Text, 2));
    // Row 1 of the cells is A2. Shrinking the rectangle by one pixel keeps the frame of the
    // 2-pixel pen on the cell's own edges.
    painter.drawRect(QRect(cells.left(), cells.top() + kRowHeight, kColumnWidths[0], kRowHeight).adjusted(0, 0, -1, -1));

    // Painted after the rows and row headers so that it hides whatever they drew below the cells.
    painter.fillRect(QRect(area.left(), cells.bottom() + 1, area.width(), kTabBarHeight), colors::ButtonFace);
    const int tabBarRight = PaintSheetTabs(painter, area.left() + 2, cells.bottom() + 1);
    PaintScrollBars(painter, cells, tabBarRight);
    painter.restore();
}

}  // namespace draw
