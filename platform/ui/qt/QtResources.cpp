#include "platform/ui/qt/QtResources.h"

#include "platform/ui/qt/QtText.h"

namespace ui::qt {

QString PicturePath(const std::u16string& name)
{
    return QStringLiteral(":/pictures/%1.jpg").arg(ToQString(name));
}

QStringList IconPaths(const std::u16string& name)
{
    // The title bar shows the small one; the task switcher the large one.
    const QString base = QStringLiteral(":/icons/") + ToQString(name);
    return {base + QStringLiteral(".png"), base + QStringLiteral("16.png")};
}

}  // namespace ui::qt
