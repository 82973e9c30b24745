#include "game/socket/StringHelper.h"

#include "game/socket/TextEncoding.h"

namespace {

// Bytes as UTF-8 text, with malformed sequences replaced.
std::string DecodeUtf8(std::span<const uint8_t> buffer) {
    std::string raw(buffer.begin(), buffer.end());
    return text::Utf16LeToUtf8(text::Utf16ToLeBytes(text::Utf8ToUtf16(raw)), false);
}

}  // namespace

std::vector<uint8_t> StringHelper::String2DefaultByteArray(std::string_view s) {
    return String2UTF8ByteArray(s);
}

std::string StringHelper::ByteArray2DefaultString(std::span<const uint8_t> buffer) {
    return DecodeUtf8(buffer);
}

std::vector<uint8_t> StringHelper::String2UnicodeByteArray(std::string_view s) {
    return text::Utf16ToLeBytes(text::Utf8ToUtf16(s));
}

std::vector<uint8_t> StringHelper::String2UTF8ByteArray(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

std::string StringHelper::ByteArray2UTF8tring(std::span<const uint8_t> buffer) {
    return DecodeUtf8(buffer);
}

int StringHelper::GetStringLength(std::string_view str) {
    return static_cast<int>(text::Utf8ToGb2312(str).size());
}

std::string StringHelper::CleanNumberString(std::string_view str) {
    std::string out;
    for (char c : str)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

std::string StringHelper::CleanBlankString(std::string_view str) {
    std::string out;
    for (char c : str)
        if (c != '\0') out.push_back(c);
    return out;
}
