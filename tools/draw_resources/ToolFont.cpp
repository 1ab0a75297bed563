#include "tools/draw_resources/ToolFont.h"

#include <QFontDatabase>

namespace draw {

namespace {

const char* const kWineFontFolder = "/usr/share/wine/fonts/";
bool tahomaRegistered = false;

}  // namespace

bool RegisterTahoma()
{
    const QString folder = QString::fromLatin1(kWineFontFolder);
    const int regular = QFontDatabase::addApplicationFont(folder + "tahoma.ttf");
    QFontDatabase::addApplicationFont(folder + "tahomabd.ttf");
    tahomaRegistered = regular >= 0;
    return tahomaRegistered;
}

QFont WindowFont(bool bold)
{
    QFont font(tahomaRegistered ? QStringLiteral("Tahoma") : QStringLiteral("Sans Serif"));
    if (!tahomaRegistered)
        font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    // Menus of the period were drawn without anti-aliasing, on whole pixels; crisp text
    // also survives the JPEG compression better.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace draw
