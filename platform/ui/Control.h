#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/FormObject.h"

#include <QPointer>
#include <cstdint>
#include <optional>

class QWidget;
class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace ui {

class Form;
class Container;

// Mouse buttons and shift state as the program's handlers receive them.
inline constexpr short vbLeftButton = 1;
inline constexpr short vbRightButton = 2;
inline constexpr short vbMiddleButton = 4;
inline constexpr short vbShiftMask = 1;
inline constexpr short vbCtrlMask = 2;
inline constexpr short vbAltMask = 4;

// A control on a form. Its Left, Top, Width and Height are in its container's scale; the
// control keeps them in twips, so reading back gives what was set even in a scale whose
// units are not whole pixels. Events reach the program as signals, raised through the
// platform's error reporting (a run-time error escaping a handler is reported, not lost).
class Control : public FormObject {
    Q_OBJECT
public:
    ~Control() override;

    QString Name() const { return name_; }
    // The control's Index in its control array; a run-time error for other controls.
    int Index() const;
    bool IsArrayMember() const { return index_ >= 0; }

    Form& Parent() const { return *form_; }
    Container& ContainerObject() const { return *container_; }

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double value);
    void setTop(double value);
    void setWidth(double value);
    void setHeight(double value);
    // Moves and sizes in one step; a dimension not given stays as it is.
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);

    // Controls without a tab stop (labels, images) raise a run-time error on both.
    bool TabStop() const;
    void setTabStop(bool tabStop);
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    // Whether the control can have the keyboard focus at all.
    virtual bool CanFocus() const { return true; }
    // Whether Tab may move the focus here now: a tab stop on a shown, enabled control.
    bool TakesTabFocus() const;

    void SetFocus();
    bool HasFocus() const;
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int position = 0);

    Font FontObject() const { return font_; }
    void setFont(const Font& font);

    // The control's widget; nullptr once the widget is gone.
    QWidget* Widget() const { return widgetAlive_ ? widget_ : nullptr; }

signals:
    void GotFocus();
    void LostFocus();
    void KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void KeyPress(std::int16_t& KeyAscii);
    void KeyUp(std::int16_t& KeyCode, std::int16_t Shift);
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Click();
    void DblClick();

protected:
    // Made only by a form's Controls collection, which gives the control its widget.
    Control(Form& form, Container& container, QString name, int index, QWidget* widget);

    virtual bool HasTabStop() const { return true; }
    // Applies the font to the widget; controls that draw text in a child widget override it.
    virtual void ApplyFont();
    // Raises a key or mouse event of this control from a Qt event of its widget; returns
    // true when the program's handler consumed the event.
    virtual bool HandleWidgetEvent(QEvent* event);
    // The point of a mouse event in the container's scale.
    float ScaleXOf(double pixels) const;
    float ScaleYOf(double pixels) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ControlCollection;
    void PlaceWidget();
    bool HandleKeyPress(QKeyEvent* event);
    void HandleMouse(QMouseEvent* event);

    Form* form_;
    Container* container_;
    QString name_;
    int index_;
    QWidget* widget_;
    QPointer<QObject> widgetAlive_;  // tracks the widget's lifetime
    double leftTwips_ = 0, topTwips_ = 0, widthTwips_ = 0, heightTwips_ = 0;
    bool visible_ = true;
    bool tabStop_ = true;
    int tabIndex_ = 0;
    Font font_;
};

// Windows virtual-key code and shift state of a Qt key event.
std::int16_t VirtualKeyCode(const QKeyEvent* event);
std::int16_t ShiftState(const QKeyEvent* event);
// The character code a key produces (0 for a key that types nothing).
std::int16_t KeyAsciiOf(const QKeyEvent* event);

}  // namespace ui
