#pragma once
// Conversions between UTF-8 and the GB2312 and UTF-16 (little-endian) text encodings.
#include <string>
#include <string_view>

namespace engine {

class TextEncoding {
public:
    // Characters that the target cannot hold, or bytes that are not valid input, become "?".
    static std::string Utf8ToGb2312(std::string_view utf8);
    static std::string Gb2312ToUtf8(std::string_view gb);
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);
};

}  // namespace engine
