// The program icon of the built QRVN.exe: the sizes of its group, and each size as Windows
// draws it.

#include "tests/app/win32/WindowsResources.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace resources_test;

// The icon group as a resource stores it: a directory whose entries name RT_ICON
// resources by number.
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;     // 0 for 256
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// A 32-bit top-down picture to draw into and read back.
class Canvas {
public:
    Canvas(int size, COLORREF background) : size_(size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size;
        info.bmiHeader.biHeight = -size;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        REQUIRE(bitmap_ != nullptr);
        old_ = SelectObject(dc_, bitmap_);
        for (int i = 0; i < size * size; ++i)
            bits_[i] = RGB(GetBValue(background), GetGValue(background), GetRValue(background));
    }
    ~Canvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    COLORREF Pixel(int x, int y) const
    {
        GdiFlush();
        const DWORD bgr = bits_[y * size_ + x];
        return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
    }

private:
    int size_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD* bits_ = nullptr;
};

// Checks one size of the icon as Windows draws it: transparent outside the window's
// shape, the title strip blue at the top (not at the bottom: the rows are the right way
// up), and the ring around one cell in dark red, right of centre in the upper half.
void CheckIconPicture(HICON icon, int size)
{
    Canvas onBlack(size, RGB(0, 0, 0));
    Canvas onWhite(size, RGB(255, 255, 255));
    REQUIRE(DrawIconEx(onBlack.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL));
    REQUIRE(DrawIconEx(onWhite.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL));
    auto opaque = [&](int x, int y) { return onBlack.Pixel(x, y) == onWhite.Pixel(x, y); };

    CHECK_FALSE(opaque(0, 0));
    const int titleX = size / 4;
    const int titleY = size * 6 / 32;
    CHECK(opaque(titleX, titleY));
    CHECK(IsBlue(onBlack.Pixel(titleX, titleY)));
    CHECK_FALSE(IsBlue(onBlack.Pixel(titleX, size - 1 - titleY)));

    bool ringSeen = false;
    for (int y = 0; y < size / 2; ++y)
        for (int x = size / 2; x < size; ++x)
            ringSeen = ringSeen || (opaque(x, y) && onBlack.Pixel(x, y) == RGB(0x80, 0, 0));
    CHECK(ringSeen);
}

TEST_CASE("The program icon holds every size Windows shows, each drawn the same")
{
    const ProgramImage program;
    const std::string_view group = ResourceBytes(program.Module(), L"QRVN", RT_GROUP_ICON);
    REQUIRE(group.size() >= sizeof(GroupIconHeader));
    const auto& header = *reinterpret_cast<const GroupIconHeader*>(group.data());
    CHECK(header.type == 1);
    REQUIRE(group.size() >= sizeof header + header.count * sizeof(GroupIconEntry));
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(group.data() + sizeof header);

    // Each size with its bits to the pixel, smallest first: the classic two in 16 colours;
    // those of 125% to 200% displays and of Explorer's views in true colour.
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < header.count; ++i) {
        const GroupIconEntry& entry = entries[i];
        const int size = entry.width == 0 ? 256 : entry.width;
        CAPTURE(size);
        CHECK(entry.height == entry.width);
        sizes.emplace_back(size, entry.bitCount);

        const std::string_view image = ResourceBytes(program.Module(), MAKEINTRESOURCEW(entry.id), RT_ICON);
        REQUIRE(image.size() == entry.bytesInResource);
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(image.data())),
                                              DWORD(image.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
        REQUIRE(icon != nullptr);
        ICONINFO info{};
        REQUIRE(GetIconInfo(icon, &info));
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        CHECK(mask.bmWidth == size);
        CHECK(mask.bmHeight == (info.hbmColor ? size : 2 * size));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        CheckIconPicture(icon, size);
        DestroyIcon(icon);
    }
    std::sort(sizes.begin(), sizes.end());
    std::string listed;
    for (const auto& [size, bitCount] : sizes)
        listed += std::to_string(size) + "/" + std::to_string(bitCount) + " ";
    CHECK(listed == "16/4 20/32 24/32 32/4 40/32 48/32 64/32 256/32 ");
}

}  // namespace
