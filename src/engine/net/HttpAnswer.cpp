/*
 * Finds headers by name and turns two of them into numbers. Both numeric readers go through the
 * case-blind lookup and give none for a missing or unreadable value, so callers need no separate
 * check.
 */
#include "engine/net/HttpAnswer.h"

#include <strings.h>
#include <charconv>

#include "engine/net/HttpDate.h"

namespace engine::net {

std::optional<std::string> HttpAnswer::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return std::nullopt;
}

std::optional<int64_t> HttpAnswer::LastModified() const {
    auto value = Header("Last-Modified");
    if (!value) return std::nullopt;
    return HttpDate::Parse(*value);
}

std::optional<int64_t> HttpAnswer::RangeStart() const {
    auto value = Header("Content-Range");
    if (!value) return std::nullopt;
    std::string_view v = *value;
    constexpr std::string_view unit = "bytes ";
    if (v.substr(0, unit.size()) != unit) return std::nullopt;
    v.remove_prefix(unit.size());
    int64_t start = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), start);
    if (error != std::errc() || end == v.data() || end == v.data() + v.size() || *end != '-') return std::nullopt;
    return start;
}

}  // namespace engine::net
