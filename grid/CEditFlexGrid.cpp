// The editable grid's state, properties, attaching and detaching a grid, and the tab
// stops it suspends. Editing is in CEditFlexGrid_Editing.cpp, moving and following the
// grid's scrolling in CEditFlexGrid_Navigation.cpp.
#include "grid/CEditFlexGrid.h"

#include "platform/system/Application.h"
#include "platform/system/Conversion.h"
#include "platform/ui/ControlArray.h"

namespace {
// The form of a grid: a run-time error when there is no grid.
ui::Form& FormOf(const flexgrid::FlexGrid* grid)
{
    if (!grid)
        sys::Raise(sys::RuntimeError::ObjectVariableNotSet);
    return grid->Parent();
}

void DisconnectAll(std::vector<ui::Connection>& connections)
{
    for (ui::Connection& c : connections)
        c.Disconnect();
    connections.clear();
}
}  // namespace

CEditFlexGrid::CEditFlexGrid()
{
    varSavedTabStops.resize(1);
    m_TextBackColor = ui::vbWindowBackground;
}

CEditFlexGrid::~CEditFlexGrid()
{
    RemoveEditBox();
    if (Fg)
        setFg(nullptr);
    // A grid that went on its own left its events connected to nothing that matters; no
    // event of it may reach a component that is gone.
    DisconnectAll(fgEvents);
    DisconnectAll(tbEvents);
}

void CEditFlexGrid::setFg(flexgrid::FlexGrid* grid)
{
    DisconnectAll(fgEvents);
    Fg = grid;
    fgForm = grid ? &grid->Parent() : nullptr;
    if (!grid)
        return;
    fgEvents = {
        grid->Click.Connect([this] { Fg_Click(); }),
        grid->DblClick.Connect([this] { Fg_DblClick(); }),
        grid->KeyPress.Connect([this](std::int16_t& KeyAscii) { Fg_KeyPress(KeyAscii); }),
        grid->KeyDown.Connect([this](std::int16_t& KeyCode, std::int16_t Shift) { Fg_KeyDown(KeyCode, Shift); }),
        grid->GotFocus.Connect([this] { Fg_GotFocus(); }),
        grid->LeaveCell.Connect([this] { Fg_LeaveCell(); }),
        grid->MouseUp.Connect([this](std::int16_t b, std::int16_t s, float x, float y) { Fg_MouseUp(b, s, x, y); }),
        grid->Scroll.Connect([this] { Fg_Scroll(); }),
        grid->Gone.Connect([this] { Fg_Gone(); }),
    };
}

void CEditFlexGrid::setTb(ui::TextBox* box)
{
    DisconnectAll(tbEvents);
    Tb = box;
    if (!box)
        return;
    tbEvents = {
        box->KeyDown.Connect([this](std::int16_t& KeyCode, std::int16_t Shift) { Tb_KeyDown(KeyCode, Shift); }),
        box->KeyPress.Connect([this](std::int16_t& KeyAscii) { Tb_KeyPress(KeyAscii); }),
        box->LostFocus.Connect([this] { Tb_LostFocus(); }),
        box->MouseDown.Connect([this](std::int16_t b, std::int16_t s, float x, float y) { Tb_MouseDown(b, s, x, y); }),
    };
}

void CEditFlexGrid::setFlexGridControl(flexgrid::FlexGrid* fgControl)
{
    // Letting the old grid go and taking the new one: a failure ends the attach quietly.
    try {
        RemoveEditBox();
        setFg(fgControl);
    } catch (const sys::RuntimeError&) {
        return;
    }

    // The edit box, step by step: a step that fails is skipped. Its name is the first of
    // "tbFgEdit1", "tbFgEdit11", ... that the form does not use yet.
    strEditBoxName = u"tbFgEdit";
    do {
        sys::ClearLastError();
        strEditBoxName += u'1';
        sys::TryStep([this] { FormOf(Fg.get()).Controls().Add(u"VB.TextBox", strEditBoxName, &Fg->ContainerObject()); });
    } while (sys::LastErrorNumber() == sys::RuntimeError::NameInUse);
    if (sys::LastErrorNumber() != 0)
        return;  // no form to add to: another name would fail the same way

    sys::TryStep([this] {
        auto* box = dynamic_cast<ui::TextBox*>(&FormOf(Fg.get()).Controls().Item(strEditBoxName));
        if (!box)
            sys::Raise(sys::RuntimeError::TypeMismatch);
        setTb(box);
    });
    if (!Tb)
        return;
    sys::TryStep([this] { Tb->setVisible(false); });
    sys::TryStep([this] { Tb->setBorderStyle(sys::CInt(m_EditBoxBorderStyle)); });
    sys::TryStep([this] { Tb->setFont(Fg->FontObject()); });
    sys::TryStep([this] { Tb->setTabStop(false); });
    sys::TryStep([this] { Tb->setMaxLength(250); });
    sys::TryStep([this] { Tb->ZOrder(0); });
}

void CEditFlexGrid::RemoveEditBox()
{
    if (!Fg)
        return;
    sys::TryStep([this] { setTb(nullptr); });
    sys::TryStep([this] { FormOf(Fg.get()).Controls().Remove(strEditBoxName); });
    sys::TryStep([this] { setFg(nullptr); });
}

void CEditFlexGrid::Fg_Gone()
{
    setTb(nullptr);
    DisconnectAll(fgEvents);
    // The form may be going as a whole, and the box with it; if it stays, the box leaves it.
    if (ui::Form* form = fgForm.get())
        sys::TryStep([&] { form->Controls().Remove(strEditBoxName); });
    fgForm = nullptr;
    Fg = nullptr;
    typedHighHalf = 0;
}

void CEditFlexGrid::setEditBoxBorderStyle(const std::int32_t& varBorderStyle)
{
    m_EditBoxBorderStyle = varBorderStyle;
    if (Tb)
        Tb->setBorderStyle(sys::CInt(varBorderStyle));
}

void CEditFlexGrid::setTabKeyBehaviour(const std::int32_t& varKeyBehaviour)
{
    if (varKeyBehaviour == 0 && m_TabKeyBehaviour != 0)
        RestoreTabStops();
    m_TabKeyBehaviour = varKeyBehaviour;
}

SavedTabStop& CEditFlexGrid::SavedEntry(int k)
{
    if (k < 0 || std::size_t(k) >= varSavedTabStops.size())
        sys::Raise(sys::RuntimeError::SubscriptOutOfRange);
    return varSavedTabStops[std::size_t(k)];
}

void CEditFlexGrid::DisableTabStops()
{
    ui::Form* F = nullptr;
    sys::TryStep([&] { F = &FormOf(Fg.get()); });
    if (!F)
        return;
    sys::TryStep([&] { varSavedTabStops.assign(std::size_t(F->Controls().Count()) + 1, SavedTabStop{}); });
    int k = 0;
    // A copy: the loop must not trip over a change of the collection.
    const std::vector<ui::Control*> controls = F->Controls().All();
    for (ui::Control* c : controls) {
        ++k;
        sys::TryStep([&] {
            if (F->Controls().Item(c->Name()).TypeName() == u"Object") {
                SavedEntry(k).blnIsArrayMember = sys::vbTrue;
                SavedEntry(k).lngIndex = c->Index();
            }
        });
        sys::TryStep([&] { SavedEntry(k).strName = c->Name(); });
        sys::TryStep([&] { SavedEntry(k).blnTabStop = sys::ToBoolean(c->TabStop()); });
        sys::TryStep([&] { c->setTabStop(false); });
    }
}

void CEditFlexGrid::RestoreTabStops()
{
    if (!Fg)
        return;
    // Each saved name is looked up in the form of the grid attached now.
    for (std::size_t k = 1; k < varSavedTabStops.size(); ++k) {
        const SavedTabStop& entry = varSavedTabStops[k];
        sys::TryStep([&] {
            ui::FormObject& named = FormOf(Fg.get()).Controls().Item(entry.strName);
            ui::Control* control = nullptr;
            if (entry.blnIsArrayMember) {
                auto* array = dynamic_cast<ui::ControlArray*>(&named);
                if (!array)
                    sys::Raise(sys::RuntimeError::NotAnArray);
                control = &array->Item(entry.lngIndex);
            } else {
                control = dynamic_cast<ui::Control*>(&named);
                if (!control)
                    sys::Raise(sys::RuntimeError::NotSupported);
            }
            control->setTabStop(entry.blnTabStop != 0);
        });
    }
    varSavedTabStops.assign(1, SavedTabStop{});
}
