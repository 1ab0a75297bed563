#include "platform/system/Application.h"

#include "platform/system/SingleInstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace sys {

namespace {
int lastError = 0;
QString title;

// The argument text as the classic runtime gives it: everything after the program's
// name, the arguments joined by single spaces.
QString ArgumentText(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words.join(QLatin1Char(' '));
}

// On the offscreen platform nobody could see a message box or close it.
bool CanShowMessageBox()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance())
           && QGuiApplication::platformName() != QLatin1String("offscreen");
}

[[noreturn]] void EndProcess(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
}  // namespace

Services& App()
{
    static Services services;
    return services;
}

QString Title() { return title; }
void SetTitle(const QString& newTitle) { title = newTitle; }

Services RealServices(int argc, char** argv)
{
    Services s;
    s.PrevInstance = [] { return !SingleInstance::Claim(); };
    const QString command = ArgumentText(argc, argv);
    s.Command = [command] { return command; };
    s.Beep = [] { QApplication::beep(); };
    s.DoEvents = [] { QCoreApplication::processEvents(); };
    s.End = [] { EndProcess(0); };
    s.ReportError = [](const RuntimeError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Title()), e.what());
        if (CanShowMessageBox())
            QMessageBox::critical(nullptr, Title(),
                                  QStringLiteral("Run-time error '%1':\n\n%2").arg(e.Number()).arg(e.Description()));
        EndProcess(1);
    };
    s.ShowMessage = [](const QString& boxTitle, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(boxTitle), qPrintable(text));
        if (!CanShowMessageBox())
            return;
        // Above the window that asked, which may keep itself above all others.
        QMessageBox box(QMessageBox::Warning, boxTitle, text, QMessageBox::Ok, QApplication::activeModalWidget());
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    };
    return s;
}

bool TryStep(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const RuntimeError& e) {
        lastError = e.Number();
        return false;
    }
}

int LastErrorNumber() { return lastError; }
void ClearLastError() { lastError = 0; }

void RaiseEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const RuntimeError& e) {
        App().ReportError(e);
    }
}

}  // namespace sys
