/*
 * Owns a form's controls and keeps four views of them in step. controls_ owns them, order_ holds
 * the order they were added, tabOrder_ the tab sequence, and arrays_ groups array members by name.
 * Add builds a control from a class string, Adopt files it in every view, and Remove takes a
 * name's controls out of every view, together with all that sits inside a removed picture box.
 * Changes to the set or the tab order end with Renumber, which rewrites each control's TabIndex
 * from its place in tabOrder_.
 */
#include "platform/ui/ControlCollection.h"

#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {
// Only ASCII letters fold, so "Text1" and "TEXT1" are one name, while other letters must match
// exactly.
bool SameName(const std::u16string& a, const std::u16string& b) { return sys::EqualsIgnoringAsciiCase(a, b); }

// Children first: a picture box's native window holds those of the controls inside it.
void DestroyInReverse(std::vector<std::unique_ptr<Control>>& controls)
{
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        it->reset();
}
}  // namespace

ControlCollection::~ControlCollection()
{
    // Every view is emptied before any control is destroyed, so what their destruction raises
    // finds no pointer to a dead control here. controls_ is cleared too because a moved-from
    // vector is not guaranteed empty.
    std::vector<std::unique_ptr<Control>> going = std::move(controls_);
    controls_.clear();
    order_.clear();
    tabOrder_.clear();
    arrays_.clear();
    DestroyInReverse(going);
}

Control& ControlCollection::Add(const std::u16string& kind, const std::u16string& name, Container* container,
                                int index)
{
    // Class strings match ignoring ASCII case, so "vb.textbox" makes a TextBox; any other string
    // raises, with the string in the message.
    const auto is = [&kind](std::u16string_view k) { return sys::EqualsIgnoringAsciiCase(kind, k); };
    if (is(u"VB.TextBox"))
        return Add<TextBox>(name, container, index);
    if (is(u"VB.Label"))
        return Add<Label>(name, container, index);
    if (is(u"VB.CommandButton"))
        return Add<CommandButton>(name, container, index);
    if (is(u"VB.Image"))
        return Add<Image>(name, container, index);
    if (is(u"VB.PictureBox"))
        return Add<PictureBox>(name, container, index);
    if (is(u"VB.OptionButton"))
        return Add<OptionButton>(name, container, index);
    sys::Raise(sys::RuntimeError::InvalidProcedureCall, u"Invalid class string: " + kind);
}

void ControlCollection::Reserve(const std::u16string& name, int index) const
{
    if (name.empty())
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    // A free name passes. A taken name passes only when it is a control array's, the index is
    // non-negative and no member has it. Example: with Cmd(0) and Cmd(1), Reserve("cmd", 2)
    // passes, while Reserve("cmd", 1) and Reserve("cmd", -1) raise NameInUse.
    const FormObject* existing = Find(name);
    if (!existing)
        return;
    const auto* array = dynamic_cast<const ControlArray*>(existing);
    const bool indexFree = array && index >= 0
        && std::none_of(array->members_.begin(), array->members_.end(),
                        [index](Control* c) { return c->Index() == index; });
    if (!indexFree)
        sys::Raise(sys::RuntimeError::NameInUse, u"There is already a control with the name '" + name + u"'");
}

// A null container means the form itself.
Container& ControlCollection::ContainerOrForm(Container* container) const { return container ? *container : form_; }

void ControlCollection::Adopt(std::unique_ptr<Control> control)
{
    Control* c = control.get();
    // An array member joins the array of its name, which is made on first use. It goes in at the
    // place upper_bound finds, so members_ stays in Index order.
    if (c->IsArrayMember()) {
        auto it = std::find_if(arrays_.begin(), arrays_.end(),
                               [c](const auto& a) { return SameName(a->Name(), c->Name()); });
        if (it == arrays_.end())
            it = arrays_.insert(arrays_.end(), std::make_unique<ControlArray>(c->Name()));
        auto& members = (*it)->members_;
        members.insert(std::upper_bound(members.begin(), members.end(), c,
                                        [](Control* a, Control* b) { return a->Index() < b->Index(); }),
                       c);
    }
    // A new control goes to the end of both orders, so after Renumber its TabIndex is the number
    // of controls before it.
    controls_.push_back(std::move(control));
    order_.push_back(c);
    tabOrder_.push_back(c);
    Renumber();
}

FormObject* ControlCollection::Find(const std::u16string& name) const
{
    // Arrays are searched first, so an array's name gives the ControlArray, never one of its
    // members.
    for (const auto& array : arrays_)
        if (SameName(array->Name(), name))
            return array.get();
    for (Control* c : order_)
        if (SameName(c->Name(), name))
            return c;
    return nullptr;
}

FormObject& ControlCollection::Item(const std::u16string& name) const
{
    FormObject* found = Find(name);
    if (!found)
        sys::Raise(sys::RuntimeError::ControlNotFound, u"Control '" + name + u"' not found");
    return *found;
}

void ControlCollection::Remove(const std::u16string& name)
{
    if (!Find(name))
        sys::Raise(sys::RuntimeError::ControlNotFound, u"Control '" + name + u"' not found");
    // A picture box goes with the controls inside it: they would be left with a container
    // that no longer exists.
    std::vector<Control*> going;
    // going starts with every control of that name (one, or all members of an array). It grows as
    // it is walked: each container in it adds the controls placed inside, so boxes nested in boxes
    // are taken too.
    std::copy_if(order_.begin(), order_.end(), std::back_inserter(going),
                 [&name](Control* c) { return SameName(c->Name(), name); });
    for (std::size_t i = 0; i < going.size(); ++i) {
        const auto* container = dynamic_cast<const Container*>(going[i]);
        if (container)
            std::copy_if(order_.begin(), order_.end(), std::back_inserter(going),
                         [container](Control* c) { return &c->ContainerObject() == container; });
    }
    const auto isGoing = [&going](const Control* c) { return std::find(going.begin(), going.end(), c) != going.end(); };
    // The going controls leave every view before any is destroyed. An array left with no members
    // is dropped, so Find no longer gives it.
    std::erase_if(order_, isGoing);
    std::erase_if(tabOrder_, isGoing);
    for (auto& array : arrays_)
        std::erase_if(array->members_, isGoing);
    std::erase_if(arrays_, [](const auto& a) { return a->members_.empty(); });
    // Ownership moves out of controls_, leaving null slots that the next step erases.
    std::vector<std::unique_ptr<Control>> owned;
    for (auto& c : controls_)
        if (isGoing(c.get()))
            owned.push_back(std::move(c));
    std::erase(controls_, nullptr);
    Renumber();
    // They are destroyed last, with the collection already consistent, and in reverse add order. A
    // box's inner controls were added after it, so they go before it.
    DestroyInReverse(owned);
}

void ControlCollection::MoveInTabOrder(Control& control, int index)
{
    if (index < 0)
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    std::erase(tabOrder_, &control);
    // Example: with four controls, MoveInTabOrder(c, 10) erases c, then inserts it at min(10, 3) =
    // 3, the end, so its TabIndex becomes 3.
    tabOrder_.insert(tabOrder_.begin() + std::ptrdiff_t(std::min<std::size_t>(std::size_t(index), tabOrder_.size())),
                     &control);
    Renumber();
}

void ControlCollection::Renumber()
{
    // TabIndex values therefore always run 0 to n-1 with no gaps or repeats.
    for (std::size_t i = 0; i < tabOrder_.size(); ++i)
        tabOrder_[i]->tabIndex_ = int(i);
}

}  // namespace ui
