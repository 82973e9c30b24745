/*
 * Converts text through iconv, with one helper that opens a converter for each call, drains its
 * output block by block and marks input it cannot convert. The four public methods differ in the
 * encodings they name and in how much input one failure skips. UTF-16 passes through the helper as
 * little-endian bytes.
 */
#include "engine/storage/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Converts with iconv; an invalid or unmappable sequence becomes the target's "?" and is skipped.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view question, size_t unit) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("text encoding not available");
    std::string out;
    std::vector<char> buf(4096);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = buf.data();
        size_t outLeft = buf.size();
        size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Output is kept before the result is looked at, so text converted ahead of a bad sequence
        // stays in front of its mark.
        out.append(buf.data(), outPtr - buf.data());
        if (r == static_cast<size_t>(-1)) {
            // The output block was merely full; iconv has moved inPtr on, so the next round
            // carries on with an emptied block.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip one input unit and mark it.
            out.append(question);
            // Capped at what is left, since a cut sequence at the end may be shorter than one
            // unit.
            size_t skip = std::min(unit, inLeft);
            inPtr += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string TextEncoding::Utf8ToGb2312(std::string_view utf8) {
    // Skip a whole UTF-8 character at a time on failure.
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xE4 >> 4 is 14, so three bytes. A byte that can lead
        // nothing counts as one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        len = std::min(len, utf8.size() - i);
        out += Convert("GB2312", "UTF-8", utf8.substr(i, len), "?", len);
        i += len;
    }
    return out;
}

std::string TextEncoding::Gb2312ToUtf8(std::string_view gb) {
    return Convert("UTF-8", "GB2312", gb, "?", 1);
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
    // The mark is itself UTF-16LE, two bytes with a zero, so its length is given explicitly; a
    // plain literal would end at that zero.
    std::string bytes = Convert("UTF-16LE", "UTF-8", utf8, std::string_view("?\0", 2), 1);
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view utf16) {
    std::string bytes;
    bytes.reserve(utf16.size() * 2);
    // Low byte first whatever the machine's own order, to match "UTF-16LE".
    for (char16_t c : utf16) {
        bytes.push_back(static_cast<char>(c & 0xff));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return Convert("UTF-8", "UTF-16LE", bytes, "?", 2);
}

}  // namespace engine
