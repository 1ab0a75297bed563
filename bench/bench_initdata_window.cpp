// Opening the custom-field data window on a file of many fields, and saving them with
// OK. Both should cost time in proportion to the number of fields. Each run also reports
// the process's peak resident memory (VmHWM), which is only meaningful for a run of one
// benchmark in a process of its own.

#include "forms/custom_fields/frmInitData.h"
#include "platform/profile/ProfileCache.h"
#include "platform/system/Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

// A profile file of this many fields, with its settings pointing at it.
class FieldsFile {
public:
    explicit FieldsFile(int fields)
    {
        QByteArray names = "[CustomFieldNames]\r\n";
        QByteArray data = "[CustomFieldData]\r\n";
        for (int i = 1; i <= fields; ++i) {
            names += QByteArray::number(i) + "=Field name number " + QByteArray::number(i) + "\r\n";
            data += QByteArray::number(i) + "=Some data for field " + QByteArray::number(i) + " caf\xE9\r\n";
        }
        QFile file(dir_.filePath(QStringLiteral("Custom Fields.ini")));
        QFile settings(dir_.filePath(QStringLiteral("QRVN/QRVN.conf")));
        ok_ = file.open(QIODevice::WriteOnly) && file.write("; fields of the add-in\r\n" + names + "\r\n" + data) > 0
              && QDir(dir_.path()).mkpath(QStringLiteral("QRVN")) && settings.open(QIODevice::WriteOnly)
              && settings.write("[Settings]\nPath=" + dir_.path().toUtf8() + "\n") > 0;
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    bool Ok() const { return ok_; }
    QString File() const { return dir_.filePath(QStringLiteral("Custom Fields.ini")); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Shows a window and runs `act` once it is loaded and shown; returns when it has gone.
void ShowAndThen(frmInitData& window, const std::function<void()>& act)
{
    QTimer::singleShot(0, &window, [&] {
        act();
        if (window.IsLoaded())
            window.Unload();
    });
    window.ShowModal();
}

void ReportPeakMemory(benchmark::State& state)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            state.counters["peak_MB"] = line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
}

// Runs `iteration` as the body of the benchmark's loop on a file of state.range(0) fields,
// then reports the fields per second and the peak memory. The timing runs as the body
// starts: each body pauses it for its own set-up.
template <typename Iteration>
void OnFieldsFile(benchmark::State& state, Iteration iteration)
{
    const FieldsFile file(int(state.range(0)));
    if (!file.Ok()) {
        state.SkipWithError("cannot write the fixture files");
        return;
    }
    for (auto _ : state)
        iteration(file);
    state.SetComplexityN(state.range(0));
    state.counters["fields/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    ReportPeakMemory(state);
}

// The window opened on the file: LoadCustomFields reads it, fills and fits the grid.
void OpenWindow(benchmark::State& state)
{
    OnFieldsFile(state, [&](const FieldsFile& file) {
        state.PauseTiming();
        profile::ProfileCache::Forget(file.File());  // as a fresh start finds it
        auto window = std::make_unique<frmInitData>();
        state.ResumeTiming();
        ShowAndThen(*window, [&] { state.PauseTiming(); });
        window.reset();
        state.ResumeTiming();
    });
}

// OK pressed on the loaded window: every field written back in one replacement of the file.
void SaveWithOk(benchmark::State& state)
{
    OnFieldsFile(state, [&](const FieldsFile&) {
        state.PauseTiming();
        auto window = std::make_unique<frmInitData>();
        ShowAndThen(*window, [&] {
            state.ResumeTiming();
            window->Command1.ClickByKey();
            state.PauseTiming();
        });
        if (window->IsLoaded())
            state.SkipWithError("OK did not save");
        window.reset();
        state.ResumeTiming();
    });
}

}  // namespace

BENCHMARK(OpenWindow)->Arg(3)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SaveWithOk)->Arg(3)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Nothing ends the benchmark, beeps or waits for a person. DoEvents does nothing, so
    // that the window's load cannot run the benchmark's own timer inside it.
    sys::Services& services = sys::App();
    services.PrevInstance = [] { return false; };
    services.Command = [] { return QStringLiteral("InitData"); };
    services.Beep = [] {};
    services.DoEvents = [] {};
    services.End = [] {};
    services.ReportError = [](const sys::RuntimeError& e) { qFatal("%s", e.what()); };
    services.ShowMessage = [](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); };

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
