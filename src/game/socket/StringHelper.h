#pragma once
// Small text conversions used beside the byte buffers. Texts are UTF-8, which is also the
// platform's default encoding.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class StringHelper {
public:
    StringHelper() = delete;

    static std::vector<uint8_t> String2DefaultByteArray(std::string_view s);
    static std::string ByteArray2DefaultString(std::span<const uint8_t> buffer);
    static std::vector<uint8_t> String2UnicodeByteArray(std::string_view s);
    static std::vector<uint8_t> String2UTF8ByteArray(std::string_view s);
    static std::string ByteArray2UTF8tring(std::span<const uint8_t> buffer);
    // The number of bytes of the text in GB2312.
    static int GetStringLength(std::string_view str);
    // Only the digits 0 to 9, in their order.
    static std::string CleanNumberString(std::string_view str);
    // The text without its NUL characters.
    static std::string CleanBlankString(std::string_view str);
};
