// The Qt platform: the application object, the program's fonts, and the real
// application services.
#include "platform/ui/Platform.h"

#include "platform/system/Application.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/Text.h"
#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace ui {

namespace {
std::unique_ptr<QApplication> application;

// The argument text as the classic runtime gives it: everything after the program's
// name, the arguments joined by single spaces.
std::u16string ArgumentText(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return qt::FromQString(words.join(QLatin1Char(' ')));
}

// On the offscreen platform nobody could see a message box or close it.
bool CanShowMessageBox() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

sys::Services RealServices(int argc, char** argv)
{
    sys::Services s;
    s.PrevInstance = [] { return !sys::SingleInstance::Claim(); };
    const std::u16string command = ArgumentText(argc, argv);
    s.Command = [command] { return command; };
    s.Beep = [] { QApplication::beep(); };
    s.DoEvents = [] { QCoreApplication::processEvents(); };
    s.End = [] { sys::EndProcess(0); };
    s.ReportError = [](const sys::RuntimeError& e) {
        std::fprintf(stderr, "%s: %s\n", sys::Utf8(sys::Title()).c_str(), e.what());
        if (CanShowMessageBox())
            QMessageBox::critical(nullptr, qt::ToQString(sys::Title()),
                                  QStringLiteral("Run-time error '%1':\n\n%2")
                                      .arg(e.Number())
                                      .arg(qt::ToQString(e.Description())));
        sys::EndProcess(1);
    };
    s.ShowMessage = [](const std::u16string& title, const std::u16string& text) {
        std::fprintf(stderr, "%s: %s\n", sys::Utf8(title).c_str(), sys::Utf8(text).c_str());
        if (!CanShowMessageBox())
            return;
        // Above the window that asked, which may keep itself above all others.
        QMessageBox box(QMessageBox::Warning, qt::ToQString(title), qt::ToQString(text), QMessageBox::Ok,
                        QApplication::activeModalWidget());
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    };
    return s;
}
}  // namespace

Platform::Platform(int& argc, char** argv)
{
    application = std::make_unique<QApplication>(argc, argv);
    sys::App() = RealServices(argc, argv);
}

Platform::~Platform() { application.reset(); }

}  // namespace ui
