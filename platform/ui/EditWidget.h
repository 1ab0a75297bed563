#pragma once

#include <QLineEdit>

namespace ui {

// The text box's widget: a line edit whose length limit applies to typing and pasting
// only, and which turns pasted line breaks into spaces. A refused character beeps through
// the application's Beep.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    EditWidget();

    int Limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }

    // Inserts text as the user would: line breaks become spaces and the text is cut to the
    // room MaxLength leaves.
    void InsertAsUser(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int Room() const;
    void PasteAsUser();

    int limit_ = 0;
};

}  // namespace ui
