// Reading every field of an unchanged profile file, as the custom-field window loads it:
// one CountSectionEntries, then ReadProfileValue for each name and each datum. With the
// read cache the cost grows with the file; re-reading the file per call would make it
// grow with the square of the number of fields.

#include "app/modUtilityCode.h"
#include "platform/profile/ProfileCache.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
const QString Names = QStringLiteral("CustomFieldNames");
const QString Data = QStringLiteral("CustomFieldData");

QString MakeFile(const QTemporaryDir& dir, int fields)
{
    const QString path = dir.filePath(QStringLiteral("fields-%1.ini").arg(fields));
    QByteArray names = "[CustomFieldNames]\r\n";
    QByteArray data = "[CustomFieldData]\r\n";
    for (int i = 1; i <= fields; ++i) {
        names += QByteArray::number(i) + "=Field name number " + QByteArray::number(i) + "\r\n";
        data += QByteArray::number(i) + "=Some data for field " + QByteArray::number(i) + " caf\xE9\r\n";
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("; fields of the add-in\r\n" + names + "\r\n" + data);
    return path;
}

// What the window's load does with the file; gives the number of fields read.
int ReadAllFields(const QString& file)
{
    const int n = modUtilityCode::CountSectionEntries(Names, file);
    qsizetype characters = 0;
    for (int r = 1; r <= n; ++r) {
        const QString key = QString::number(r);
        characters += modUtilityCode::ReadProfileValue(Names, key, file).size();
        characters += modUtilityCode::ReadProfileValue(Data, key, file).size();
    }
    benchmark::DoNotOptimize(characters);
    return n;
}

void Run(benchmark::State& state, bool coldCache)
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir, int(state.range(0)));
    if (file.isEmpty()) {
        state.SkipWithError("cannot write the fixture file");
        return;
    }
    ReadAllFields(file);
    for (auto _ : state) {
        if (coldCache) {
            state.PauseTiming();
            profile::ProfileCache::Forget(file);
            state.ResumeTiming();
        }
        if (ReadAllFields(file) != state.range(0))
            state.SkipWithError("wrong number of fields");
    }
    state.SetComplexityN(state.range(0));
    // Linear cost shows as the same rate at every size.
    state.counters["fields/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

// One load of the window: the file is parsed once, then every field comes from the cache.
void LoadAllFields(benchmark::State& state) { Run(state, true); }
// The same reads with the file already parsed: the cost of the look-ups alone.
void ReadAllFieldsCached(benchmark::State& state) { Run(state, false); }
}  // namespace

BENCHMARK(LoadAllFields)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ReadAllFieldsCached)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
