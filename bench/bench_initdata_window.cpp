// Opening the custom-field data window on a file of many fields, and saving them with
// OK. Both should cost time in proportion to the number of fields. Each run also reports
// the process's peak resident memory (Linux: VmHWM; Windows: the peak working set), which
// is only meaningful for a run of one benchmark in a process of its own.

// The tests' fixture helpers check what they write with doctest; here, outside any test,
// a failed check ends the program (main sets that up).
#define DOCTEST_CONFIG_IMPLEMENT
#include "tests/support/Doctest.h"

#include "forms/custom_fields/frmInitData.h"
#include "platform/profile/ProfileCache.h"
#include "platform/system/Application.h"
#include "platform/ui/Platform.h"
#include "tests/support/Files.h"
#include "tests/support/TemporarySettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#endif

namespace {

// A profile file of this many fields, with the settings pointing at its folder.
class FieldsFile {
public:
    explicit FieldsFile(int fields) : settings_({{u"Path", folder_.Path().u16string()}})
    {
        std::string names = "[CustomFieldNames]\r\n";
        std::string data = "[CustomFieldData]\r\n";
        for (int i = 1; i <= fields; ++i) {
            const std::string n = std::to_string(i);
            names += n + "=Field name number " + n + "\r\n";
            data += n + "=Some data for field " + n + " caf\xE9\r\n";
        }
        PutFile(folder_ / "Custom Fields.ini", "; fields of the add-in\r\n" + names + "\r\n" + data);
    }
    std::u16string File() const { return (folder_ / "Custom Fields.ini").u16string(); }

private:
    TempFolder folder_;
    TemporarySettings settings_;
};

void ReportPeakMemory(benchmark::State& state)
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        state.counters["peak_MB"] = double(memory.PeakWorkingSetSize) / (1024 * 1024);
#else
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            state.counters["peak_MB"] = std::atof(line.c_str() + 6) / 1024;
#endif
}

// Runs `iteration` as the body of the benchmark's loop on a file of state.range(0) fields,
// then reports the fields per second and the peak memory. The timing runs as the body
// starts: each body pauses it for its own set-up.
template <typename Iteration>
void OnFieldsFile(benchmark::State& state, Iteration iteration)
{
    const FieldsFile file(int(state.range(0)));
    for (auto _ : state)
        iteration(file);
    state.SetComplexityN(state.range(0));
    state.counters["fields/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    ReportPeakMemory(state);
}

// The window opened on the file: LoadCustomFields reads it, fills and fits the grid, and
// the window shows, painted.
void OpenWindow(benchmark::State& state)
{
    OnFieldsFile(state, [&](const FieldsFile& file) {
        state.PauseTiming();
        profile::ProfileCache::Forget(file.File());  // as a fresh start finds it
        auto window = std::make_unique<frmInitData>();
        state.ResumeTiming();
        window->Show();
        sys::App().DoEvents();
        state.PauseTiming();
        if (!window->IsLoaded())
            state.SkipWithError("the window did not load");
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
        window->Show();
        sys::App().DoEvents();
        state.ResumeTiming();
        window->Command1.ClickByKey();
        state.PauseTiming();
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
#ifndef _WIN32
    // The windows need no screen: the toolkit draws them off the screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    doctest::Context checks;
    checks.setAsDefaultForAssertsOutOfTestCases();
    checks.setAssertHandler([](const doctest::AssertData& failed) {
        std::fprintf(stderr, "%s(%d): %s failed\n", failed.m_file, failed.m_line, failed.m_expr);
        std::abort();
    });
    const ui::Platform platform(argc, argv);
    // Nothing ends the benchmark, beeps or waits for a person; what would be reported
    // ends it with the report.
    sys::Services& services = sys::App();
    services.PrevInstance = [] { return false; };
    services.Command = [] { return std::u16string(u"InitData"); };
    services.Beep = [] {};
    services.End = [] {};
    services.ReportError = [](const sys::RuntimeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::abort();
    };
    services.ShowMessage = [](const std::u16string&, const std::u16string& text) {
        std::fprintf(stderr, "%s\n", sys::Utf8(text).c_str());
        std::abort();
    };

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
