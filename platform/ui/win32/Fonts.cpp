#include "platform/ui/win32/Fonts.h"

#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/FontFallback.h"
#include "platform/ui/win32/WideText.h"

#include <cmath>
#include <map>
#include <tuple>

namespace ui::win32 {

namespace {

int CALLBACK NoteTrueType(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found)
{
    if (type & TRUETYPE_FONTTYPE)
        *reinterpret_cast<bool*>(found) = true;
    return 1;
}

bool HasTrueTypeFace(const std::u16string& name)
{
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, Wide(name), LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteTrueType, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// A face as it is drawn: its name, and the size that gives its letters the widths meant.
struct Face {
    std::u16string Name;
    double Scale = 1.0;
};

// MS Sans Serif is a bitmap font, made for 96 dpi alone: at any other DPI its letters
// would be scaled pixels. There a scalable successor draws the same kind of letters:
// Microsoft Sans Serif on Windows, which keeps MS Sans Serif's widths, or where that is
// missing (Wine) Tahoma, whose letters are about a tenth wider and so are made that
// much smaller. Either way lines of text break where they do at 96 dpi, and the layout
// stays the same.
Face ScalableFace(const std::u16string& name)
{
    if (name != u"MS Sans Serif" || HasTrueTypeFace(name))
        return {name};
    const Face successors[] = {{u"Microsoft Sans Serif", 1.0}, {u"Tahoma", 0.9}};
    for (const Face& successor : successors)
        if (HasTrueTypeFace(successor.Name))
            return successor;
    return {name};
}

Face FaceFor(const std::u16string& name, UINT dpi) { return dpi == 96 ? Face{name} : ScalableFace(name); }

HFONT Create(const Face& face, const Font& font, UINT dpi) { return CreateFontInFace(face.Name, font, dpi, face.Scale); }

using Key = std::tuple<std::u16string, double, bool, bool, UINT>;

}  // namespace

HFONT CreateFontInFace(const std::u16string& face, const Font& font, UINT dpi, double scale)
{
    LOGFONTW lf{};
    lf.lfHeight = -LONG(std::lround(font.Size * dpi / 72.0 * scale));
    lf.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Italic;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = dpi == 96 ? OUT_DEFAULT_PRECIS : OUT_TT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    wcsncpy(lf.lfFaceName, Wide(face), LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

HFONT FontFor(const Font& font, UINT dpi)
{
    static std::map<Key, HFONT> fonts;
    const Key key{font.Name, font.Size, font.Bold, font.Italic, dpi};
    const auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;
    const HFONT made = Create(FaceFor(font.Name, dpi), font, dpi);
    fonts.emplace(key, made);
    return made;
}

HFONT ScalableFontFor(const Font& font, UINT dpi)
{
    if (dpi != 96)
        return FontFor(font, dpi);
    static std::map<Key, HFONT> fonts;
    const Key key{font.Name, font.Size, font.Bold, font.Italic, dpi};
    const auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;
    const Face face = ScalableFace(font.Name);
    return fonts[key] = face.Name == font.Name ? FontFor(font, dpi) : Create(face, font, dpi);
}

int FontHeight(HFONT font, HDC dc)
{
    static std::map<HFONT, int> heights;
    const auto found = heights.find(font);
    if (found != heights.end())
        return found->second;
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return heights[font] = metrics.tmHeight;
}

double MeasureWidth(const Font& font, std::u16string_view text)
{
    const UINT dpi = SystemDpi();
    const HDC screen = GetDC(nullptr);
    const int width = RunsWidth(screen, text, TextRuns(font, dpi, text));
    ReleaseDC(nullptr, screen);
    return ToLogical(width, dpi);
}

int MeasureLineHeight(const Font& font)
{
    // Of a scalable face at its full size: a bitmap font's metrics at 96 dpi change with
    // the system's DPI (Windows and Wine load the bitmaps made for it), a scalable face's
    // do not, and the successors of MS Sans Serif keep its line height.
    static std::map<Key, int> heights;
    const Key key{font.Name, font.Size, font.Bold, font.Italic, 96};
    if (const auto found = heights.find(key); found != heights.end())
        return found->second;
    const HFONT scalable = Create({ScalableFace(font.Name).Name}, font, 96);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, scalable);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(scalable);
    return heights[key] = metrics.tmHeight;
}

}  // namespace ui::win32
