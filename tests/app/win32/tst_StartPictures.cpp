// The start window's pictures, in the built QRVN.exe and in this test program, which links
// the same resources: loaded by name as the start window's image control loads them.

#include "tests/app/win32/WindowsResources.h"

#include <string_view>

namespace {

using namespace resources_test;

// The picture as a DIB section, as the start window's image control loads it.
class Picture {
public:
    Picture(HMODULE module, const wchar_t* name)
        : bitmap_(static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
    {
        REQUIRE(bitmap_ != nullptr);
        REQUIRE(GetObjectW(bitmap_, sizeof section_, &section_) == sizeof section_);
    }
    ~Picture() { DeleteObject(bitmap_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const DIBSECTION& Section() const { return section_; }
    std::string_view Bits() const
    {
        return {static_cast<const char*>(section_.dsBm.bmBits),
                std::size_t(section_.dsBm.bmWidthBytes) * std::size_t(section_.dsBm.bmHeight)};
    }
    // A pixel counted from the top-left corner.
    COLORREF Pixel(int x, int y) const
    {
        const auto* row = reinterpret_cast<const BYTE*>(Bits().data())
                          + std::size_t(section_.dsBm.bmHeight - 1 - y) * section_.dsBm.bmWidthBytes;
        return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }

private:
    HBITMAP bitmap_;
    DIBSECTION section_{};
};

void CheckPictures(HMODULE module)
{
    const Picture mainMenu(module, L"StartMainMenu");
    const Picture toolsMenu(module, L"StartToolsMenu");
    for (const Picture* picture : {&mainMenu, &toolsMenu}) {
        const DIBSECTION& section = picture->Section();
        CHECK(section.dsBm.bmWidth == 396);
        CHECK(section.dsBm.bmHeight == 258);
        CHECK(section.dsBmih.biBitCount == 24);
        // A window's blue title bar at the top, its grey status bar at the bottom.
        CHECK(IsBlue(picture->Pixel(0, 0)));
        const COLORREF bottom = picture->Pixel(0, 257);
        CHECK_FALSE(IsBlue(bottom));
        CHECK(GetRValue(bottom) > 0x80);
    }
    CHECK(mainMenu.Bits() != toolsMenu.Bits());
}

TEST_CASE("The start window's pictures load by name at 396 by 258 pixels, 24 bits")
{
    SUBCASE("from QRVN.exe")
    {
        const ProgramImage program;
        CheckPictures(program.Module());
    }
    SUBCASE("from the running program, as the image control loads them")
    {
        CheckPictures(GetModuleHandleW(nullptr));
    }
}

}  // namespace
