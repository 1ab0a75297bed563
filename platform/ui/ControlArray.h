#pragma once

#include "platform/ui/FormObject.h"

#include <vector>

namespace ui {

class Control;

// Several controls of a form that share one name, told apart by their Index. A look-up of
// that name in the form's Controls gives this object, whose runtime type name is "Object".
class ControlArray : public FormObject {
    Q_OBJECT
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    QString TypeName() const override { return QStringLiteral("Object"); }
    QString Name() const { return name_; }

    // The member with that Index; a run-time error when there is none.
    Control& Item(int index) const;
    int Count() const { return int(members_.size()); }
    int LBound() const;
    int UBound() const;

private:
    friend class ControlCollection;
    QString name_;
    std::vector<Control*> members_;  // in Index order
};

}  // namespace ui
