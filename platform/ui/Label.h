#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"

namespace ui {

// A label: text that wraps within its width. It takes no focus and has no tab stop.
class Label : public Control {
    Q_OBJECT
public:
    Label(Form& form, Container& container, QString name, int index);

    QString TypeName() const override { return QStringLiteral("Label"); }
    bool CanFocus() const override { return false; }

    QString Caption() const;
    void setCaption(const QString& caption);
    short Alignment() const { return alignment_; }
    void setAlignment(short alignment);  // 0 left, 1 right, 2 centre
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor color);

protected:
    bool HasTabStop() const override { return false; }

private:
    short alignment_ = 0;
    OleColor foreColor_ = vbButtonText;
};

}  // namespace ui
