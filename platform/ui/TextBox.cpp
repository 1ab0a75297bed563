/*
 * Ties the single-line TextBox to its native peer and holds the pure text rules the backend calls
 * into. Text and selection are read from the peer each time, so setters clamp against the current
 * text before passing on. Border, back colour and typing limit are stored here and pushed to the
 * peer. PrepareInsertion shapes pasted text to the room MaxLength leaves, and WordBeforeCaret
 * finds the span before the caret using ClassOf.
 */
#include "platform/ui/TextBox.h"

#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"
#include "platform/ui/Backend.h"

#include <algorithm>

namespace ui {

namespace {
enum class CharacterClass { Space, Word, Other };

// Classifies one UTF-16 unit. The listed spaces and U+2000 to U+200B are spaces. Letters, digits,
// underscore and every unit from 0x80 up, surrogates included, are word units; the rest count as
// Other.
CharacterClass ClassOf(char16_t c)
{
    switch (c) {
    case u' ':
    case u'\t':
    case 0x00A0:  // no-break space
    case 0x1680:
    case 0x202F:
    case 0x205F:
    case 0x3000:  // ideographic space
        return CharacterClass::Space;
    default: break;
    }
    if (c >= 0x2000 && c <= 0x200B)
        return CharacterClass::Space;
    if (c >= 0x80 || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_')
        return CharacterClass::Word;
    return CharacterClass::Other;
}
}  // namespace

TextBox::TextBox(Form& form, Container& container, std::u16string name, int index)
    : Control(form, container, std::move(name), index)
{
    AttachPeer(backend::MakeTextBoxPeer(*this, PeerOf(container)));
    PeerAs<TextBoxPeer>().SetBorder(borderStyle_ == 1);
    PeerAs<TextBoxPeer>().SetBackColor(Resolve(backColor_));
}

std::u16string TextBox::Text() const { return PeerAs<TextBoxPeer>().Text(); }
void TextBox::setText(const std::u16string& text) { PeerAs<TextBoxPeer>().SetText(text); }

int TextBox::SelStart() const { return PeerAs<TextBoxPeer>().SelectionStart(); }

void TextBox::setSelStart(int start)
{
    if (start < 0)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    // A start past the end is clamped to the text's length: 10 on "abc" puts the caret at 3,
    // selecting nothing.
    PeerAs<TextBoxPeer>().SetSelection(std::min(start, int(Text().size())), 0);
}

int TextBox::SelLength() const { return PeerAs<TextBoxPeer>().SelectionLength(); }

void TextBox::setSelLength(int length)
{
    if (length < 0)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    const int start = SelStart();
    // The length is cut to what remains after SelStart: with "hello" and SelStart 3, a length of 9
    // selects 2 units.
    PeerAs<TextBoxPeer>().SetSelection(start, std::min(length, int(Text().size()) - start));
}

std::u16string TextBox::SelText() const { return Text().substr(std::size_t(SelStart()), std::size_t(SelLength())); }

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    maxLength_ = length;
    PeerAs<TextBoxPeer>().SetTypingLimit(length);
}

void TextBox::setBorderStyle(short style)
{
    if (style != 0 && style != 1)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    borderStyle_ = style;
    PeerAs<TextBoxPeer>().SetBorder(style == 1);
}

void TextBox::setBackColor(OleColor color)
{
    backColor_ = color;
    PeerAs<TextBoxPeer>().SetBackColor(Resolve(color));
}

void TextBox::TextChanged() { Raise(Change); }

TextBox::Insertion TextBox::PrepareInsertion(std::u16string_view pasted, int length, int selected, int limit)
{
    Insertion in;
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const char16_t c = pasted[i];
        // CR LF is one break: the LF after a CR is skipped, so the pair yields a single space.
        if (c == u'\r' || c == u'\n') {
            in.Text += u' ';
            if (c == u'\r' && i + 1 < pasted.size() && pasted[i + 1] == u'\n')
                ++i;
        } else {
            in.Text += c;
        }
    }
    if (limit > 0) {
        // Selected units are replaced, so they add to the room: limit 10, length 8 and 3 selected
        // leave 5 units. A negative result is held at 0.
        const std::size_t room = std::size_t(std::max(0, limit - length + selected));
        if (in.Text.size() > room) {
            std::size_t cut = room;
            // Cutting right after a high surrogate would split a pair, so the cut moves one unit
            // back.
            if (cut > 0 && sys::IsHighSurrogate(in.Text[cut - 1]))
                --cut;
            in.Text.resize(cut);
            in.Refused = true;
        }
    }
    return in;
}

TextBox::Span TextBox::WordBeforeCaret(std::u16string_view text, int selStart, int selLength)
{
    if (selLength > 0)
        return {selStart, selLength};
    const int caret = std::clamp(selStart, 0, int(text.size()));
    int start = caret;
    // Steps back over spaces first, then over one run of a single class. For "foo bar  " with the
    // caret at the end, the span is "bar  ".
    while (start > 0 && ClassOf(text[std::size_t(start - 1)]) == CharacterClass::Space)
        --start;
    if (start > 0) {
        const CharacterClass word = ClassOf(text[std::size_t(start - 1)]);
        while (start > 0 && ClassOf(text[std::size_t(start - 1)]) == word)
            --start;
    }
    return {start, caret - start};
}

}  // namespace ui
