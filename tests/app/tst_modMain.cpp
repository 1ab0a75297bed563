#include "app/modMain.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// The caption of the window Main shows; closes it with its title-bar button.
QString CloseShownWindow()
{
    QString caption = QStringLiteral("<none>");
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowModality() == Qt::ApplicationModal) {
            caption = w->windowTitle();
            w->close();
        }
    }
    return caption;
}

// Runs the real program with its own settings and lock folder.
class ProgramRun {
public:
    explicit ProgramRun(const QString& runtimeDir, const QStringList& args = {},
                        const QString& configDir = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        if (!configDir.isEmpty())
            env.insert("XDG_CONFIG_HOME", configDir);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QRVN_EXECUTABLE), args);
    }
    ~ProgramRun()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
};

}  // namespace

class tst_modMain : public QObject {
    Q_OBJECT
private slots:
    void command_line_picks_the_window_data();
    void command_line_picks_the_window();
    void previous_instance_shows_nothing();
    void second_copy_ends_at_once_and_a_killed_copy_blocks_nothing();
    void unreadable_setting_ends_with_an_error_report();
};

void tst_modMain::command_line_picks_the_window_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    // The data window ends the program as it unloads, and Main after any window. A real
    // End stops at the first; a recorded one lets Main go on and end it again.
    QTest::addColumn<int>("ends");
    QTest::newRow("empty") << "" << "" << 1;
    QTest::newRow("initdata") << "initdata" << "Quorvane" << 2;
    QTest::newRow("INITDATA") << "INITDATA" << "Quorvane" << 2;
    QTest::newRow("leading slash") << "/InitData" << "" << 1;
    QTest::newRow("further word") << "InitData x" << "" << 1;
}

void tst_modMain::command_line_picks_the_window()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(int, ends);
    QTemporaryDir profileFolder;
    TemporarySettings settings({{"Path", profileFolder.path()}});
    RecordingServices services;
    services.command = command;
    QString shown = QStringLiteral("<none>");
    QObject timerOwner;  // the timer goes with the test, even when Main shows nothing
    QTimer::singleShot(100, &timerOwner, [&] { shown = CloseShownWindow(); });
    modMain::Main();
    QCOMPARE(shown, caption);
    QCOMPARE(services.ends, ends);
}

void tst_modMain::previous_instance_shows_nothing()
{
    TemporarySettings settings;
    RecordingServices services;
    services.previousInstance = true;
    QString shown;
    QObject timerOwner;
    QTimer::singleShot(0, &timerOwner, [&] { shown = CloseShownWindow(); });
    modMain::Main();
    QTest::qWait(50);
    QCOMPARE(shown, QStringLiteral("<none>"));
    QCOMPARE(services.beeps, 0);
    QCOMPARE(services.ends, 0);
}

void tst_modMain::second_copy_ends_at_once_and_a_killed_copy_blocks_nothing()
{
    QTemporaryDir runtime;
    TemporarySettings settings;
    ProgramRun first(runtime.path());
    QVERIFY(first.process.waitForStarted());
    QTest::qWait(1000);
    QCOMPARE(first.process.state(), QProcess::Running);

    ProgramRun second(runtime.path());
    QVERIFY(second.process.waitForFinished(10000));
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    QCOMPARE(first.process.state(), QProcess::Running);

    first.process.kill();
    QVERIFY(first.process.waitForFinished());
    ProgramRun third(runtime.path());
    QVERIFY(third.process.waitForStarted());
    QVERIFY(!third.process.waitForFinished(1500));
    QCOMPARE(third.process.state(), QProcess::Running);
}

void tst_modMain::unreadable_setting_ends_with_an_error_report()
{
    QTemporaryDir runtime;
    TemporarySettings settings({{"DIZuduzInterface", "yes"}});
    ProgramRun run(runtime.path(), {}, settings.Folder());
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitCode(), 1);
    const QString report = QString::fromLocal8Bit(run.process.readAllStandardError());
    QVERIFY2(report.contains("Run-time error '13'") && report.contains("DIZuduzInterface") && report.contains("yes"),
             qPrintable(report));
}

QTEST_MAIN(tst_modMain)
#include "tst_modMain.moc"
