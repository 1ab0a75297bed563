#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace ui::qt {

// Where the program's pictures and icons are among the Qt resources compiled into it.
QString PicturePath(const std::u16string& name);  // ":/pictures/<name>.jpg"
QStringList IconPaths(const std::u16string& name);  // every size of the icon
}  // namespace ui::qt
