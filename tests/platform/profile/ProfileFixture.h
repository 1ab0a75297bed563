#pragma once

#include "platform/profile/ProfileFile.h"
#include "tests/support/Files.h"
#include "tests/support/TextOutput.h"

#include <string>

// The tests' files are in the add-in's code page, Windows-1252, named the same on every
// system, so that they mean the same whatever page the system itself uses.
inline const std::string TestPage = "WINDOWS-1252";

inline profile::ProfileFile Ini(const std::u16string& path) { return profile::ProfileFile(path, TestPage); }

// What a read gives for a key that is not there.
inline const std::u16string Missing = u"<missing>";

inline bool Contains(const std::u16string& text, std::u16string_view part) { return text.find(part) != text.npos; }

// A folder of the test's own, with the path of its file "test.ini" and of others.
struct ProfileFolder {
    TempFolder Dir;
    std::u16string Path(std::string_view name = "test.ini") const { return Dir.File(name); }
    std::filesystem::path Disk(std::string_view name = "test.ini") const { return Dir / name; }
};
