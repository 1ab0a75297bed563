/*
 * Registers a QAccessible factory that gives form windows the dialog role and picture-box frames
 * the pane role. It also sends a focus event for a widget, but only while an assistive client
 * listens.
 */
#include "platform/ui/qt/QtAccessibility.h"

#include "platform/ui/qt/QtFormPeer.h"
#include "platform/ui/qt/QtPictureBoxPeer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ui::qt {

namespace {
// Null leaves every other object to Qt's own factories.
QAccessibleInterface* MakeWithOwnRole(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    if (auto* frame = dynamic_cast<PictureBoxFrame*>(object))
        return new QAccessibleWidget(frame, QAccessible::Pane);
    return nullptr;
}
}  // namespace

void InstallAccessibleRoles()
{
    // The function-local static makes installFactory run once, however often this is called.
    static const bool installed = (QAccessible::installFactory(MakeWithOwnRole), true);
    (void)installed;
}

void AnnounceFocusOf(QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ui::qt
