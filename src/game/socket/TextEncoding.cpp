/*
 * Converts text between UTF-8, UTF-16LE and GB2312. The UTF-16 directions are worked out by hand
 * on AppendUtf8 and NextCodePoint, which write and read one code point at a time; the GB2312
 * directions go through iconv, with a descriptor opened and closed in each call. Both iconv loops
 * drain a 256-byte buffer, take a full buffer as a normal round and step over input that iconv
 * refuses, so they end when no input is left.
 */
#include "game/socket/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Picks the length from the value, e.g. U+20AC gives E2 82 AC. Surrogates and values past U+10FFFF
// are not checked here, so callers must pass valid code points.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The next code point of UTF-8 text at `at`, which moves past it; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    // Needs at < s.size(). This byte is consumed in every case, so the callers' loops advance even
    // over bad input.
    uint8_t b = byte(at++);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    // Bytes 0x80 to 0xC1 end here: stray continuation bytes, and C0 and C1, which could start only
    // overlong forms.
    if (extra < 0) return kReplacement;
    char32_t c = b & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte stays unread, as it may start the next character: E2 41 gives U+FFFD,
        // then "A".
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (byte(at++) & 0x3F);
    }
    bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
    // Refusing surrogates here means that Utf8ToUtf16 produces them only in pairs.
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    return c;
}

// Converts with iconv; an undecodable sequence adds `replacement` and skips one input unit.
std::string Convert(const char* to, const char* from, std::span<const uint8_t> in, std::string_view replacement,
                    size_t skipUnit) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no text conversion from ") + from);
    std::string out;
    char buffer[256];
    auto* src = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    size_t left = in.size();
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        // iconv moves src and left past what it converted even when it fails, so src then stands
        // at the refused sequence.
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, dst - buffer);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out.append(replacement);
            // skipUnit must not be 0, or the loop would meet the same bytes again; the minimum
            // keeps left from wrapping below 0.
            size_t skip = std::min(left, skipUnit);
            src += skip;
            left -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = NextCodePoint(utf8, at);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 | (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Utf16LeToUtf8(std::span<const uint8_t> bytes, bool stopAtNul) {
    std::string out;
    out.reserve(bytes.size() / 2);
    size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) { return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        char16_t u = unit(i);
        if (u == 0 && stopAtNul) return out;
        // A high surrogate joins only a low one right after it: D83D DE00 gives U+1F600. An
        // unpaired half becomes U+FFFD, and the next unit is read on its own.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (bytes.size() % 2) AppendUtf8(out, kReplacement);
    return out;
}

std::vector<uint8_t> Utf16ToLeBytes(std::u16string_view units) {
    std::vector<uint8_t> out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out.push_back(static_cast<uint8_t>(u));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
}

std::string Gb2312ToUtf8(std::span<const uint8_t> bytes) {
    return Convert("UTF-8", "GB2312", bytes, "\xEF\xBF\xBD", 1);
}

std::vector<uint8_t> Utf8ToGb2312(std::string_view utf8) {
    // Clean the text first, so that iconv only ever meets whole characters it may lack.
    std::string clean;
    for (size_t at = 0; at < utf8.size();) AppendUtf8(clean, NextCodePoint(utf8, at));
    std::vector<uint8_t> out;
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no text conversion to GB2312");
    char buffer[256];
    char* src = clean.data();
    size_t left = clean.size();
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.insert(out.end(), buffer, dst);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out.push_back('?');
            size_t at = static_cast<size_t>(src - clean.data());
            // clean holds whole characters, so this steps over exactly the refused one, and a
            // single "?" stands for it whatever its byte length.
            NextCodePoint(clean, at);
            // left must shrink before src moves, as the difference needs the old src.
            left -= at - static_cast<size_t>(src - clean.data());
            src = clean.data() + at;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace text
