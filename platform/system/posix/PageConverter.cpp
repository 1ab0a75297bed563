#include "platform/system/PageConverter.h"

#include "platform/system/CodePage.h"
#include "platform/system/Text.h"

#include <cerrno>
#include <iconv.h>

namespace sys {

namespace {
const iconv_t None = reinterpret_cast<iconv_t>(-1);
}  // namespace

// The descriptors stay open for the object's life, so converting many small pieces costs
// no set-up each time. UTF-8 is the other side of both, as the C library knows it best.
struct PageConverter::State {
    iconv_t toPage = None;
    iconv_t fromPage = None;
};

std::string CodePage::Default() { return "WINDOWS-1252"; }

PageConverter::PageConverter(const std::string& name) : state_(std::make_unique<State>())
{
    state_->toPage = iconv_open(name.c_str(), "UTF-8");
    state_->fromPage = iconv_open("UTF-8", name.c_str());
}

PageConverter::~PageConverter()
{
    if (state_->toPage != None)
        iconv_close(state_->toPage);
    if (state_->fromPage != None)
        iconv_close(state_->fromPage);
}

bool PageConverter::IsKnown() const { return state_->toPage != None && state_->fromPage != None; }

PageConverter::ByteReading PageConverter::ReadByte(unsigned char byte, char16_t& character) const
{
    char in = char(byte);
    char out[8];
    char* inPtr = &in;
    size_t inLeft = 1;
    char* outPtr = out;
    size_t outLeft = sizeof out;
    iconv(state_->fromPage, nullptr, nullptr, nullptr, nullptr);
    const bool converted = iconv(state_->fromPage, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    const int error = errno;
    iconv(state_->fromPage, nullptr, nullptr, nullptr, nullptr);
    if (!converted)
        return error == EILSEQ ? ByteReading::Undefined : ByteReading::NotSingle;
    const std::u16string c = FromUtf8(std::string_view(out, size_t(outPtr - out)));
    if (c.size() != 1)
        return ByteReading::NotSingle;
    character = c[0];
    return ByteReading::Character;
}

bool PageConverter::Encode(std::u16string_view text, std::string& bytes) const
{
    std::string in = Utf8(text);
    // Even a multi-byte page never needs more than four bytes for a character that
    // takes at least one in UTF-8; the shift sequences of stateful pages get some room.
    std::string out(in.size() * 4 + 16, '\0');
    iconv(state_->toPage, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(state_->toPage, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)
        || iconv(state_->toPage, nullptr, nullptr, &outPtr, &outLeft) == size_t(-1))
        return false;
    out.resize(size_t(outPtr - out.data()));
    bytes = std::move(out);
    return true;
}

std::u16string PageConverter::Decode(std::string_view bytes) const
{
    iconv_t cd = state_->fromPage;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(bytes.size() * 3 + 8);
    char buffer[1024];
    char* inPtr = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, size_t(outPtr - buffer));
        if (r != size_t(-1) || error == E2BIG)
            continue;
        // An undefined or cut-off byte: take it as the character of its own number and
        // carry on after it.
        out += Utf8(std::u16string(1, char16_t(static_cast<unsigned char>(*inPtr))));
        ++inPtr;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, size_t(outPtr - buffer));
    return FromUtf8(out);
}

}  // namespace sys
