/*
 * Maps the program's Font to a QFont and registers Tahoma and MS Sans Serif files from the Wine
 * fonts folder with Qt, once per process.
 */
#include "platform/ui/Font.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace ui {

QFont ToQFont(const Font& font)
{
    QFont f(font.Name);
    f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

void RegisterPlatformFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir folder(QStringLiteral("/usr/share/wine/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("tahoma*.ttf"), QStringLiteral("ms_sans_serif.ttf")}))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

}  // namespace ui
