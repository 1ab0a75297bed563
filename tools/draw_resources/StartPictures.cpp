/*
 * Builds the two start-window pictures by painting a SpreadsheetWindow onto a white 396 by 258
 * image and opening popup menus over it. Painting order gives the stacking: the window first, then
 * each menu over what was painted before. The main-menu picture adds kAddInTitle as the first,
 * pressed menu title and drops AddInCommands under it. The tools picture presses Tools, opens
 * ToolsMenu and then opens AddInCommands beside its first entry. Every menu highlights its first
 * entry.
 */
#include "tools/draw_resources/StartPictures.h"

#include "tools/draw_resources/PopupMenu.h"
#include "tools/draw_resources/SpreadsheetWindow.h"

#include <QPainter>

namespace draw {

namespace {

const QSize kPictureSize(396, 258);
const QString kAddInTitle = QStringLiteral("Quorvane");
const QStringList kProgramMenuTitles = {"File", "Edit", "View", "Insert", "Format", "Tools", "Data", "Window", "Help"};

using Kind = MenuEntry::Kind;

MenuEntries AddInCommands()
{
    return {
        {Kind::Command, "Select Document..."},
        {Kind::Command, "Send E-mail..."},
        {Kind::Command, "Visit Web Site"},
        {Kind::Separator, {}},
        {Kind::Command, "Contact List..."},
        {Kind::Command, "Edit Templates..."},
        {Kind::Separator, {}},
        {Kind::Command, "Options..."},
        {Kind::Submenu, "Help"},
    };
}

MenuEntries ToolsMenu()
{
    return {
        {Kind::Submenu, kAddInTitle},
        {Kind::Separator, {}},
        {Kind::Submenu, "Protection"},
        {Kind::Submenu, "Formula Auditing"},
        {Kind::Submenu, "Macro"},
        {Kind::Command, "Add-Ins..."},
        {Kind::Separator, {}},
        {Kind::Command, "Customize..."},
        {Kind::Command, "Options..."},
    };
}

QImage BlankPicture()
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Where a menu opens under its title on the menu bar.
QPoint DropPoint(const QRect& title)
{
    // For a title spanning y 19 to 35, the menu's top edge is y 36.
    return QPoint(title.left(), title.bottom() + 1);
}

}  // namespace

QImage DrawMainMenuPicture()
{
    QImage image = BlankPicture();
    QPainter painter(&image);
    const SpreadsheetWindow window(kPictureSize, QStringList{kAddInTitle} + kProgramMenuTitles);
    // The add-in title was put before the program's titles, so it has index 0.
    constexpr int addInTitle = 0;
    window.Paint(painter, addInTitle);
    PopupMenu(AddInCommands(), 0).Paint(painter, DropPoint(window.MenuTitleRect(addInTitle)));
    return image;
}

QImage DrawToolsMenuPicture()
{
    QImage image = BlankPicture();
    QPainter painter(&image);
    const SpreadsheetWindow window(kPictureSize, kProgramMenuTitles);
    // Tools has index 5 in kProgramMenuTitles.
    const int toolsTitle = int(kProgramMenuTitles.indexOf("Tools"));
    window.Paint(painter, toolsTitle);

    const PopupMenu tools(ToolsMenu(), 0);
    const QPoint toolsOrigin = DropPoint(window.MenuTitleRect(toolsTitle));
    const QRect toolsBounds = tools.Paint(painter, toolsOrigin);
    // A submenu opens beside its entry, overlapping the parent's frame by a few pixels.
    const QRect addInEntry = tools.EntryRect(toolsOrigin, 0);
    // The submenu starts 2 pixels left of the Tools menu's right edge and 3 pixels above the
    // entry. With its 3-pixel border, its first row then lines up with the entry it opens from.
    PopupMenu(AddInCommands(), 0).Paint(painter, QPoint(toolsBounds.right() - 2, addInEntry.top() - 3));
    return image;
}

}  // namespace draw
