#include "platform/ui/qt/QtFonts.h"

#include "platform/ui/qt/QtText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <map>
#include <tuple>

namespace ui::qt {

namespace {

const QString BitmapFace = QStringLiteral("MS Sans Serif");
const QString ScalableFace = QStringLiteral("Tahoma");

// A face the windows were laid out in, with the size of one line of text in it at 8.25
// points (the sample below), in logical pixels, as its look-alike draws it.
struct ClassicFace {
    QString Name;
    double SampleWidth;
    double LineHeight;
};

const ClassicFace ClassicFaces[] = {{BitmapFace, 254.0, 13.0}, {ScalableFace, 267.08, 11.0}};

const QString Sample = QStringLiteral("The following information will appear in the documents");

const ClassicFace* ClassicFaceNamed(const QString& name)
{
    for (const ClassicFace& face : ClassicFaces)
        if (face.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &face;
    return nullptr;
}

// Asked for every text drawn and measured; the list of families is long, and the program
// adds none while it runs, so each name is looked up once.
bool Installed(const QString& family)
{
    static std::map<QString, bool> known;
    const QString key = family.toCaseFolded();
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    return known[key] = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool ScreenIsScaled()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

QFont FontOf(const QString& family, const Font& font, double size)
{
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

// The face standing in for a classic face that is missing, or that cannot be drawn at
// the screen's scale: Tahoma for MS Sans Serif where it is there, else the face fontconfig
// gives for the name; made smaller where a line of it would be wider or taller than in
// the classic face.
QFont StandIn(const Font& font, const ClassicFace& classic)
{
    static std::map<std::tuple<std::u16string, double, bool, bool>, QFont> made;
    const auto key = std::tuple{font.Name, font.Size, font.Bold, font.Italic};
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const bool successor = classic.Name == BitmapFace && Installed(ScalableFace);
    QFont f = FontOf(successor ? ScalableFace : classic.Name, font, font.Size);
    const QFontMetricsF metrics(f);
    const double scale = font.Size / 8.25;
    const double wide = metrics.horizontalAdvance(Sample);
    const double ratio = std::min({1.0, wide > 0 ? classic.SampleWidth * scale / wide : 1.0,
                                   metrics.height() > 0 ? classic.LineHeight * scale / metrics.height() : 1.0});
    f.setPointSizeF(font.Size * ratio);
    return made[key] = f;
}

}  // namespace

QFont MeasuringQFont(const Font& font)
{
    const QString name = ToQString(font.Name);
    const ClassicFace* classic = ClassicFaceNamed(name);
    if (!classic || Installed(name))
        return FontOf(name, font, font.Size);
    return StandIn(font, *classic);
}

QFont ToQFont(const Font& font)
{
    const QString name = ToQString(font.Name);
    const ClassicFace* classic = ClassicFaceNamed(name);
    if (!classic || (Installed(name) && (QFontDatabase::isScalable(name) || !ScreenIsScaled())))
        return FontOf(name, font, font.Size);
    return StandIn(font, *classic);
}

}  // namespace ui::qt
