#pragma once

#include "platform/ui/Container.h"
#include "platform/ui/ControlCollection.h"
#include "platform/ui/Font.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;

namespace ui {

class CommandButton;
class FormWidget;

// A window of the program. A form class lays out its controls in its constructor (its
// design) and handles Form_Load and Form_Unload; Show runs it modally. Every window of
// this program has the fixed tool-window frame: a small title bar whose only button is
// the close button, not resizable, not in the taskbar, centred on the screen.
class Form : public QObject, public Container {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    QString Caption() const;
    void setCaption(const QString& caption);
    // The client area's size in twips.
    void setClientSize(double widthTwips, double heightTwips);
    // The window icon, from the resource paths of its sizes (a 32 by 32 and a 16 by 16
    // picture, so the title bar need not shrink the large one); none shows no icon.
    void setIcon(const QStringList& resourcePaths);

    Font FontObject() const { return font_; }
    void setFont(const Font& font);
    // The width of a text in the form's font, in the form's scale.
    double TextWidth(const QString& text) const;

    ControlCollection& Controls() { return controls_; }
    const ControlCollection& Controls() const { return controls_; }

    // The window's handle, as the window system knows it.
    std::uint32_t hWnd() const;

    // Loads the form (Form_Load) if it is not loaded, shows it, and returns only when it
    // has been unloaded. A run-time error in Form_Load is reported before anything shows.
    void ShowModal();
    // Raises Form_Unload; unless the handler cancels, the window closes and ShowModal returns.
    void Unload();
    bool IsLoaded() const { return loaded_; }

    QWidget* ClientWidget() const override;

    // Keyboard services for the controls: Tab to the next control that takes it, and
    // Enter or Escape to the default or cancel button. Each returns whether it acted.
    bool TabFrom(Control& from, bool backward);
    bool ClickDefaultOrCancel(Control& from, std::int16_t keyCode);

signals:
    void Unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(std::int16_t& Cancel) { (void)Cancel; }

private:
    friend class FormWidget;
    void Load();
    CommandButton* DefaultOrCancelButton(bool defaultButton) const;

    std::unique_ptr<FormWidget> widget_;
    ControlCollection controls_;
    Font font_;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace ui
