#include "platform/ui/qt/QtTextBoxPeer.h"

#include "platform/system/Application.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <limits>

namespace ui::qt {

EditWidget::EditWidget()
{
    // QLineEdit would cut any text to its own limit of 32767 characters, even text the
    // program sets; the text box's MaxLength is ours, and applies to the user alone.
    setMaxLength(std::numeric_limits<int>::max());
}

void EditWidget::InsertAsUser(const QString& text)
{
    const TextBox::Insertion in = TextBox::PrepareInsertion(FromQString(text), int(this->text().size()),
                                                            int(selectedText().size()), limit_);
    if (in.Refused)
        sys::App().Beep();
    insert(ToQString(in.Text));
}

void EditWidget::PasteAsUser()
{
    if (!isReadOnly())
        InsertAsUser(QApplication::clipboard()->text());
}

void EditWidget::DeleteWordBeforeCaret()
{
    const int selected = int(selectedText().size());
    const TextBox::Span word =
        TextBox::WordBeforeCaret(FromQString(text()), selected ? selectionStart() : cursorPosition(), selected);
    if (word.Length == 0)
        return;
    setSelection(word.Start, word.Length);
    del();
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteAsUser();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Ctrl+Backspace, or the character it types (127) put in another's place by a KeyPress
    // handler: the same rule as on Windows, not Qt's own idea of a word.
    if (event->matches(QKeySequence::DeleteStartOfWord) || typed == QChar(0x7F)) {
        DeleteWordBeforeCaret();
        event->accept();
        return;
    }
    const bool typesCharacter = !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesCharacter) {
        // Typed as a paste of its own: a character outside the 16-bit range goes in
        // whole or not at all.
        InsertAsUser(typed);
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
            action->disconnect();
            connect(action, &QAction::triggered, this, &EditWidget::PasteAsUser);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QtTextBoxPeer::QtTextBoxPeer(TextBox& owner, ContainerPeer& container)
    : WidgetPeer(owner, new EditWidget, container)
{
    QObject::connect(&Edit(), &QLineEdit::textChanged, &Edit(), [&owner] { owner.TextChanged(); });
}

std::u16string QtTextBoxPeer::Text() const { return FromQString(Edit().text()); }

void QtTextBoxPeer::SetText(const std::u16string& text)
{
    Edit().setText(ToQString(text));
    Edit().setCursorPosition(0);
}

int QtTextBoxPeer::SelectionStart() const
{
    const EditWidget& e = Edit();
    return e.hasSelectedText() ? e.selectionStart() : e.cursorPosition();
}

int QtTextBoxPeer::SelectionLength() const { return int(Edit().selectedText().size()); }

void QtTextBoxPeer::SetSelection(int start, int length)
{
    if (length == 0)
        Edit().setCursorPosition(start);
    else
        Edit().setSelection(start, length);
}

void QtTextBoxPeer::SetBackColor(Rgb color)
{
    QPalette palette = Edit().palette();
    palette.setColor(QPalette::Base, QColor(color.Red, color.Green, color.Blue));
    Edit().setPalette(palette);
}

}  // namespace ui::qt
