// The version information of the built QRVN.exe, read as Explorer reads it.

#include "tests/app/win32/WindowsResources.h"

#include "app/ProgramIdentity.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace resources_test;

// The version resource of a file, as GetFileVersionInfoW copies it out.
class VersionInfo {
public:
    explicit VersionInfo(const std::wstring& path)
    {
        INFO("QRVN.exe at ", sys::Utf8(FromWide(path.c_str(), path.size())));
        DWORD ignored = 0;
        // GetFileVersionInfoSizeW returns 0 when it cannot read a version resource, so the data
        // stays empty and the REQUIRE below stops the test.
        data_.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        REQUIRE(!data_.empty());
        REQUIRE(GetFileVersionInfoW(path.c_str(), 0, DWORD(data_.size()), data_.data()));
    }

    // The block at the path, and its length in the units VerQueryValueW counts.
    std::pair<const void*, UINT> Block(const std::wstring& path) const
    {
        void* block = nullptr;
        UINT length = 0;
        // If VerQueryValueW cannot find the path, the result is a null block with length 0, which
        // callers test before using the block.
        if (!VerQueryValueW(data_.data(), path.c_str(), &block, &length))
            return {nullptr, 0};
        return {block, length};
    }

    std::u16string Text(const std::wstring& path) const
    {
        const auto [block, length] = Block(path);
        // "<missing>" makes a failed CHECK show that the block is absent, which an empty text
        // would not show.
        if (!block)
            return u"<missing>";
        // The length counts the terminating NUL.
        const auto* text = static_cast<const wchar_t*>(block);
        // Without the zero test, length - 1 would wrap around to the largest UINT.
        return FromWide(text, length > 0 ? length - 1 : 0);
    }

private:
    std::vector<char> data_;
};

// Windows' four numbers (major, minor, 0, revision) written as the program's version
// text is, with a two-digit minor and a four-digit revision: 1.4.0.25 is "1.04.0025".
std::u16string VersionText(DWORD high, DWORD low)
{
    // Three 16-bit numbers with two dots need at most 17 characters. For example, high 0x0002000C
    // and low 0x0000007B give "2.12.0123". The third number, HIWORD(low), is left out.
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u.%04u", unsigned(HIWORD(high)), unsigned(LOWORD(high)),
                  unsigned(LOWORD(low)));
    return sys::FromUtf8(text);
}

TEST_CASE("The version information of QRVN.exe names the program, in US English and Unicode")
{
    const VersionInfo info(ProgramPath());

    SUBCASE("the numeric versions and the kind of file")
    {
        // The root path "\\" gives the fixed-size numeric block rather than a string.
        const auto [block, length] = info.Block(L"\\");
        REQUIRE(block != nullptr);
        REQUIRE(length == sizeof(VS_FIXEDFILEINFO));
        const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(block);
        CHECK(fixed.dwSignature == 0xFEEF04BDu);
        CHECK(VersionText(fixed.dwFileVersionMS, fixed.dwFileVersionLS) == ProgramIdentity::Version);
        CHECK(VersionText(fixed.dwProductVersionMS, fixed.dwProductVersionLS) == ProgramIdentity::Version);
        // VersionText drops the third number, so these checks make sure it is 0 rather than
        // letting it go unseen.
        CHECK(HIWORD(fixed.dwFileVersionLS) == 0);
        CHECK(HIWORD(fixed.dwProductVersionLS) == 0);
        CHECK(fixed.dwFileType == DWORD(VFT_APP));
        CHECK(fixed.dwFileOS == DWORD(VOS_NT_WINDOWS32));
        // None of the flags that the mask marks as valid may be set.
        CHECK((fixed.dwFileFlags & fixed.dwFileFlagsMask) == 0u);
    }

    SUBCASE("one translation: US English, Unicode")
    {
        const auto [block, length] = info.Block(L"\\VarFileInfo\\Translation");
        REQUIRE(block != nullptr);
        // Exactly one DWORD means a single pair: a language word followed by a code-page word.
        REQUIRE(length == sizeof(DWORD));
        const auto* pair = static_cast<const WORD*>(block);
        CHECK(pair[0] == 0x0409);
        CHECK(pair[1] == 1200);
    }

    SUBCASE("the texts Windows shows, in the table of that translation")
    {
        // The empty u"" prefix joins the macro's string to it, which makes the macro's text a
        // UTF-16 literal.
        const std::u16string copyright = u"" QRVN_COPYRIGHT;
        REQUIRE(copyright.starts_with(u"Copyright \u00A9 "));
        const struct {
            const wchar_t* name;
            std::u16string expected;
        } texts[] = {
            {L"CompanyName", u"" QRVN_COMPANY},
            {L"FileDescription", u"Quorvane companion program"},
            {L"FileVersion", ProgramIdentity::Version},
            {L"InternalName", u"QRVN"},
            {L"LegalCopyright", copyright},
            {L"OriginalFilename", u"QRVN.exe"},
            {L"ProductName", u"Quorvane"},
            {L"ProductVersion", ProgramIdentity::Version},
        };
        for (const auto& text : texts) {
            CAPTURE(sys::Utf8(FromWide(text.name, wcslen(text.name))));
            // The table name 040904B0 is language 0409 followed by code page 04B0, which is 1200
            // in hexadecimal. That is the same pair the Translation subcase checks.
            CHECK(info.Text(std::wstring(L"\\StringFileInfo\\040904B0\\") + text.name) == text.expected);
        }
    }
}

}  // namespace
