/*
 * Does the file and text work of JsonExtension that needs no template. A failure to open, read or
 * write becomes a warning and an empty or false result, so the templates in the header only test
 * what they get back. The byte-order mark is added on writing and taken off only for parsing, so
 * ReadText returns it along with the text.
 */
#include "game/content/updater/JsonExtension.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "game/content/updater/FileHelper.h"

namespace game::bundlekit {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

std::optional<std::string> JsonExtension::ReadText(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        engine::Log::Warning(fmt::format("Could not find file \"{}\"", fileName));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        engine::Log::Warning(fmt::format("Could not read file \"{}\"", fileName));
        return std::nullopt;
    }
    // An empty file gives an empty string and not none; ReadFormFile tells the two apart.
    return text.str();
}

bool JsonExtension::WriteTextWithMark(const std::string& fileName, const std::string& text) {
    std::string bytes(kByteOrderMark);
    bytes += text;
    try {
        FileHelper::WriteBytesToFile(fileName, reinterpret_cast<const uint8_t*>(bytes.data()),
                                     static_cast<int64_t>(bytes.size()));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
        return false;
    }
}

std::string JsonExtension::WithoutMark(const std::string& text) {
    // compare stops at the end of a shorter text, so an empty or two-byte text is returned as it
    // is.
    if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) return text.substr(kByteOrderMark.size());
    return text;
}

}  // namespace game::bundlekit
