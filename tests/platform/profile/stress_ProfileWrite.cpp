// Saves killed at random moments. Each round sets up a profile file, starts a child that
// replaces its data section (a save of the data window, of many fields), and kills the
// child at a random moment from before its save starts to after it ends, the way a crash
// or a power cut would end it. The file must then be the old one or the new one, never a
// mix; a temporary file the kill left behind must be gone after the next save.
//
//   stress_ProfileWrite [rounds]       (default 200; Windows: run it under Wine)
//
// Not a test of the suite: its figures depend on the machine. Exit status 1 when a round
// found a mixed file or a leftover that the next save did not remove.
#include "platform/profile/ProfileFile.h"
#include "platform/system/Text.h"
#include "tests/support/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

namespace {
constexpr int Fields = 20000;

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string OldFile()
{
    std::string names = "[CustomFieldNames]\r\n";
    std::string data = "[CustomFieldData]\r\n";
    for (int i = 1; i <= Fields; ++i) {
        names += std::to_string(i) + "=Field name " + std::to_string(i) + "\r\n";
        data += std::to_string(i) + "=Old data of field " + std::to_string(i) + "\r\n";
    }
    return "; fields\r\n" + names + "\r\n" + data;
}

profile::Entries NewData()
{
    profile::Entries entries;
    for (int i = 1; i <= Fields; ++i)
        entries.push_back({sys::Number(i), u"New data, caf\u00E9, of field " + sys::Number(i)});
    return entries;
}

// The child: says when its save starts and when it has ended.
int Save(const std::filesystem::path& file)
{
    const profile::Entries entries = NewData();
    std::printf("ready\n");
    std::fflush(stdout);
    const profile::WriteResult result = profile::ProfileFile(file.u16string(), "WINDOWS-1252")
                                            .ReplaceSection(u"CustomFieldData", entries);
    std::printf("%s\n", result.Ok() ? "done" : sys::Utf8(result.Reason()).c_str());
    std::fflush(stdout);
    return result.Ok() ? 0 : 1;
}

std::vector<std::string> Others(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != file.filename())
            names.push_back(entry.path().filename().string());
    return names;
}

using Clock = std::chrono::steady_clock;
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "save")
        return Save(argv[2]);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;

    std::random_device seed;
    std::mt19937 random(seed());
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qrvn-stress-" + std::to_string(random()));
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "Custom Fields.ini";
    const std::filesystem::path self = ChildProcess::Beside("stress_ProfileWrite");
    const std::string oldBytes = OldFile();

    // Saves to their end: what the new file is, and how long a save takes at most (on a
    // busy machine it varies; the kills must reach past the end of a slow one).
    Clock::duration saveTime{};
    std::string newBytes;
    for (int i = 0; i < 3; ++i) {
        Put(file, oldBytes);
        ChildProcess child(self, {"save", file.string()});
        if (child.ReadLine() != "ready")
            return 2;
        const auto start = Clock::now();
        const std::string outcome = child.ReadLine();
        saveTime = std::max(saveTime, Clock::now() - start);
        if (outcome != "done" || child.Wait() != 0) {
            std::printf("the save failed: %s\n", outcome.c_str());
            return 2;
        }
        newBytes = Bytes(file);
    }

    int olds = 0, news = 0, mixed = 0, leftAfterKill = 0, leftAfterNextSave = 0;
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 3 / 2);
    for (int round = 0; round < rounds; ++round) {
        Put(file, oldBytes);
        ChildProcess child(self, {"save", file.string()});
        if (child.ReadLine() != "ready")
            return 2;
        // Asleep, not busy: the child has the processor as a save alone would.
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        child.Kill();
        child.Wait();

        const std::string now = Bytes(file);
        if (now == oldBytes)
            ++olds;
        else if (now == newBytes)
            ++news;
        else
            ++mixed;
        if (!Others(folder, file).empty())
            ++leftAfterKill;
        // The next save of the file removes what the killed one left.
        if (!profile::ProfileFile(file.u16string(), "WINDOWS-1252").WriteValue(u"Stress", u"Round", sys::Number(round)))
            return 2;
        if (!Others(folder, file).empty())
            ++leftAfterNextSave;
    }
    std::filesystem::remove_all(folder);

    std::printf("%d saves of %d fields (%zu bytes; a save took up to %.1f ms), each killed at a random moment:\n",
                rounds, Fields, newBytes.size(), std::chrono::duration<double, std::milli>(saveTime).count());
    std::printf("  old file %d, new file %d, mixed %d\n", olds, news, mixed);
    std::printf("  a temporary file left right after the kill %d times; after the next save %d times\n", leftAfterKill,
                leftAfterNextSave);
    return mixed == 0 && leftAfterNextSave == 0 ? 0 : 1;
}
