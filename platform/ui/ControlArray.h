#pragma once

#include "platform/ui/FormObject.h"

#include <string>
#include <vector>

namespace ui {

class Control;

// Several controls of a form that share one name, told apart by their Index. A look-up of
// that name in the form's Controls gives this object, whose runtime type name is "Object".
class ControlArray : public FormObject {
public:
    explicit ControlArray(std::u16string name) : name_(std::move(name)) {}
    ~ControlArray() override { Expire(); }

    std::u16string TypeName() const override { return u"Object"; }
    const std::u16string& Name() const { return name_; }

    // The member with that Index; a run-time error when there is none.
    Control& Item(int index) const;
    int Count() const { return int(members_.size()); }
    int LBound() const;
    int UBound() const;

private:
    friend class ControlCollection;
    std::u16string name_;
    std::vector<Control*> members_;  // in Index order
};

}  // namespace ui
