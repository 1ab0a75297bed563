/*
 * Shows a named picture from the program's resources in a QLabel, unscaled from its top-left
 * corner, and never takes the focus.
 */
#include "platform/ui/qt/QtImagePeer.h"

#include "platform/ui/qt/QtResources.h"

#include <QPixmap>

namespace ui::qt {

QtImagePeer::QtImagePeer(Control& owner, ContainerPeer& container) : WidgetPeer(owner, new QLabel, container)
{
    Label().setFocusPolicy(Qt::NoFocus);
    Label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label().setScaledContents(false);
}

bool QtImagePeer::SetPicture(const std::u16string& name)
{
    const QPixmap pixmap(PicturePath(name));
    // A missing or unreadable picture leaves the label's current picture in place and returns
    // false.
    if (pixmap.isNull())
        return false;
    Label().setPixmap(pixmap);
    return true;
}

}  // namespace ui::qt
