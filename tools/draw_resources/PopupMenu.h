#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace draw {

struct MenuEntry {
    enum class Kind { Command, Submenu, Separator };
    Kind kind = Kind::Command;
    QString text;
};

using MenuEntries = QList<MenuEntry>;

// A drop-down menu as the window would draw it.
class PopupMenu {
public:
    // `highlighted` is the index of the entry under the mouse, or -1 for none.
    PopupMenu(MenuEntries entries, int highlighted);

    QRect Bounds(QPoint topLeft) const;

    // The row of one entry, for placing the submenu it opens.
    QRect EntryRect(QPoint topLeft, int index) const;

    // Paints the menu with its top-left corner at `topLeft` and returns its bounds.
    QRect Paint(QPainter& painter, QPoint topLeft) const;

private:
    int EntryHeight(const MenuEntry& entry) const;
    void PaintEntry(QPainter& painter, const QRect& row, const MenuEntry& entry, bool highlighted) const;

    MenuEntries entries_;
    int highlighted_;
};

}  // namespace draw
