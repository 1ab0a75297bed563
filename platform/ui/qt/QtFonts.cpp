#include "platform/ui/qt/QtFonts.h"

#include "platform/ui/qt/QtText.h"

#include <QDir>
#include <algorithm>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

namespace ui::qt {

namespace {
const QString BitmapFace = QStringLiteral("MS Sans Serif");
const QString ScalableFace = QStringLiteral("Tahoma");

bool ScreenIsScaled()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

// How much smaller Tahoma is drawn than the size asked for, so that a line of it is as
// wide as the same line of MS Sans Serif.
double ScalableSizeRatio()
{
    static const double ratio = [] {
        const QString sample = QStringLiteral("The following information will appear in the documents");
        QFont bitmap(BitmapFace);
        bitmap.setPointSizeF(8.25);
        QFont scalable(ScalableFace);
        scalable.setPointSizeF(8.25);
        const double wide = QFontMetricsF(scalable).horizontalAdvance(sample);
        return wide > 0 ? std::min(1.0, QFontMetricsF(bitmap).horizontalAdvance(sample) / wide) : 1.0;
    }();
    return ratio;
}
}  // namespace

QFont MeasuringQFont(const Font& font)
{
    QFont f(ToQString(font.Name));
    f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

QFont ToQFont(const Font& font)
{
    QFont f = MeasuringQFont(font);
    if (f.family() == BitmapFace && ScreenIsScaled()) {
        f.setFamily(ScalableFace);
        f.setPointSizeF(font.Size * ScalableSizeRatio());
    }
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
