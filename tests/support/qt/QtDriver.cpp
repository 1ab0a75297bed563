// The tests' driver on Qt: QTest's input events. The mouse's go to the form's window, as
// the window system gives them, and Qt takes them from there as it takes the user's: it
// finds the widget under the point at that moment (or the one the pressed button went down
// on), and makes a double click of two presses in a row. Keys go to the widget that has
// the focus.
#include "tests/support/Driver.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/qt/QtContainer.h"
#include "platform/ui/qt/QtWidgetHolder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace drive {

namespace {

QWidget* WidgetOf(const ui::Control& control)
{
    return dynamic_cast<const ui::qt::QtWidgetHolder&>(control.Peer()).Widget();
}

QWidget* WindowOf(const ui::Form& form)
{
    return dynamic_cast<const ui::qt::QtContainer&>(form.ClientPeer()).ClientWidget();
}

QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

Qt::MouseButton QtButton(std::int16_t button)
{
    switch (button) {
    case ui::vbRightButton: return Qt::RightButton;
    case ui::vbMiddleButton: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers QtModifiers(std::int16_t shift)
{
    Qt::KeyboardModifiers modifiers;
    if (shift & ui::vbShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & ui::vbCtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & ui::vbAltMask)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// A point of the control in its form's window: where the window system reports the pointer.
struct WindowPoint {
    QWindow* window;
    QPoint point;
};

WindowPoint OnWindow(const ui::Control& control, int x, int y)
{
    QWidget* widget = WidgetOf(control);
    QWidget* top = widget->window();
    return {top->windowHandle(), widget->mapTo(top, QPoint(x, y))};
}

// The widget of the form's window under a point of the control, and the point in it.
struct Target {
    QWidget* widget;
    QPoint point;
};

Target TargetAt(const ui::Control& control, int x, int y)
{
    QWidget* top = WidgetOf(control)->window();
    const QPoint at = WidgetOf(control)->mapTo(top, QPoint(x, y));
    QWidget* child = top->childAt(at);
    QWidget* target = child ? child : top;
    return {target, target->mapFrom(top, at)};
}

QWidget* FocusedWidget()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : QApplication::activeWindow();
}

// The Qt key and the text a US keyboard gives for a virtual-key code and shift state.
struct QtKey {
    Qt::Key key;
    QString text;
};

QtKey KeyOf(std::int16_t keyCode, std::int16_t shift)
{
    const bool shifted = shift & ui::vbShiftMask;
    const bool ctrl = shift & ui::vbCtrlMask;
    if (keyCode >= 'A' && keyCode <= 'Z') {
        const QChar letter(shifted ? keyCode : keyCode + 32);
        return {Qt::Key(keyCode), ctrl ? QString(QChar(keyCode - 'A' + 1)) : QString(letter)};
    }
    if (keyCode >= '0' && keyCode <= '9')
        return {Qt::Key(keyCode), QString(QChar(keyCode))};
    if (keyCode >= ui::vbKeyF1 && keyCode < ui::vbKeyF1 + 24)
        return {Qt::Key(Qt::Key_F1 + (keyCode - ui::vbKeyF1)), {}};
    switch (keyCode) {
    case ui::vbKeyBack: return {Qt::Key_Backspace, QStringLiteral("\b")};
    case ui::vbKeyTab: return {shifted ? Qt::Key_Backtab : Qt::Key_Tab, QStringLiteral("\t")};
    case ui::vbKeyReturn: return {Qt::Key_Return, QStringLiteral("\r")};
    case ui::vbKeyEscape: return {Qt::Key_Escape, QStringLiteral("\x1b")};
    case ui::vbKeySpace: return {Qt::Key_Space, QStringLiteral(" ")};
    case ui::vbKeyPageUp: return {Qt::Key_PageUp, {}};
    case ui::vbKeyPageDown: return {Qt::Key_PageDown, {}};
    case ui::vbKeyEnd: return {Qt::Key_End, {}};
    case ui::vbKeyHome: return {Qt::Key_Home, {}};
    case ui::vbKeyLeft: return {Qt::Key_Left, {}};
    case ui::vbKeyUp: return {Qt::Key_Up, {}};
    case ui::vbKeyRight: return {Qt::Key_Right, {}};
    case ui::vbKeyDown: return {Qt::Key_Down, {}};
    case ui::vbKeyInsert: return {Qt::Key_Insert, {}};
    case ui::vbKeyDelete: return {Qt::Key_Delete, QStringLiteral("\x7f")};
    default: return {Qt::Key_unknown, {}};
    }
}

}  // namespace

bool ShowAndActivate(ui::Form& form)
{
    form.Show();
    QWidget* window = WindowOf(form);
    if (!window->isVisible())
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void CloseByTitleBar(ui::Form& form) { WindowOf(form)->close(); }

ui::Form* ActiveForm()
{
    const QWidget* window = QApplication::activeWindow();
    return window ? ui::Form::FromHandle(std::uint32_t(window->winId())) : nullptr;
}

void ProcessEvents() { QCoreApplication::processEvents(); }

void Post(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) { return QTest::qWaitFor(condition, timeoutMs); }

void Press(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    const WindowPoint at = OnWindow(control, x, y);
    QTest::mousePress(at.window, QtButton(button), QtModifiers(shift), at.point);
}

void Release(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    const WindowPoint at = OnWindow(control, x, y);
    QTest::mouseRelease(at.window, QtButton(button), QtModifiers(shift), at.point);
}

void Click(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    const WindowPoint at = OnWindow(control, x, y);
    QTest::mouseClick(at.window, QtButton(button), QtModifiers(shift), at.point);
}

void DoubleClick(ui::Control& control, int x, int y)
{
    const WindowPoint at = OnWindow(control, x, y);
    QTest::mouseClick(at.window, Qt::LeftButton, {}, at.point);
    ProcessEvents();
    // QTest moves its clock past the double-click interval after each release, so that
    // clicks in a row stay single; the second press of a double click comes within it.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(at.window, Qt::LeftButton, {}, at.point);
}

void MoveTo(ui::Control& control, int x, int y)
{
    const WindowPoint at = OnWindow(control, x, y);
    QTest::mouseMove(at.window, at.point);
}

void Wheel(ui::Control& control, int x, int y, int delta)
{
    const Target t = TargetAt(control, x, y);
    QWheelEvent wheel(t.point, t.widget->mapToGlobal(t.point), {}, QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(t.widget, &wheel);
}

void Key(std::int16_t keyCode, std::int16_t shift)
{
    const QtKey key = KeyOf(keyCode, shift);
    QTest::sendKeyEvent(QTest::KeyAction::Click, FocusedWidget(), key.key, key.text, QtModifiers(shift));
}

void KeypadEnter()
{
    QTest::sendKeyEvent(QTest::KeyAction::Click, FocusedWidget(), Qt::Key_Enter, QStringLiteral("\r"),
                        Qt::KeypadModifier);
}

void Type(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 1;
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size())
            length = 2;
        const QString typed = ToQString(text.substr(i, length));
        i += length - 1;
        // A letter or digit by its key, Shift held for a capital; any other character as
        // an input method types it, with no key of its own.
        const QChar first = typed.at(0);
        const bool key = first.isLetterOrNumber() && first.unicode() < 128;
        const bool capital = key && first.isUpper();
        QTest::sendKeyEvent(QTest::KeyAction::Click, FocusedWidget(), key ? Qt::Key(first.toUpper().unicode()) : Qt::Key_unknown,
                            typed, capital ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void Paste(std::u16string_view text)
{
    QApplication::clipboard()->setText(ToQString(text));
    QTest::keyClick(FocusedWidget(), Qt::Key_V, Qt::ControlModifier);
}

namespace {
// The control's native scroll bar of that orientation.
QScrollBar* ScrollBarOf(const ui::Control& control, bool vertical)
{
    const Qt::Orientation orientation = vertical ? Qt::Vertical : Qt::Horizontal;
    for (QScrollBar* bar : WidgetOf(control)->findChildren<QScrollBar*>())
        if (bar->orientation() == orientation && bar->isVisible())
            return bar;
    return nullptr;
}
}  // namespace

namespace {
// A click in the middle of one part of the control's scroll bar.
void ClickScrollBarPart(ui::Control& control, bool vertical, QStyle::SubControl part)
{
    QScrollBar* bar = ScrollBarOf(control, vertical);
    if (!bar)
        return;
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    QWidget* top = bar->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, bar->mapTo(top, rect.center()));
}
}  // namespace

void ClickScrollArrow(ui::Control& control, bool vertical, bool forward)
{
    ClickScrollBarPart(control, vertical, forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
}

void ClickScrollTrough(ui::Control& control, bool vertical, bool forward)
{
    ClickScrollBarPart(control, vertical, forward ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
}

void DragScrollThumb(ui::Control& control, bool vertical, int value)
{
    // What the thumb does as the user drags it: it moves, and the bar's value follows.
    if (QScrollBar* bar = ScrollBarOf(control, vertical)) {
        bar->setSliderDown(true);
        bar->setSliderPosition(value);
        bar->setSliderDown(false);
    }
}

ui::PixelRect NativeBounds(const ui::Control& control)
{
    const QRect r = WidgetOf(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

ui::PixelRect NativeBoundsInForm(const ui::Control& control)
{
    const QWidget* widget = WidgetOf(control);
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    return {origin.x(), origin.y(), widget->width(), widget->height()};
}

bool NativeVisible(const ui::Control& control) { return WidgetOf(control)->isVisible(); }

bool NativeInFront(const ui::Control& front, const ui::Control& behind)
{
    // A widget's children are stacked in the order of the list: the last one is in front.
    const QWidget* frontWidget = WidgetOf(front);
    const QObjectList& siblings = frontWidget->parentWidget()->children();
    return siblings.indexOf(frontWidget) > siblings.indexOf(WidgetOf(behind));
}

ui::PixelSize NativeClientSize(const ui::Form& form)
{
    const QWidget* window = WindowOf(form);
    return {window->width(), window->height()};
}

std::u16string NativeCaption(const ui::Form& form)
{
    const QString title = WindowOf(form)->windowTitle();
    return std::u16string(reinterpret_cast<const char16_t*>(title.utf16()), std::size_t(title.size()));
}

std::vector<int> NativeIconSizes(const ui::Form& form)
{
    // The window's own icon, or the application's when it has none of its own.
    const QIcon icon = WindowOf(form)->windowIcon();
    std::vector<int> sizes;
    for (const QSize size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        bool showsAnything = false;
        for (int y = 0; y < image.height() && !showsAnything; ++y)
            for (int x = 0; x < image.width() && !showsAnything; ++x)
                showsAnything = qAlpha(image.pixel(x, y)) != 0;
        if (showsAnything)
            sizes.push_back(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

bool NativeVisible(const ui::Form& form) { return WindowOf(form)->isVisible(); }

ui::PixelRect NativeWindowBounds(const ui::Form& form)
{
    const QWidget* window = WindowOf(form);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), window->width(), window->height()};
}

int NativeWindowCount(const ui::Form& form) { return int(WindowOf(form)->findChildren<QWidget*>().size()); }

ui::PixelRect NativeClientArea(const ui::Control& control)
{
    QWidget* widget = WidgetOf(control);
    const QWidget* client = nullptr;
    if (const auto* container = dynamic_cast<const ui::qt::QtContainer*>(&control.Peer()))
        client = container->ClientWidget();
    else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
        client = area->viewport();
    if (client) {
        const QPoint origin = client->mapTo(widget, QPoint(0, 0));
        return {origin.x(), origin.y(), client->width(), client->height()};
    }
    const QRect r = widget->contentsRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

ScrollBar NativeScrollBar(const ui::Control& control, bool vertical)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(WidgetOf(control));
    if (!area)
        return {};
    const QScrollBar* bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    return {bar->isVisible(), bar->minimum(), bar->maximum(), bar->pageStep(), bar->value()};
}

namespace {
// A picture of a widget's size, from an image of it in device pixels.
Picture PictureOf(const QImage& image, const QWidget& widget)
{
    const double ratio = image.devicePixelRatio();
    Picture picture{widget.width(), widget.height(), {}};
    picture.Pixels.reserve(std::size_t(picture.Width * picture.Height));
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
            picture.Pixels.push_back({std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())});
        }
    return picture;
}
}  // namespace

Picture Capture(const ui::Control& control)
{
    QWidget* widget = WidgetOf(control);
    return PictureOf(widget->grab().toImage(), *widget);
}

Picture CaptureScreen(const ui::Control& control)
{
    // The window's contents as the window system holds them (on the offscreen platform,
    // its backing store), where widget->grab() would paint the widget afresh.
    QWidget* widget = WidgetOf(control);
    const QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    QScreen* screen = window->screen();
    const QPixmap shown = screen->grabWindow(window->windowHandle()->winId(), at.x(), at.y(), widget->width(),
                                             widget->height());
    return PictureOf(shown.toImage(), *widget);
}

}  // namespace drive
