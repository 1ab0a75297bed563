#include "platform/ui/qt/QtFonts.h"

#include "platform/ui/qt/QtText.h"

#include <QDir>
#include <QFontDatabase>

namespace ui::qt {

QFont ToQFont(const Font& font)
{
    QFont f(ToQString(font.Name));
    f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    // Glyphs placed at their outlines' own advances: hinting the look-alikes to whole
    // pixels spreads a line out letter by letter once the screen is scaled.
    f.setHintingPreference(QFont::PreferNoHinting);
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
    for (const QString& name : {QStringLiteral("tahoma.ttf"), QStringLiteral("ms_sans_serif.ttf")})
        if (folder.exists(name))
            QFontDatabase::addApplicationFont(folder.filePath(name));
}

}  // namespace ui::qt
