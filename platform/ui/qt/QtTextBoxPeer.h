#pragma once

#include "platform/ui/qt/WidgetPeer.h"

#include <QLineEdit>

namespace ui {
class TextBox;
}

namespace ui::qt {

// The text box's widget: a line edit whose length limit applies to typing and pasting
// only, and which turns pasted line breaks into spaces. A refused character beeps.
// Ctrl+Backspace deletes the word before the caret.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    EditWidget();

    void setLimit(int limit) { limit_ = limit; }
    // Inserts text as the user would: line breaks become spaces and the text is cut to the
    // room the limit leaves.
    void InsertAsUser(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteAsUser();
    // Ctrl+Backspace: the selection or the word before the caret goes (TextBox::WordBeforeCaret).
    void DeleteWordBeforeCaret();

    int limit_ = 0;
};

class QtTextBoxPeer : public WidgetPeer<TextBoxPeer> {
public:
    QtTextBoxPeer(TextBox& owner, ContainerPeer& container);

    std::u16string Text() const override;
    void SetText(const std::u16string& text) override;
    int SelectionStart() const override;
    int SelectionLength() const override;
    void SetSelection(int start, int length) override;
    void SetTypingLimit(int limit) override { Edit().setLimit(limit); }
    void SetBorder(bool fixedSingle) override { Edit().setFrame(fixedSingle); }
    void SetBackColor(Rgb color) override;

private:
    EditWidget& Edit() const { return *static_cast<EditWidget*>(Widget()); }
};

}  // namespace ui::qt
