#include "platform/ui/ControlCollection.h"

#include "platform/system/RuntimeError.h"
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
bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

ControlCollection::~ControlCollection()
{
    // Children first: a picture box's widget owns the widgets of the controls inside it.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        it->reset();
}

Control& ControlCollection::Add(const QString& kind, const QString& name, Container* container, int index)
{
    const QString k = kind.toLower();
    if (k == QLatin1String("vb.textbox"))
        return Add<TextBox>(name, container, index);
    if (k == QLatin1String("vb.label"))
        return Add<Label>(name, container, index);
    if (k == QLatin1String("vb.commandbutton"))
        return Add<CommandButton>(name, container, index);
    if (k == QLatin1String("vb.image"))
        return Add<Image>(name, container, index);
    if (k == QLatin1String("vb.picturebox"))
        return Add<PictureBox>(name, container, index);
    if (k == QLatin1String("vb.optionbutton"))
        return Add<OptionButton>(name, container, index);
    sys::Raise(sys::RuntimeError::InvalidProcedureCall, QStringLiteral("Invalid class string: %1").arg(kind));
}

void ControlCollection::Reserve(const QString& name, int index) const
{
    if (name.isEmpty())
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    const FormObject* existing = Find(name);
    if (!existing)
        return;
    const auto* array = qobject_cast<const ControlArray*>(existing);
    const bool indexFree = array && index >= 0
        && std::none_of(array->members_.begin(), array->members_.end(), [index](Control* c) { return c->Index() == index; });
    if (!indexFree)
        sys::Raise(sys::RuntimeError::NameInUse, QStringLiteral("There is already a control with the name '%1'").arg(name));
}

Container& ControlCollection::ContainerOrForm(Container* container) const
{
    return container ? *container : form_;
}

void ControlCollection::Adopt(std::unique_ptr<Control> control)
{
    Control* c = control.get();
    if (c->IsArrayMember()) {
        auto it = std::find_if(arrays_.begin(), arrays_.end(), [c](const auto& a) { return SameName(a->Name(), c->Name()); });
        if (it == arrays_.end())
            it = arrays_.insert(arrays_.end(), std::make_unique<ControlArray>(c->Name()));
        auto& members = (*it)->members_;
        members.insert(std::upper_bound(members.begin(), members.end(), c,
                                        [](Control* a, Control* b) { return a->Index() < b->Index(); }),
                       c);
    }
    controls_.push_back(std::move(control));
    order_.push_back(c);
    tabOrder_.push_back(c);
    Renumber();
}

FormObject* ControlCollection::Find(const QString& name) const
{
    for (const auto& array : arrays_)
        if (SameName(array->Name(), name))
            return array.get();
    for (Control* c : order_)
        if (SameName(c->Name(), name))
            return c;
    return nullptr;
}

FormObject& ControlCollection::Item(const QString& name) const
{
    FormObject* found = Find(name);
    if (!found)
        sys::Raise(sys::RuntimeError::ControlNotFound, QStringLiteral("Control '%1' not found").arg(name));
    return *found;
}

void ControlCollection::Remove(const QString& name)
{
    if (!Find(name))
        sys::Raise(sys::RuntimeError::ControlNotFound, QStringLiteral("Control '%1' not found").arg(name));
    // A picture box goes with the controls inside it: their widgets are its widget's
    // children, and they would be left with a container that no longer exists.
    std::vector<Control*> going;
    std::copy_if(order_.begin(), order_.end(), std::back_inserter(going),
                 [&name](Control* c) { return SameName(c->Name(), name); });
    for (std::size_t i = 0; i < going.size(); ++i) {
        const auto* container = dynamic_cast<const Container*>(going[i]);
        if (container)
            std::copy_if(order_.begin(), order_.end(), std::back_inserter(going),
                         [container](Control* c) { return &c->ContainerObject() == container; });
    }
    const auto isGoing = [&going](const Control* c) { return std::find(going.begin(), going.end(), c) != going.end(); };
    std::erase_if(order_, isGoing);
    std::erase_if(tabOrder_, isGoing);
    for (auto& array : arrays_)
        std::erase_if(array->members_, isGoing);
    std::erase_if(arrays_, [](const auto& a) { return a->members_.empty(); });
    std::erase_if(controls_, [&isGoing](const auto& c) { return isGoing(c.get()); });
    Renumber();
}

void ControlCollection::MoveInTabOrder(Control& control, int index)
{
    if (index < 0)
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    std::erase(tabOrder_, &control);
    tabOrder_.insert(tabOrder_.begin() + std::min<std::size_t>(std::size_t(index), tabOrder_.size()), &control);
    Renumber();
}

void ControlCollection::Renumber()
{
    for (std::size_t i = 0; i < tabOrder_.size(); ++i)
        tabOrder_[i]->tabIndex_ = int(i);
}

}  // namespace ui
