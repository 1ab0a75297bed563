#include "platform/ui/qt/QtFormPeer.h"

#include "platform/ui/Form.h"
#include "platform/ui/qt/QtAccessibility.h"
#include "platform/ui/qt/QtResources.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/X11WindowState.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace ui::qt {

FormWindow::FormWindow(Form& owner, std::function<void()> shown)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner_(owner), shown_(std::move(shown))
{
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Qt makes or remakes the native window only after the show event has gone by.
    if (event->type() == QEvent::Show)
        QTimer::singleShot(0, this, shown_);
    if (event->type() == QEvent::WindowActivate)
        ShowFocus();
    return handled;
}

void FormWindow::ShowFocus()
{
    // The control with the focus shows it, as on Windows, however the focus came there: Qt
    // draws it only where Tab moved it (here the forms runtime moves the focus), and forgets
    // that each time the window is activated.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = focusWidget())
        focus->update();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    owner_.CloseRequested();
}

QtFormPeer::QtFormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon, PixelSize clientSize)
    : window_(std::make_unique<FormWindow>(owner, [this] { ApplyWindowSystemState(); }))
{
    InstallAccessibleRoles();
    SetCaption(caption);
    SetIcon(icon);
    // Without a size in the design, the window keeps the size Qt gives it.
    if (clientSize.Width > 0 || clientSize.Height > 0)
        SetClientSize(clientSize);
}

QtFormPeer::~QtFormPeer()
{
    if (modalLoop_) {
        modalLoop_->peerGone = true;
        modalLoop_->events.quit();
    }
}

void QtFormPeer::SetCaption(const std::u16string& caption)
{
    caption_ = caption;
    window_->setWindowTitle(ToQString(caption));
    ApplyWindowSystemState();
}

void QtFormPeer::SetClientSize(PixelSize size) { window_->setFixedSize(size.Width, size.Height); }

void QtFormPeer::SetIcon(const std::u16string& name)
{
    QIcon icon;
    if (name.empty()) {
        // An empty icon would let the window show the program's icon: a clear picture
        // shows none.
        QPixmap clear(16, 16);
        clear.fill(Qt::transparent);
        icon.addPixmap(clear);
    } else {
        for (const QString& path : IconPaths(name))
            icon.addFile(path);
    }
    window_->setWindowIcon(icon);
}

void QtFormPeer::Show()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
    }
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->activateWindow();
    window_->raise();
}

void QtFormPeer::Hide() { window_->hide(); }

void QtFormPeer::RunModalLoop()
{
    // Shared with the peer, which may go inside the loop: the loop's state stays.
    const auto loop = std::make_shared<ModalLoop>();
    modalLoop_ = loop;
    loop->events.exec();
    if (!loop->peerGone)
        modalLoop_.reset();
}

void QtFormPeer::EndModalLoop()
{
    if (modalLoop_)
        modalLoop_->events.quit();
}

std::uint32_t QtFormPeer::Handle() const
{
    // The native window may be made anew; the widget's own handle stays the form's name for it.
    return std::uint32_t(window_->winId());
}

void QtFormPeer::SetTopmost(bool topmost)
{
    const bool wasVisible = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasVisible)
        window_->show();  // changing the flags hides a shown window
}

bool QtFormPeer::IsTopmost() const { return window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void QtFormPeer::SetAccessibleName(const std::u16string& name) { window_->setAccessibleName(ToQString(name)); }

void QtFormPeer::SetAccessibleDescription(const std::u16string& description)
{
    window_->setAccessibleDescription(ToQString(description));
}

PixelSize QtFormPeer::ClientSize() const { return {window_->width(), window_->height()}; }

void QtFormPeer::ApplyWindowSystemState()
{
    if (!window_->isVisible())
        return;
    x11::KeepOutOfTaskbarAndPager(*window_);
    if (caption_.empty())
        x11::ShowEmptyTitle(*window_);
}

}  // namespace ui::qt
