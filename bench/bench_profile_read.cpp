// Reading every field of an unchanged profile file, as the custom-field window loads it:
// one CountSectionEntries, then ReadProfileValue for each name and each datum. With the
// read cache the cost grows with the file; re-reading the file per call would make it
// grow with the square of the number of fields.

#include "app/modUtilityCode.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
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

void ReadEveryField(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir, int(state.range(0)));
    if (file.isEmpty()) {
        state.SkipWithError("cannot write the fixture file");
        return;
    }
    for (auto _ : state) {
        const int n = modUtilityCode::CountSectionEntries(QStringLiteral("CustomFieldNames"), file);
        qsizetype characters = 0;
        for (int r = 1; r <= n; ++r) {
            const QString key = QString::number(r);
            characters += modUtilityCode::ReadProfileValue(QStringLiteral("CustomFieldNames"), key, file).size();
            characters += modUtilityCode::ReadProfileValue(QStringLiteral("CustomFieldData"), key, file).size();
        }
        benchmark::DoNotOptimize(characters);
        if (n != state.range(0))
            state.SkipWithError("wrong number of fields");
    }
    state.SetComplexityN(state.range(0));
    // Linear cost shows as the same rate at every size.
    state.counters["fields/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
}  // namespace

BENCHMARK(ReadEveryField)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
