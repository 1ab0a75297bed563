// Reading every field of an unchanged profile file, as the custom-field window loads it:
// one count of the names section, then a read of each name and each datum, through the
// profile engine that the window's routines call. With the read cache the cost grows with
// the file; re-reading the file per call would make it grow with the square of the number
// of fields.

#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileFile.h"
#include "platform/system/Text.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

namespace {
const std::u16string Names = u"CustomFieldNames";
const std::u16string Data = u"CustomFieldData";

// A folder of the benchmark's own in the temporary folder, removed afterwards.
class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("qrvn-bench-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directory(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::u16string MakeFile(const Folder& dir, int fields)
{
    const std::filesystem::path path = dir.Path() / ("fields-" + std::to_string(fields) + ".ini");
    std::string names = "[CustomFieldNames]\r\n";
    std::string data = "[CustomFieldData]\r\n";
    for (int i = 1; i <= fields; ++i) {
        names += std::to_string(i) + "=Field name number " + std::to_string(i) + "\r\n";
        data += std::to_string(i) + "=Some data for field " + std::to_string(i) + " caf\xE9\r\n";
    }
    std::ofstream f(path, std::ios::binary);
    f << "; fields of the add-in\r\n" << names << "\r\n" << data;
    return f ? path.u16string() : std::u16string();
}

// What the window's load does with the file; gives the number of fields read.
int ReadAllFields(const std::u16string& file)
{
    const profile::ProfileFile ini(file);
    const int n = ini.CountEntries(Names);
    std::size_t characters = 0;
    for (int r = 1; r <= n; ++r) {
        const std::u16string key = sys::Number(r);
        characters += ini.Value(Names, key).size();
        characters += ini.Value(Data, key).size();
    }
    benchmark::DoNotOptimize(characters);
    return n;
}

void Run(benchmark::State& state, bool coldCache)
{
    const Folder dir;
    const std::u16string file = MakeFile(dir, int(state.range(0)));
    if (file.empty()) {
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
