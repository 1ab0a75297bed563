#include "platform/ui/win32/FontFallback.h"

#include "platform/system/Text.h"
#include "platform/ui/win32/Fonts.h"
#include "platform/ui/win32/WideText.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace ui::win32 {

namespace {

// A device context for looking fonts over, kept for the life of the process; fonts are
// made in device pixels, so any context will do.
HDC GlyphDc()
{
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

class Selected {
public:
    Selected(HDC dc, HFONT font) : dc_(dc), old_(SelectObject(dc, font)) {}
    ~Selected() { SelectObject(dc_, old_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

bool PairAt(std::u16string_view text, std::size_t i)
{
    return i + 1 < text.size() && sys::IsHighSurrogate(text[i]) && sys::IsLowSurrogate(text[i + 1]);
}

bool InCodePage(UINT codePage, char16_t c)
{
    const wchar_t unit = wchar_t(c);
    char bytes[4];
    BOOL lossy = FALSE;
    return WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes, nullptr, &lossy) > 0 &&
        !lossy;
}

// Which units of the text the font has glyphs for. Where GetGlyphIndices cannot look into
// the font, the font has the characters of its character set's code page. Whether a
// font has a character outside the 16-bit range cannot be told a unit at a time: a
// scalable face is taken to draw it (Windows links other faces to its own), a bitmap
// face never does.
std::vector<bool> HasGlyphs(HFONT font, std::u16string_view text)
{
    std::vector<bool> has(text.size(), false);
    if (text.empty())
        return has;
    const HDC dc = GlyphDc();
    const Selected selected(dc, font);
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(text.data()), int(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR) {
        for (std::size_t i = 0; i < text.size(); ++i)
            has[i] = glyphs[i] != 0xFFFF;
    } else {
        CHARSETINFO charset{};
        const bool known = TranslateCharsetInfo(reinterpret_cast<DWORD*>(UINT_PTR(GetTextCharset(dc))), &charset,
                                                TCI_SRCCHARSET);
        for (std::size_t i = 0; i < text.size(); ++i)
            has[i] = !known || InCodePage(charset.ciACP, text[i]);
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const bool scalable = metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (PairAt(text, i))
            has[i] = has[i + 1] = scalable;
    return has;
}

int LineHeightOf(HFONT font)
{
    const Selected selected(GlyphDc(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(GlyphDc(), &metrics);
    return metrics.tmHeight;
}

bool HasGlyph(HFONT font, char16_t c) { return HasGlyphs(font, std::u16string_view(&c, 1))[0]; }

// The character set whose faces are likeliest to have the character: that of the first
// code page holding it, the user's own first, then the alphabets', then the East Asian
// ones (Greek letters are in the Japanese code page too, and look better in a Greek face).
BYTE CharsetOf(char16_t c)
{
    static const UINT pages[] = {GetACP(), 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 874, 932, 936, 949, 950};
    static std::map<char16_t, BYTE> charsets;
    if (const auto found = charsets.find(c); found != charsets.end())
        return found->second;
    for (const UINT page : pages) {
        CHARSETINFO charset{};
        if (InCodePage(page, c) &&
            TranslateCharsetInfo(reinterpret_cast<DWORD*>(UINT_PTR(page)), &charset, TCI_SRCCODEPAGE))
            return charsets[c] = BYTE(charset.ciCharset);
    }
    return charsets[c] = DEFAULT_CHARSET;
}

struct ListedFace {
    std::u16string Name;
    bool SansSerif = false;
    // Bitmap faces are of a few sizes and one code page: they draw no other font's
    // characters.
    bool Scalable = false;
};

bool Lists(const std::vector<ListedFace>& faces, const std::u16string& name)
{
    return std::any_of(faces.begin(), faces.end(), [&](const ListedFace& face) { return face.Name == name; });
}

int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces)
{
    // '@' names a face for vertical text.
    if (font->lfFaceName[0] == L'@')
        return 1;
    auto& list = *reinterpret_cast<std::vector<ListedFace>*>(faces);
    const std::u16string name = FromWide(font->lfFaceName);
    if (!Lists(list, name))
        list.push_back({name, (font->lfPitchAndFamily & 0xF0) == FF_SWISS, !(type & RASTER_FONTTYPE)});
    return 1;
}

// The faces of the system that have the character set (DEFAULT_CHARSET: all of them),
// sans-serif ones first, as the program's own faces are.
const std::vector<ListedFace>& FacesOf(BYTE charset)
{
    static std::map<BYTE, std::vector<ListedFace>> faces;
    if (const auto found = faces.find(charset); found != faces.end())
        return found->second;
    std::vector<ListedFace> list;
    LOGFONTW query{};
    query.lfCharSet = charset;
    EnumFontFamiliesExW(GlyphDc(), &query, NoteFace, reinterpret_cast<LPARAM>(&list), 0);
    std::stable_partition(list.begin(), list.end(), [](const ListedFace& face) { return face.SansSerif; });
    return faces[charset] = std::move(list);
}

// The font in another face, its line no taller than the font's own, so the rows and boxes
// measured for the font hold it.
HFONT FontInFace(const std::u16string& face, const Font& font, UINT dpi)
{
    static std::map<std::tuple<std::u16string, std::u16string, double, bool, bool, UINT>, HFONT> fonts;
    const auto key = std::tuple{face, font.Name, font.Size, font.Bold, font.Italic, dpi};
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    const int line = LineHeightOf(FontFor(font, dpi));
    HFONT made = CreateFontInFace(face, font, dpi);
    const int height = LineHeightOf(made);
    if (height > line) {
        DeleteObject(made);
        made = CreateFontInFace(face, font, dpi, double(line) / height);
    }
    return fonts[key] = made;
}

bool FaceHas(const std::u16string& face, const Font& font, UINT dpi, char16_t c)
{
    const HFONT probe = CreateFontInFace(face, font, dpi);
    const bool has = HasGlyph(probe, c);
    DeleteObject(probe);
    return has;
}

// The face a font of the process's own (one kept for its life) was made in.
const std::u16string& FaceOf(HFONT font)
{
    static std::map<HFONT, std::u16string> faces;
    if (const auto found = faces.find(font); found != faces.end())
        return found->second;
    const Selected selected(GlyphDc(), font);
    wchar_t name[LF_FACESIZE] = {};
    GetTextFaceW(GlyphDc(), LF_FACESIZE, name);
    return faces[font] = FromWide(name);
}

// Whether the face of the font is made for the character's script: it has the character
// set of the code page that holds the character. A face may have a stray letter of
// another script (Tahoma has Greek's pi and no other Greek letter): a word of that
// script would then be drawn in two looks.
bool MadeFor(HFONT font, char16_t c)
{
    const BYTE charset = c < 0x80 ? BYTE(DEFAULT_CHARSET) : CharsetOf(c);
    return charset == DEFAULT_CHARSET || Lists(FacesOf(charset), FaceOf(font));
}

// The font that draws a character the font lacks: the scalable one where that has it and
// is made for the character's script (a face with a stray letter of another script would
// draw a word of it in two looks), else the first face listed for the character's
// character set, then of all faces, that has it; nullptr when none has.
HFONT FallbackFor(const Font& font, UINT dpi, char16_t c)
{
    static std::map<std::tuple<std::u16string, double, bool, bool, UINT, char16_t>, HFONT> chosen;
    const auto key = std::tuple{font.Name, font.Size, font.Bold, font.Italic, dpi, c};
    if (const auto found = chosen.find(key); found != chosen.end())
        return found->second;
    const HFONT scalable = ScalableFontFor(font, dpi);
    HFONT fallback = nullptr;
    if (HasGlyph(scalable, c) && MadeFor(scalable, c))
        fallback = scalable;
    for (const BYTE listed : {CharsetOf(c), BYTE(DEFAULT_CHARSET)}) {
        for (const ListedFace& face : FacesOf(listed)) {
            if (fallback)
                break;
            if (face.Scalable && face.Name != font.Name && FaceHas(face.Name, font, dpi, c))
                fallback = FontInFace(face.Name, font, dpi);
        }
    }
    return chosen[key] = fallback;
}

}  // namespace

std::vector<TextRun> TextRuns(const Font& font, UINT dpi, std::u16string_view text)
{
    const HFONT own = FontFor(font, dpi);
    std::vector<TextRun> runs;
    // Every face the program draws in has the ASCII characters: most lines are drawn as
    // they are, without a look into the font.
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
        if (!text.empty())
            runs.push_back({0, text.size(), own});
        return runs;
    }
    const std::vector<bool> has = HasGlyphs(own, text);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = PairAt(text, i) ? 2 : 1;
        HFONT drawing = own;
        if (!has[i] || (length == 1 && !MadeFor(own, text[i]))) {
            const HFONT fallback = length == 2 ? ScalableFontFor(font, dpi) : FallbackFor(font, dpi, text[i]);
            if (fallback)
                drawing = fallback;
        }
        if (!runs.empty() && runs.back().Font == drawing)
            runs.back().Length += length;
        else
            runs.push_back({i, length, drawing});
        i += length;
    }
    return runs;
}

HFONT FontCovering(const Font& font, UINT dpi, std::u16string_view text)
{
    const HFONT own = FontFor(font, dpi);
    const std::vector<TextRun> runs = TextRuns(font, dpi, text);
    if (runs.empty() || (runs.size() == 1 && runs.front().Font == own))
        return own;
    std::vector<HFONT> candidates{own, ScalableFontFor(font, dpi)};
    for (const TextRun& run : runs)
        if (std::find(candidates.begin(), candidates.end(), run.Font) == candidates.end())
            candidates.push_back(run.Font);
    HFONT best = candidates.front();
    std::ptrdiff_t bestCount = -1;
    for (const HFONT candidate : candidates) {
        const std::vector<bool> has = HasGlyphs(candidate, text);
        const std::ptrdiff_t count = std::count(has.begin(), has.end(), true);
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

int RunsWidth(HDC dc, std::u16string_view text, const std::vector<TextRun>& runs)
{
    const HGDIOBJ old = GetCurrentObject(dc, OBJ_FONT);
    int width = 0;
    for (const TextRun& run : runs) {
        SelectObject(dc, run.Font);
        SIZE size{};
        GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data() + run.Start), int(run.Length), &size);
        width += size.cx;
    }
    SelectObject(dc, old);
    return width;
}

}  // namespace ui::win32
