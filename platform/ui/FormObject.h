#pragma once

#include "platform/ui/WeakRef.h"

#include <string>

namespace ui {

// What a look-up in a form's Controls collection can give: a control, or a control array.
class FormObject : public Trackable {
public:
    virtual ~FormObject() = default;

    // The runtime type name of the object: "TextBox", "Label", ... and "Object" for a
    // control array.
    virtual std::u16string TypeName() const = 0;
};

}  // namespace ui
