#include "platform/ui/Form.h"

#include "platform/system/Application.h"
#include "platform/ui/CommandButton.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

// The top-level window of a form: closing it by its title-bar button unloads the form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form)
        : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
          form_(form)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        form_.Unload();
    }

private:
    Form& form_;
};

Form::Form() : widget_(std::make_unique<FormWidget>(*this)), controls_(*this)
{
    RegisterPlatformFonts();
    widget_->setFont(ToQFont(font_));
}

Form::~Form()
{
    widget_->hide();
}

QString Form::Caption() const { return widget_->windowTitle(); }
void Form::setCaption(const QString& caption) { widget_->setWindowTitle(caption); }

void Form::setClientSize(double widthTwips, double heightTwips)
{
    widget_->setFixedSize(int(std::lround(widthTwips / TwipsPerPixel)), int(std::lround(heightTwips / TwipsPerPixel)));
}

void Form::setIcon(const QStringList& resourcePaths)
{
    QIcon icon;
    for (const QString& path : resourcePaths)
        icon.addFile(path);
    if (resourcePaths.isEmpty()) {
        // An empty icon would let the window show the program's icon: a clear picture
        // shows none.
        QPixmap clear(16, 16);
        clear.fill(Qt::transparent);
        icon.addPixmap(clear);
    }
    widget_->setWindowIcon(icon);
}

void Form::setFont(const Font& font)
{
    font_ = font;
    widget_->setFont(ToQFont(font));
}

double Form::TextWidth(const QString& text) const
{
    const double pixels = QFontMetricsF(ToQFont(font_)).horizontalAdvance(text);
    return pixels * TwipsPerPixel / TwipsPerUnitX();
}

std::uint32_t Form::hWnd() const { return std::uint32_t(widget_->winId()); }

QWidget* Form::ClientWidget() const { return widget_.get(); }

void Form::Load()
{
    // A run-time error in Form_Load is reported, and the form stays unloaded: it never shows.
    loaded_ = true;
    try {
        Form_Load();
    } catch (const sys::RuntimeError& error) {
        loaded_ = false;
        sys::App().ReportError(error);
    }
}

void Form::ShowModal()
{
    if (!loaded_)
        Load();
    if (!loaded_)
        return;  // unloaded while loading
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        widget_->move(area.center() - QPoint(widget_->width() / 2, widget_->height() / 2));
    }
    widget_->setWindowModality(Qt::ApplicationModal);
    widget_->show();
    widget_->activateWindow();
    widget_->raise();
    QEventLoop loop;
    connect(this, &Form::Unloaded, &loop, &QEventLoop::quit);
    if (loaded_)
        loop.exec();
}

void Form::Unload()
{
    if (!loaded_ || unloading_)
        return;
    std::int16_t cancel = 0;
    unloading_ = true;
    sys::RaiseEvent([&] { Form_Unload(cancel); });
    unloading_ = false;
    if (cancel)
        return;
    loaded_ = false;
    widget_->hide();
    emit Unloaded();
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
    for (Control* c : controls_) {
        auto* button = qobject_cast<CommandButton*>(c);
        if (button && (defaultButton ? button->Default() : button->Cancel()) && button->Visible() && button->Enabled())
            return button;
    }
    return nullptr;
}

bool Form::ClickDefaultOrCancel(Control& from, std::int16_t keyCode)
{
    if (keyCode != 13 && keyCode != 27)
        return false;
    // Enter on a command button clicks that button; elsewhere it clicks the default one.
    auto* focusedButton = qobject_cast<CommandButton*>(&from);
    CommandButton* button = keyCode == 13 && focusedButton ? focusedButton : DefaultOrCancelButton(keyCode == 13);
    if (!button)
        return false;
    button->ClickByKey();
    return true;
}

}  // namespace ui
