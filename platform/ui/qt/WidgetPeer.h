#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Peers.h"
#include "platform/ui/qt/InputFilter.h"
#include "platform/ui/qt/QtAccessibility.h"
#include "platform/ui/qt/QtContainer.h"
#include "platform/ui/qt/QtFonts.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/QtWidgetHolder.h"

#include <QPointer>
#include <QWidget>

namespace ui::qt {

// The part every Qt peer shares: a widget in the container's client widget, placed,
// shown, enabled and focused as the control says, with its input reported to the
// control. `Interface` is the peer interface of the control's kind.
template <class Interface>
class WidgetPeer : public Interface, public QtWidgetHolder {
public:
    WidgetPeer(Control& owner, QWidget* widget, ContainerPeer& container, bool reportsMouse = true)
        : widget_(widget), filter_(owner, *widget, reportsMouse)
    {
        widget_->setParent(dynamic_cast<QtContainer&>(container).ClientWidget());
        widget_->setAttribute(Qt::WA_NoMousePropagation);
        widget_->setFocusPolicy(Qt::StrongFocus);
    }

    ~WidgetPeer() override
    {
        // The control may go inside one of its own widget's events: the widget goes later,
        // hidden now, and with nobody left to hear its input (hiding it moves the focus).
        filter_.Stop();
        if (widget_) {
            widget_->hide();
            widget_->deleteLater();
        }
    }

    void SetBounds(const PixelRect& bounds) override { widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height); }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetFont(const Font& font) override { widget_->setFont(ToQFont(font)); }
    void Focus() override { widget_->setFocus(Qt::OtherFocusReason); }
    bool HasFocus() const override { return widget_->hasFocus(); }
    void SetZOrder(bool front) override
    {
        if (front)
            widget_->raise();
        else
            widget_->lower();
    }

    void SetAccessibleName(const std::u16string& name) override { widget_->setAccessibleName(ToQString(name)); }
    void SetAccessibleDescription(const std::u16string& description) override
    {
        widget_->setAccessibleDescription(ToQString(description));
    }
    void AnnounceFocus() override { AnnounceFocusOf(*widget_); }

    QWidget* Widget() const override { return widget_; }

private:
    QPointer<QWidget> widget_;
    InputFilter filter_;
};

}  // namespace ui::qt
