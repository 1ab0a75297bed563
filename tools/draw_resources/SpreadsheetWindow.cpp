/*
 * Paints a static spreadsheet window in horizontal bands: title bar, menu bar, toolbar, formula
 * bar, sheet and status bar. Each band's top is chained from the previous band's top and height.
 * The constructor measures each menu title once in the window font and stores its rectangle, so
 * MenuTitleRect answers before or after Paint. Paint fills the whole size with the button face and
 * then lets each band draw over it. The sheet, drawn by PaintWorkbookSheet, gets whatever height
 * is left between the formula bar and the status bar.
 */
#include "tools/draw_resources/SpreadsheetWindow.h"

#include "tools/draw_resources/Bevel.h"
#include "tools/draw_resources/ToolFont.h"
#include "tools/draw_resources/ToolbarGlyphs.h"
#include "tools/draw_resources/WindowColors.h"
#include "tools/draw_resources/WorkbookSheet.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <utility>

namespace draw {

namespace {

constexpr int kTitleBarHeight = 18;
constexpr int kMenuBarTop = kTitleBarHeight;
constexpr int kMenuBarHeight = 19;
constexpr int kToolBarTop = kMenuBarTop + kMenuBarHeight;
constexpr int kToolBarHeight = 25;
constexpr int kFormulaBarTop = kToolBarTop + kToolBarHeight;
constexpr int kFormulaBarHeight = 21;
// The bands start at 18, 37 and 62, and the sheet at 83; in a window 258 pixels tall the sheet is
// 258 - 83 - 18 = 157 pixels high.
constexpr int kSheetTop = kFormulaBarTop + kFormulaBarHeight;
constexpr int kStatusBarHeight = 18;
constexpr int kMenuTitlePadding = 4;

void PaintCaptionButton(QPainter& painter, const QRect& rect, ToolbarGlyph glyph)
{
    painter.fillRect(rect, colors::ButtonFace);
    PaintRaisedBevel(painter, rect);
    // The glyph sits 2 pixels in from the sides and 1 from the top and bottom, so a 16 by 14
    // button gives it a 12 by 12 rectangle.
    PaintToolbarGlyph(painter, rect.adjusted(2, 1, -2, -1), glyph);
}

}  // namespace

SpreadsheetWindow::SpreadsheetWindow(QSize size, QStringList menuTitles)
    : size_(size), menuTitles_(std::move(menuTitles))
{
    const QFontMetrics metrics(WindowFont());
    // Titles start 3 pixels in and abut with no gap. Each is its text width plus 4 pixels on each
    // side, and spans y 19 to 35, one pixel inside the menu bar.
    int left = 3;
    for (const QString& title : menuTitles_) {
        const int width = metrics.horizontalAdvance(title) + 2 * kMenuTitlePadding;
        titleRects_.append(QRect(left, kMenuBarTop + 1, width, kMenuBarHeight - 2));
        left += width;
    }
}

QRect SpreadsheetWindow::MenuTitleRect(int index) const
{
    // index must be less than the number of titles passed to the constructor.
    return titleRects_.at(index);
}

void SpreadsheetWindow::Paint(QPainter& painter, int pressedTitle) const
{
    // The face colour under everything means each band draws only what differs from it.
    painter.fillRect(QRect(QPoint(0, 0), size_), colors::ButtonFace);
    PaintTitleBar(painter);
    PaintMenuBar(painter, pressedTitle);
    PaintToolBar(painter);
    PaintFormulaBar(painter);
    PaintWorkbookSheet(painter, QRect(0, kSheetTop, size_.width(), size_.height() - kSheetTop - kStatusBarHeight));
    PaintStatusBar(painter);
}

void SpreadsheetWindow::PaintTitleBar(QPainter& painter) const
{
    const QRect bar(0, 0, size_.width(), kTitleBarHeight);
    // The gradient runs from left to right across the full width.
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, colors::TitleStart);
    gradient.setColorAt(1, colors::TitleEnd);
    painter.fillRect(bar, gradient);

    // A 16-pixel icon at x 2; the caption starts at x 21, just right of it.
    PaintToolbarGlyph(painter, QRect(2, 1, 16, 16), ToolbarGlyph::SheetIcon);
    painter.setFont(WindowFont(true));
    painter.setPen(colors::HighlightText);
    painter.drawText(bar.adjusted(21, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Spreadsheet - Contacts"));

    const int buttonTop = 2;
    // Buttons are placed leftwards from 2 pixels inside the right edge. At width 396, right is
    // 394: close spans 378 to 393, restore 360 to 375 after a 2-pixel gap, and minimize 344 to
    // 359, touching restore.
    const int right = size_.width() - 2;
    PaintCaptionButton(painter, QRect(right - 16, buttonTop, 16, 14), ToolbarGlyph::Close);
    PaintCaptionButton(painter, QRect(right - 34, buttonTop, 16, 14), ToolbarGlyph::Restore);
    PaintCaptionButton(painter, QRect(right - 50, buttonTop, 16, 14), ToolbarGlyph::Minimize);
}

void SpreadsheetWindow::PaintMenuBar(QPainter& painter, int pressedTitle) const
{
    painter.setFont(WindowFont());
    painter.setPen(colors::Text);
    for (int i = 0; i < menuTitles_.size(); ++i) {
        QRect rect = titleRects_[i];
        // A pressed title gets a sunken frame, and its text moves one pixel down and right.
        if (i == pressedTitle) {
            PaintThinSunken(painter, rect);
            // The pen is set again after the frame, so the text colour does not depend on the pen
            // the frame leaves.
            painter.setPen(colors::Text);
            // Only the local copy moves; titleRects_ keeps the unpressed place.
            rect.translate(1, 1);
        }
        painter.drawText(rect, Qt::AlignCenter, menuTitles_[i]);
    }
    // A shadow line at y 36 over a highlight line at y 37 form an etched divider between menu bar
    // and toolbar.
    painter.setPen(colors::ButtonShadow);
    painter.drawLine(0, kToolBarTop - 1, size_.width(), kToolBarTop - 1);
    painter.setPen(colors::ButtonHighlight);
    painter.drawLine(0, kToolBarTop, size_.width(), kToolBarTop);
}

void SpreadsheetWindow::PaintToolBar(QPainter& painter) const
{
    const QList<ToolbarGlyph> buttons = {
        ToolbarGlyph::NewSheet, ToolbarGlyph::Open,  ToolbarGlyph::Save,  ToolbarGlyph::Print,
        ToolbarGlyph::Separator, ToolbarGlyph::Cut,  ToolbarGlyph::Copy,  ToolbarGlyph::Paste,
        ToolbarGlyph::Separator, ToolbarGlyph::Sum,  ToolbarGlyph::SortUp, ToolbarGlyph::Chart,
        ToolbarGlyph::Separator, ToolbarGlyph::Bold, ToolbarGlyph::Italic, ToolbarGlyph::Underline,
        ToolbarGlyph::Separator, ToolbarGlyph::AlignLeft, ToolbarGlyph::AlignCenter, ToolbarGlyph::AlignRight,
    };
    // Slots start at y 39, two pixels into the toolbar band.
    const int top = kToolBarTop + 2;
    int left = 4;
    // The bar's gripper, so it reads as a movable command bar.
    PaintThinRaised(painter, QRect(left, top + 1, 3, kToolBarHeight - 6));
    // The first button slot starts at x 11, after the 3-pixel gripper and its gaps.
    left += 7;
    for (ToolbarGlyph glyph : buttons) {
        if (glyph == ToolbarGlyph::Separator) {
            PaintThinSunken(painter, QRect(left + 2, top + 1, 2, kToolBarHeight - 6));
            // A separator takes 7 pixels and a button slot 22.
            left += 7;
            continue;
        }
        // Each glyph sits 3 pixels into its slot. The list has 16 buttons and 4 separators, so the
        // last slot ends at 11 + 16 * 22 + 4 * 7 = 391.
        PaintToolbarGlyph(painter, QRect(left + 3, top + 3, 16, 16), glyph);
        left += 22;
    }
}

void SpreadsheetWindow::PaintFormulaBar(QPainter& painter) const
{
    // Both fields start at y 63 and are 18 pixels high.
    const int top = kFormulaBarTop + 1;
    const int height = kFormulaBarHeight - 3;
    const QRect nameBox(3, top, 62, height);
    const QRect formula(86, top, size_.width() - 89, height);
    for (const QRect& field : {nameBox, formula}) {
        painter.fillRect(field, colors::Window);
        PaintSunkenBevel(painter, field);
    }
    painter.setFont(WindowFont());
    painter.setPen(colors::Text);
    painter.drawText(nameBox.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("A2"));
    // The gap between the name box (ending at x 64) and the formula field (from x 86) is 21 pixels
    // wide, and the sign is centred in it.
    painter.drawText(QRect(nameBox.right() + 1, top, formula.left() - nameBox.right() - 1, height),
                     Qt::AlignCenter, QStringLiteral("="));
    painter.drawText(formula.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Anna Berger"));
}

void SpreadsheetWindow::PaintStatusBar(QPainter& painter) const
{
    const int top = size_.height() - kStatusBarHeight;
    // Three panels along the bottom: a wide one from x 2 to width - 119, then two of 56 pixels.
    // Only the first two get text.
    const QRect ready(2, top + 2, size_.width() - 120, kStatusBarHeight - 4);
    const QRect numLock(size_.width() - 116, top + 2, 56, kStatusBarHeight - 4);
    const QRect empty(size_.width() - 58, top + 2, 56, kStatusBarHeight - 4);
    for (const QRect& panel : {ready, numLock, empty})
        PaintThinSunken(painter, panel);
    painter.setFont(WindowFont());
    painter.setPen(colors::Text);
    painter.drawText(ready.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ready"));
    painter.drawText(numLock.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NUM"));
}

}  // namespace draw
