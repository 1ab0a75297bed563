/*
 * Applies the text box's MaxLength to user input only. Room works out how much the limit leaves.
 * Typing goes through keyPressEvent, and both the paste shortcut and the context menu's Paste go
 * through PasteAsUser and then InsertAsUser. Each of these beeps when it cuts or refuses text;
 * text the program sets is never cut.
 */
#include "platform/ui/EditWidget.h"

#include "platform/system/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <limits>

namespace ui {

EditWidget::EditWidget()
{
    // QLineEdit would cut any text to its own limit of 32767 characters, even text the
    // program sets; the text box's MaxLength is ours, and applies to the user alone.
    setMaxLength(std::numeric_limits<int>::max());
}

int EditWidget::Room() const
{
    // A limit of 0 or less means no limit at all.
    if (limit_ <= 0)
        return std::numeric_limits<int>::max();
    // Selected text is replaced by whatever is inserted, so it counts as free room. With a limit
    // of 10, 8 characters and 3 of them selected, room is 10 - 8 + 3 = 5. The max keeps room at 0
    // when the program has set text longer than the limit.
    return std::max(0, limit_ - int(text().size()) + int(selectedText().size()));
}

void EditWidget::InsertAsUser(QString text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // The box holds a single line, so each kind of break, including a whole CRLF pair, becomes one
    // space.
    text.replace(lineBreak, QStringLiteral(" "));
    const int room = Room();
    if (text.size() > room) {
        text.truncate(room);
        sys::App().Beep();
    }
    insert(text);
}

void EditWidget::PasteAsUser()
{
    if (!isReadOnly())
        InsertAsUser(QApplication::clipboard()->text());
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteAsUser();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool typesCharacter = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Only printable characters typed without Ctrl or Alt are refused when the box is full;
    // editing keys and shortcuts still reach QLineEdit.
    if (typesCharacter && Room() == 0) {
        sys::App().Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // The standard paste would bypass the limit and the line-break rule, so the menu's
            // Paste is rewired to PasteAsUser.
            action->disconnect();
            connect(action, &QAction::triggered, this, &EditWidget::PasteAsUser);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace ui
