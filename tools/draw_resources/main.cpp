// Draws the program's pictures and icons into the folder named on the command line:
// StartMainMenu.jpg, StartToolsMenu.jpg, QRVN.png, QRVN16.png and QRVN.ico.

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
    const QImage icon32 = draw::DrawProgramIcon(32);
    const QImage icon16 = draw::DrawProgramIcon(16);
    const bool saved =
        SaveImage(draw::DrawMainMenuPicture(), output.filePath("StartMainMenu.jpg"), "JPG", jpegQuality)
        & SaveImage(draw::DrawToolsMenuPicture(), output.filePath("StartToolsMenu.jpg"), "JPG", jpegQuality)
        & SaveImage(icon32, output.filePath("QRVN.png"), "PNG")
        & SaveImage(icon16, output.filePath("QRVN16.png"), "PNG")
        & SaveBytes(draw::EncodeIcoFile({icon32, icon16}), output.filePath("QRVN.ico"));
    return saved ? 0 : 1;
}
