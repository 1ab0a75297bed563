// Reading every field of a profile file as the custom-field window loads it: one count of
// the names section, then a read of each name and each datum, through the profile engine
// that the window's routines call; beside it what no load can do without, the file read
// and parsed once; and on Windows the same reads through the system's profile service.

#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileFile.h"
#include "platform/profile/ProfileText.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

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

// Runs `iteration` on a file of state.range(0) fields; it gives the number of fields it
// read.
template <typename Iteration>
void OnFieldsFile(benchmark::State& state, Iteration iteration)
{
    const Folder dir;
    const std::u16string file = MakeFile(dir, int(state.range(0)));
    if (file.empty()) {
        state.SkipWithError("cannot write the fixture file");
        return;
    }
    for (auto _ : state)
        if (iteration(file) != state.range(0))
            state.SkipWithError("wrong number of fields");
    state.SetComplexityN(state.range(0));
    // Linear cost shows as the same rate at every size.
    state.counters["fields/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: the file read and parsed once into its entries, every name and datum decoded
// to text, which any load of all the fields must do.
void ReadAndParse(benchmark::State& state)
{
    const std::string page = sys::CodePage::Default();
    OnFieldsFile(state, [&](const std::u16string& file) {
        sys::files::Content content = sys::files::Read(sys::files::NativePath(file), profile::ProfileText::MaxFileBytes);
        const profile::ProfileText text(std::move(content.Bytes), page);
        const std::vector<std::u16string> names = text.SectionListing(Names);
        benchmark::DoNotOptimize(text.SectionListing(Data));
        return int(names.size());
    });
}

// The window's load: the file examined and parsed once, as a fresh start finds it, then
// every field from that one view of it.
void LoadAllFields(benchmark::State& state)
{
    OnFieldsFile(state, [&](const std::u16string& file) {
        state.PauseTiming();
        profile::ProfileCache::Forget(sys::files::NativePath(file));
        state.ResumeTiming();
        const profile::ProfileCache::ReadScope oneView;
        return ReadAllFields(file);
    });
}

// The same reads as separate calls, the file already parsed: each one examines the file
// to see that it has not changed.
void ReadAllFieldsCached(benchmark::State& state)
{
    OnFieldsFile(state, [&](const std::u16string& file) { return ReadAllFields(file); });
}

#ifdef _WIN32
// The same load through the system's profile service, as the classic program made it: the
// section listed to count its entries (into a buffer large enough for all of them, so
// every field is read), then each value read into a buffer of 256 characters.
void ReadAllFieldsBySystem(benchmark::State& state)
{
    std::vector<wchar_t> listing(1 << 20);
    OnFieldsFile(state, [&](const std::u16string& file) {
        const auto path = reinterpret_cast<LPCWSTR>(file.c_str());
        const DWORD length = GetPrivateProfileSectionW(L"CustomFieldNames", listing.data(), DWORD(listing.size()), path);
        int n = 0;
        for (DWORD at = 0; at < length; at += DWORD(wcslen(listing.data() + at)) + 1)
            ++n;
        std::size_t characters = 0;
        wchar_t value[256];
        for (int r = 1; r <= n; ++r) {
            const std::wstring key = std::to_wstring(r);
            characters += GetPrivateProfileStringW(L"CustomFieldNames", key.c_str(), L"", value, 256, path);
            characters += GetPrivateProfileStringW(L"CustomFieldData", key.c_str(), L"", value, 256, path);
        }
        benchmark::DoNotOptimize(characters);
        return n;
    });
}
#endif
}  // namespace

BENCHMARK(ReadAndParse)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(LoadAllFields)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ReadAllFieldsCached)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
#ifdef _WIN32
BENCHMARK(ReadAllFieldsBySystem)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
#endif

BENCHMARK_MAIN();
