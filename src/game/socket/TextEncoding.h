#pragma once
// Conversions between the program's UTF-8 texts and the protocol's UTF-16LE and GB2312 bytes.
// Malformed input never fails: what cannot be decoded becomes U+FFFD.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The UTF-16 code units of a UTF-8 text.
std::u16string Utf8ToUtf16(std::string_view utf8);
// UTF-16LE bytes; with stopAtNul, the text ends before the first NUL code unit. An odd last byte
// decodes as U+FFFD.
std::string Utf16LeToUtf8(std::span<const uint8_t> bytes, bool stopAtNul);
// The UTF-16LE bytes of code units.
std::vector<uint8_t> Utf16ToLeBytes(std::u16string_view units);

std::string Gb2312ToUtf8(std::span<const uint8_t> bytes);
// The GB2312 bytes of a text; a character that GB2312 lacks becomes "?".
std::vector<uint8_t> Utf8ToGb2312(std::string_view utf8);

}  // namespace text
