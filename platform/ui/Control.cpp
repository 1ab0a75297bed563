#include "platform/ui/Control.h"

#include "platform/system/Application.h"
#include "platform/ui/Container.h"
#include "platform/ui/Form.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace ui {

Control::Control(Form& form, Container& container, QString name, int index, QWidget* widget)
    : form_(&form), container_(&container), name_(std::move(name)), index_(index), widget_(widget),
      widgetAlive_(widget)
{
    widget->setParent(container.ClientWidget());
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(this);
    widget->setFocusPolicy(Qt::StrongFocus);
    font_ = form.FontObject();
    widget->setFont(ToQFont(font_));
    PlaceWidget();
    widget->show();
}

Control::~Control()
{
    // The control may go inside one of its own widget's events: the widget goes later.
    // Hiding it moves the focus away, and the events that raises belong to nobody now: a
    // handler would see this control half destroyed.
    if (Widget()) {
        widget_->removeEventFilter(this);
        widget_->hide();
        widget_->deleteLater();
    }
}

int Control::Index() const
{
    if (index_ < 0)
        sys::Raise(sys::RuntimeError::NotAnArray);
    return index_;
}

double Control::Left() const { return leftTwips_ / container_->TwipsPerUnitX(); }
double Control::Top() const { return topTwips_ / container_->TwipsPerUnitY(); }
double Control::Width() const { return widthTwips_ / container_->TwipsPerUnitX(); }
double Control::Height() const { return heightTwips_ / container_->TwipsPerUnitY(); }

void Control::setLeft(double value) { Move(value); }
void Control::setTop(double value) { Move(Left(), value); }
void Control::setWidth(double value) { Move(Left(), Top(), value); }
void Control::setHeight(double value) { Move(Left(), Top(), Width(), value); }

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    const double ux = container_->TwipsPerUnitX();
    const double uy = container_->TwipsPerUnitY();
    if ((width && *width < 0) || (height && *height < 0))
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    leftTwips_ = left * ux;
    if (top)
        topTwips_ = *top * uy;
    if (width)
        widthTwips_ = *width * ux;
    if (height)
        heightTwips_ = *height * uy;
    PlaceWidget();
}

void Control::PlaceWidget()
{
    if (!Widget())
        return;
    const auto px = [](double twips) { return int(std::lround(twips / TwipsPerPixel)); };
    widget_->setGeometry(px(leftTwips_), px(topTwips_), px(widthTwips_), px(heightTwips_));
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    if (Widget())
        widget_->setVisible(visible);
}

bool Control::Enabled() const { return Widget() && widget_->isEnabled(); }

void Control::setEnabled(bool enabled)
{
    if (Widget())
        widget_->setEnabled(enabled);
}

bool Control::TabStop() const
{
    if (!HasTabStop())
        sys::Raise(sys::RuntimeError::NotSupported);
    return tabStop_;
}

void Control::setTabStop(bool tabStop)
{
    if (!HasTabStop())
        sys::Raise(sys::RuntimeError::NotSupported);
    tabStop_ = tabStop;
}

bool Control::TakesTabFocus() const
{
    return HasTabStop() && tabStop_ && CanFocus() && Widget() && widget_->isVisibleTo(form_->ClientWidget())
        && widget_->isEnabled();
}

void Control::setTabIndex(int index)
{
    form_->Controls().MoveInTabOrder(*this, index);
}

void Control::SetFocus()
{
    if (!Widget() || !CanFocus() || !visible_ || !Widget()->isEnabled())
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return Widget() && widget_->hasFocus(); }

void Control::ZOrder(int position)
{
    if (!Widget())
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::setFont(const Font& font)
{
    font_ = font;
    ApplyFont();
}

void Control::ApplyFont()
{
    if (Widget())
        widget_->setFont(ToQFont(font_));
}

float Control::ScaleXOf(double pixels) const { return float(pixels * TwipsPerPixel / container_->TwipsPerUnitX()); }
float Control::ScaleYOf(double pixels) const { return float(pixels * TwipsPerPixel / container_->TwipsPerUnitY()); }

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Widget())
        return false;
    return HandleWidgetEvent(event);
}

namespace {
// Focus moving between the program's windows and the rest of the desktop, or into a
// pop-up menu, is not a focus change between controls.
bool IsControlFocusChange(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
}  // namespace

bool Control::HandleWidgetEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (IsControlFocusChange(event))
            sys::RaiseEvent([this] { emit GotFocus(); });
        return false;
    case QEvent::FocusOut:
        if (IsControlFocusChange(event))
            sys::RaiseEvent([this] { emit LostFocus(); });
        return false;
    case QEvent::KeyPress:
        return HandleKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        std::int16_t code = VirtualKeyCode(static_cast<QKeyEvent*>(event));
        sys::RaiseEvent([&] { emit KeyUp(code, ShiftState(static_cast<QKeyEvent*>(event))); });
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        HandleMouse(static_cast<QMouseEvent*>(event));
        return false;
    default:
        return false;
    }
}

bool Control::HandleKeyPress(QKeyEvent* event)
{
    const QPointer<Control> self(this);
    std::int16_t code = VirtualKeyCode(event);
    const std::int16_t shift = ShiftState(event);
    const bool isTab = code == 9 && !(shift & (vbCtrlMask | vbAltMask));
    // Tab first goes to the next control that takes it; Enter and Escape to the form's
    // default and cancel buttons. Only what nobody else takes reaches this control.
    if (isTab && form_->TabFrom(*this, shift & vbShiftMask))
        return true;
    if (form_->ClickDefaultOrCancel(*this, code))
        return true;
    const std::int16_t pressed = code;
    sys::RaiseEvent([&] { emit KeyDown(code, shift); });
    if (!self || !Widget() || (pressed != 0 && code == 0))
        return true;
    std::int16_t ascii = KeyAsciiOf(event);
    if (ascii != 0) {
        sys::RaiseEvent([&] { emit KeyPress(ascii); });
        if (!self || !Widget() || ascii == 0)
            return true;
    }
    // Tab never reaches Qt's own focus chain: where no other control took it, it stays here.
    return isTab;
}

void Control::HandleMouse(QMouseEvent* event)
{
    std::int16_t button = 0;
    switch (event->button()) {
    case Qt::LeftButton: button = vbLeftButton; break;
    case Qt::RightButton: button = vbRightButton; break;
    case Qt::MiddleButton: button = vbMiddleButton; break;
    default: break;
    }
    std::int16_t shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (event->modifiers() & Qt::AltModifier)
        shift |= vbAltMask;
    const float x = ScaleXOf(event->position().x());
    const float y = ScaleYOf(event->position().y());
    switch (event->type()) {
    case QEvent::MouseButtonPress: sys::RaiseEvent([&] { emit MouseDown(button, shift, x, y); }); break;
    case QEvent::MouseButtonRelease: sys::RaiseEvent([&] { emit MouseUp(button, shift, x, y); }); break;
    default: sys::RaiseEvent([&] { emit DblClick(); }); break;
    }
}

}  // namespace ui
