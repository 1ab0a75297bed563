/*
 * Runs a form's window life. The constructor makes the backend peer from the design and records
 * the form in a process-wide list that FromHandle searches. Load runs Form_Load once, Show and
 * ShowModal load before showing, and Unload raises Form_Unload and closes the window unless the
 * handler cancels. Weak references guard every step that follows a handler able to destroy the
 * form. Tab, Enter and Escape walk the control collection's tab order and adding order.
 */
#include "platform/ui/Form.h"

#include "platform/system/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/CommandButton.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {
std::vector<Form*>& Forms()
{
    static std::vector<Form*> forms;
    return forms;
}

PixelSize InPixels(double widthTwips, double heightTwips)
{
    // Rounds to the nearest logical pixel: at 15 twips per pixel, 100 twips is 6.67 and becomes 7.
    return {int(std::lround(widthTwips / TwipsPerPixel)), int(std::lround(heightTwips / TwipsPerPixel))};
}
}  // namespace

Form::Form(const FormDesign& design)
    : peer_(backend::MakeFormPeer(*this, design.caption, design.icon, InPixels(design.widthTwips, design.heightTwips))),
      caption_(design.caption),
      controls_(*this)
{
    Forms().push_back(this);
}

Form::~Form()
{
    Expire();
    std::erase(Forms(), this);
    peer_->Hide();
}

Form* Form::FromHandle(std::uint32_t hWnd)
{
    for (Form* form : Forms())
        if (form->hWnd() == hWnd)
            return form;
    return nullptr;
}

void Form::setCaption(const std::u16string& caption)
{
    caption_ = caption;
    peer_->SetCaption(caption);
}

void Form::setClientSize(double widthTwips, double heightTwips)
{
    peer_->SetClientSize(InPixels(widthTwips, heightTwips));
}

void Form::setAccessibleName(const std::u16string& name)
{
    accessibleName_ = name;
    peer_->SetAccessibleName(name);
}

void Form::setAccessibleDescription(const std::u16string& description)
{
    accessibleDescription_ = description;
    peer_->SetAccessibleDescription(description);
}

double Form::TextWidth(std::u16string_view text) const
{
    return backend::TextWidth(font_, text) * TwipsPerPixel / TwipsPerUnitX();
}

std::uint32_t Form::hWnd() const { return peer_->Handle(); }

bool Form::Load()
{
    if (loaded_)
        return true;
    // An error in Form_Load is reported, and the form stays unloaded: it never shows.
    loaded_ = true;
    try {
        Form_Load();
    } catch (...) {
        // Reset before reporting, so the form counts as unloaded while the error is reported.
        loaded_ = false;
        sys::ReportCurrentException();
    }
    return loaded_;
}

void Form::Show()
{
    if (Load())
        peer_->Show();
}

void Form::ShowModal()
{
    if (!Load())
        return;
    peer_->Show();
    // Form_Load may have unloaded the form already (its handler ended the program, say).
    if (!loaded_)
        return;
    modal_ = true;
    // A handler may destroy the form inside its loop: then nothing of it is left to touch.
    const WeakRef<Form> self(this);
    peer_->RunModalLoop();
    if (self)
        modal_ = false;
}

void Form::Unload()
{
    // unloading_ stops an Unload called again from inside Form_Unload from raising the event a
    // second time.
    if (!loaded_ || unloading_)
        return;
    std::int16_t cancel = 0;
    unloading_ = true;
    const WeakRef<Form> self(this);
    sys::RaiseEvent([&] { Form_Unload(cancel); });
    // The handler may have destroyed the form; then no member may be touched.
    if (!self)
        return;
    unloading_ = false;
    if (cancel)
        return;
    loaded_ = false;
    peer_->Hide();
    // Only a modal loop needs ending; a form shown with Show just hides.
    if (modal_)
        peer_->EndModalLoop();
}

bool Form::TabFrom(Control& from, bool backward)
{
    const auto& order = controls_.TabOrder();
    const auto at = std::find(order.begin(), order.end(), &from);
    if (at == order.end())
        return false;
    const std::size_t n = order.size();
    const std::size_t start = std::size_t(at - order.begin());
    for (std::size_t step = 1; step < n; ++step) {
        // Walks the tab order in a circle, starting next to the current control and never visiting
        // it. With 4 controls, start 3 and backward, steps 1 to 3 visit 2, 1 and 0. Adding n
        // before subtracting keeps the unsigned index from wrapping below zero.
        Control* candidate = order[(backward ? start + n - step : start + step) % n];
        if (candidate->TakesTabFocus()) {
            candidate->SetFocus();
            return true;
        }
    }
    return false;
}

CommandButton* Form::DefaultOrCancelButton(bool defaultButton) const
{
    // Goes through the controls in the order they were added, so the first shown, enabled button
    // with the flag wins.
    for (Control* c : controls_) {
        auto* button = dynamic_cast<CommandButton*>(c);
        if (button && (defaultButton ? button->Default() : button->Cancel()) && button->IsShown() && button->Enabled())
            return button;
    }
    return nullptr;
}

bool Form::ClickDefaultOrCancel(Control& from, std::int16_t keyCode)
{
    if (keyCode != vbKeyReturn && keyCode != vbKeyEscape)
        return false;
    // Enter on a command button clicks that button; elsewhere it clicks the default one.
    auto* focusedButton = dynamic_cast<CommandButton*>(&from);
    CommandButton* button =
        keyCode == vbKeyReturn && focusedButton ? focusedButton : DefaultOrCancelButton(keyCode == vbKeyReturn);
    if (!button)
        return false;
    button->ClickByKey();
    return true;
}

}  // namespace ui
