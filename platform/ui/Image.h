#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A picture shown at its own size from the top-left corner (not stretched). It takes no
// focus and has no tab stop.
class Image : public Control {
    Q_OBJECT
public:
    Image(Form& form, Container& container, QString name, int index);

    QString TypeName() const override { return QStringLiteral("Image"); }
    bool CanFocus() const override { return false; }

    // Loads the picture from a resource path; a path that holds no picture is a run-time error.
    void setPicture(const QString& resourcePath);
    QString Picture() const { return picture_; }

protected:
    bool HasTabStop() const override { return false; }

private:
    QString picture_;
};

}  // namespace ui
