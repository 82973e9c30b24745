/*
 * Turns UTF-8 text with colour tags into two parallel lists, characters and their colours. Parse
 * decodes the whole input first, then walks it once with a stack of colours whose top is given to
 * each character it keeps. The text inside a tag is encoded back to UTF-8 so that it can be
 * compared with plain strings and read by ParseColor.
 */
#include "engine/widgets/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 0xE7 >> 4 is 14, so three bytes. 0 marks
        // a byte that can't start a character, such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's own value bits; each following byte adds six. E7 BA A2 starts with
        // 7, then takes in 0x3A and 0x22 to make U+7EA2.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only its first byte is skipped, so a good character inside it is
        // still read: C3 41 gives U+FFFD and then A.
        i += ok ? len : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool RichText::ParseColor(std::string_view t, Color* out) {
    // The size test keeps a lone quote from matching itself as both ends.
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        t = t.substr(1, t.size() - 2);
    if (!t.empty() && t[0] == '#') {
        std::string_view hex = t.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Digits are checked before the conversion, so a bad value returns false with *out
        // unchanged.
        if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return false;
        *out = Color::FromHex(t);
        return true;
    }
    struct Named {
        const char* name;
        const char* hex;
    };
    static const Named kNames[] = {
        {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},    {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"},   {"green", "#008000"},
        {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
        {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
    };
    std::string lower(t);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : kNames)
        if (lower == n.name) {
            *out = Color::FromHex(n.hex);
            return true;
        }
    return false;
}

RichText RichText::Parse(std::string_view utf8, Color base, bool tags) {
    RichText r;
    std::u32string all = DecodeUtf8(utf8);
    r.chars.reserve(all.size());
    r.colors.reserve(all.size());
    // The base colour is never popped, so back() is valid even after more closing tags than
    // opening ones.
    std::vector<Color> stack{base};
    for (size_t i = 0; i < all.size(); ++i) {
        char32_t c = all[i];
        if (tags && c == '<') {
            size_t close = all.find('>', i + 1);
            if (close != std::u32string::npos) {
                std::string tag = EncodeUtf8(all.substr(i + 1, close - i - 1));
                std::string lower = tag;
                for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                Color parsed;
                bool handled = false;
                // An unknown colour leaves the tag unhandled, and it then shows as text.
                if (lower.rfind("color=", 0) == 0 && ParseColor(std::string_view(tag).substr(6), &parsed)) {
                    // Coloured parts fade along with the rest: a tag alpha of 0.5 on a base alpha
                    // of 0.5 gives 0.25.
                    parsed.a *= base.a;
                    stack.push_back(parsed);
                    handled = true;
                } else if (lower == "/color") {
                    if (stack.size() > 1) stack.pop_back();
                    handled = true;
                } else if (lower == "b" || lower == "/b" || lower == "i" || lower == "/i" || lower == "/size" ||
                           lower.rfind("size=", 0) == 0) {
                    handled = true;
                }
                if (handled) {
                    // Goes to the '>', which the loop's own ++i then steps over.
                    i = close;
                    continue;
                }
            }
        }
        r.chars.push_back(c);
        r.colors.push_back(stack.back());
    }
    return r;
}

}  // namespace engine
