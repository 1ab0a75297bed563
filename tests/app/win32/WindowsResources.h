#pragma once

// What the tests of the Windows resources share: QRVN.exe, found from the test program's
// folder and opened for its resources only, and the resources' bytes.

#include "tests/support/Doctest.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace resources_test {

inline std::u16string FromWide(const wchar_t* text, std::size_t length)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

// The built program: QRVN_EXECUTABLE_RELATIVE names it from this test program's folder,
// so the test finds it wherever the build folder is and whatever the current folder.
inline std::wstring ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    path.erase(path.find_last_of(L"\\/") + 1);
    for (char c : std::string_view(QRVN_EXECUTABLE_RELATIVE))
        path += c == '/' ? L'\\' : wchar_t(c);
    return path;
}

// QRVN.exe opened for its resources only: nothing of it runs.
class ProgramImage {
public:
    ProgramImage()
    {
        const std::wstring path = ProgramPath();
        module_ = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        INFO("QRVN.exe at ", sys::Utf8(FromWide(path.c_str(), path.size())));
        REQUIRE(module_ != nullptr);
    }
    ~ProgramImage() { FreeLibrary(module_); }
    ProgramImage(const ProgramImage&) = delete;
    ProgramImage& operator=(const ProgramImage&) = delete;

    HMODULE Module() const { return module_; }

private:
    HMODULE module_ = nullptr;
};

// The bytes of one resource; empty when the module has no such resource.
inline std::string_view ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type)
{
    HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

// A colour that reads as blue: a title bar's, whether dark or light.
inline bool IsBlue(COLORREF colour)
{
    return GetBValue(colour) > 2 * GetRValue(colour) && GetBValue(colour) > GetGValue(colour);
}

}  // namespace resources_test
