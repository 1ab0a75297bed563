#pragma once

#include <QObject>
#include <QString>

namespace ui {

// What a look-up in a form's Controls collection can give: a control, or a control array.
class FormObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The runtime type name of the object: "TextBox", "Label", ... and "Object" for a
    // control array.
    virtual QString TypeName() const = 0;
};

}  // namespace ui
