/*
 * Finds a named field in the text of /proc/self/status and converts its KiB figure to MiB. The two
 * process readers fetch the whole text and leave the parsing to StatusFieldMb, which needs no file
 * and works on the text it is given.
 */
#include "speed/Memory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace speed {

namespace {
constexpr double kKibPerMib = 1024.0;

std::optional<double> OwnStatusField(std::string_view field) {
    std::ifstream in("/proc/self/status");
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return StatusFieldMb(text, field);
}
}  // namespace

std::optional<double> StatusFieldMb(std::string_view status, std::string_view field) {
    size_t at = 0;
    while (at < status.size()) {
        size_t end = status.find('\n', at);
        if (end == std::string_view::npos) end = status.size();
        std::string_view line = status.substr(at, end - at);
        at = end + 1;
        // The colon must follow at once, so that a name which is only the start of a longer field
        // name does not match.
        if (line.size() <= field.size() || line.substr(0, field.size()) != field || line[field.size()] != ':') continue;
        std::string_view rest = line.substr(field.size() + 1);
        // from_chars does not skip blanks itself, so they are removed first; 2048 kB then gives
        // 2.0.
        size_t digits = rest.find_first_not_of(" \t");
        if (digits == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(digits);
        long long kib = 0;
        auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kib);
        if (ec != std::errc() || ptr == rest.data()) return std::nullopt;
        std::string_view unit(ptr, static_cast<size_t>(rest.data() + rest.size() - ptr));
        if (unit.find("kB") == std::string_view::npos) return std::nullopt;
        return static_cast<double>(kib) / kKibPerMib;
    }
    return std::nullopt;
}

std::optional<double> PeakRssMb() {
    return OwnStatusField("VmHWM");
}
std::optional<double> RssMb() {
    return OwnStatusField("VmRSS");
}

}  // namespace speed
