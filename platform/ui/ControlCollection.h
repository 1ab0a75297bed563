#pragma once

#include "platform/ui/Container.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class Form;

// A form's Controls collection: it creates, names, finds and removes the form's controls
// and keeps their tab order.
class ControlCollection {
public:
    explicit ControlCollection(Form& form) : form_(form) {}
    ~ControlCollection();
    ControlCollection(const ControlCollection&) = delete;
    ControlCollection& operator=(const ControlCollection&) = delete;

    // Adds a control of a standard kind by its class name ("VB.TextBox", "VB.Label",
    // "VB.CommandButton", "VB.Image", "VB.PictureBox", "VB.OptionButton") to the form,
    // placed in the container (the form itself when none is given). A name that the form
    // already uses is a run-time error; an index of 0 or more makes the control a member
    // of the control array of that name instead.
    Control& Add(const std::u16string& kind, const std::u16string& name, Container* container = nullptr,
                 int index = -1);

    // The same for any kind of control, by its C++ type.
    template <class Kind>
    Kind& Add(const std::u16string& name, Container* container = nullptr, int index = -1)
    {
        Reserve(name, index);
        auto control = std::make_unique<Kind>(form_, ContainerOrForm(container), name, index);
        Kind& added = *control;
        Adopt(std::move(control));
        return added;
    }

    // The control of that name, or the control array when several controls share it.
    // A run-time error when the form has none.
    FormObject& Item(const std::u16string& name) const;
    // The same without an error: nullptr when the form has no control of that name.
    FormObject* Find(const std::u16string& name) const;

    // Removes the control of that name (every member, for a control array), and with a
    // picture box the controls inside it. The collection is whole again before any
    // control goes, so what their going raises (another control getting the focus)
    // finds it in order.
    void Remove(const std::u16string& name);

    int Count() const { return int(order_.size()); }
    // The controls in a stable order: the order they were added in.
    const std::vector<Control*>& All() const { return order_; }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

    // The tab order: TabIndex 0 first.
    const std::vector<Control*>& TabOrder() const { return tabOrder_; }
    void MoveInTabOrder(Control& control, int index);

private:
    void Reserve(const std::u16string& name, int index) const;
    Container& ContainerOrForm(Container* container) const;
    void Adopt(std::unique_ptr<Control> control);
    void Renumber();

    Form& form_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    std::vector<Control*> tabOrder_;
    std::vector<std::unique_ptr<ControlArray>> arrays_;
};

}  // namespace ui
