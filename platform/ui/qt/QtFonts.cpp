#include "platform/ui/qt/QtFonts.h"

#include "platform/ui/qt/QtText.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace ui::qt {

QFont ToQFont(const Font& font)
{
    QFont f(ToQString(font.Name));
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
    // Only the regular Tahoma: the look-alike's bold file renders as a different face, while
    // the bold that Qt makes from the regular one looks right.
    const QDir folder(QStringLiteral("/usr/share/wine/fonts"));
    if (folder.exists(QStringLiteral("tahoma.ttf")))
        QFontDatabase::addApplicationFont(folder.filePath(QStringLiteral("tahoma.ttf")));
    // The MS Sans Serif look-alike holds bitmaps of a few pixel sizes only: exact on a
    // screen of one device pixel to the logical pixel, spread out letter by letter once
    // Qt scales it. On a scaled screen the scalable Tahoma stands in, as it does for MS
    // Sans Serif on Windows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() != 1.0)
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
    else if (folder.exists(QStringLiteral("ms_sans_serif.ttf")))
        QFontDatabase::addApplicationFont(folder.filePath(QStringLiteral("ms_sans_serif.ttf")));
}

}  // namespace ui::qt
