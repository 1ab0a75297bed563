#pragma once

#include "platform/ui/Peers.h"
#include "platform/ui/qt/QtContainer.h"

#include <QEventLoop>
#include <QWidget>
#include <functional>
#include <memory>

namespace ui {
class Form;
}

namespace ui::qt {

// A form's top-level window: a Qt tool window with a title bar whose only button is the
// close button, which asks the form to unload instead of closing by itself.
class FormWindow : public QWidget {
public:
    FormWindow(Form& owner, std::function<void()> shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ShowFocus();

    Form& owner_;
    // Called each time the window has been shown, on the native window Qt may have made
    // anew for it.
    std::function<void()> shown_;
};

class QtFormPeer : public FormPeer, public QtContainer {
public:
    QtFormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon, PixelSize clientSize);
    ~QtFormPeer() override;

    void SetCaption(const std::u16string& caption) override;
    void SetClientSize(PixelSize size) override;
    void Show() override;
    void Hide() override;
    void RunModalLoop() override;
    void EndModalLoop() override;
    std::uint32_t Handle() const override;
    void SetTopmost(bool topmost) override;
    bool IsTopmost() const override;
    void SetAccessibleName(const std::u16string& name) override;
    void SetAccessibleDescription(const std::u16string& description) override;
    PixelSize ClientSize() const override;
    QWidget* ClientWidget() const override { return window_.get(); }

private:
    // The named icon of the program's resources in the title bar; empty: no icon at all.
    void SetIcon(const std::u16string& name);
    // On X11, the shown window's own title and states, which Qt fills in its way each time
    // it makes the native window.
    void ApplyWindowSystemState();

    // The loop ShowModal runs; told when this peer goes while it runs.
    struct ModalLoop {
        QEventLoop events;
        bool peerGone = false;
    };

    std::unique_ptr<FormWindow> window_;
    std::u16string caption_;
    std::shared_ptr<ModalLoop> modalLoop_;
};

}  // namespace ui::qt
