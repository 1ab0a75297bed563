// Draws the program's pictures and icons into the folder named on the command line:
// StartMainMenu.jpg, StartToolsMenu.jpg, QRVN.png and QRVN16.png for the Qt build, and
// StartMainMenu.bmp, StartToolsMenu.bmp and QRVN.ico for the Windows build; and for the
// icon theme that Linux desktops look programs up in, QRVN24.png to QRVN256.png.

#include "tools/draw_resources/IcoFile.h"
#include "tools/draw_resources/ProgramIcon.h"
#include "tools/draw_resources/StartPictures.h"
#include "tools/draw_resources/ToolFont.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

bool SaveImage(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    QTextStream(stderr) << "draw_resources: cannot write " << path << "\n";
    return false;
}

// A Windows bitmap resource, 24 bits to the pixel: GDI draws it as it is, with no alpha.
bool SaveBitmap(const QImage& image, const QString& path)
{
    return SaveImage(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

bool SaveBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    QTextStream(stderr) << "draw_resources: cannot write " << path << ": " << file.errorString() << "\n";
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no display; the offscreen platform lets a build machine run it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: draw_resources OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "draw_resources: cannot create " << output.path() << "\n";
        return 1;
    }
    if (!draw::RegisterTahoma())
        QTextStream(stderr) << "draw_resources: Tahoma not found, drawing with the default sans font\n";

    constexpr int jpegQuality = 92;
    const QImage mainMenu = draw::DrawMainMenuPicture();
    const QImage toolsMenu = draw::DrawToolsMenuPicture();
    const QImage icon32 = draw::DrawProgramIcon(32);
    const QImage icon16 = draw::DrawProgramIcon(16);
    // Every size Windows shows an icon at, from the title bar at 100% to the largest view
    // of Explorer; the classic two in 16 colours.
    const QList<QImage> windowsIcons = {
        icon16,
        draw::DrawTrueColourProgramIcon(20),
        draw::DrawTrueColourProgramIcon(24),
        icon32,
        draw::DrawTrueColourProgramIcon(40),
        draw::DrawTrueColourProgramIcon(48),
        draw::DrawTrueColourProgramIcon(64),
        draw::DrawTrueColourProgramIcon(256),
    };
    // The icon theme's other sizes up to 256; 128 is the one software centres show.
    bool themeSaved = true;
    for (const int size : {24, 48, 64, 128, 256})
        themeSaved &= SaveImage(draw::DrawTrueColourProgramIcon(size),
                                output.filePath(QStringLiteral("QRVN%1.png").arg(size)), "PNG");
    const bool saved =
        themeSaved & SaveImage(mainMenu, output.filePath("StartMainMenu.jpg"), "JPG", jpegQuality)
        & SaveImage(toolsMenu, output.filePath("StartToolsMenu.jpg"), "JPG", jpegQuality)
        & SaveImage(icon32, output.filePath("QRVN.png"), "PNG")
        & SaveImage(icon16, output.filePath("QRVN16.png"), "PNG")
        & SaveBitmap(mainMenu, output.filePath("StartMainMenu.bmp"))
        & SaveBitmap(toolsMenu, output.filePath("StartToolsMenu.bmp"))
        & SaveBytes(draw::EncodeIcoFile(windowsIcons), output.filePath("QRVN.ico"));
    return saved ? 0 : 1;
}
