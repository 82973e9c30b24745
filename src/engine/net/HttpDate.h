#pragma once
// The date format of HTTP headers ("Sun, 06 Nov 1994 08:49:37 GMT"), for any year from 1 to 9999.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

class HttpDate {
public:
    static std::string Format(int64_t secondsSince1970);
    static std::optional<int64_t> Parse(std::string_view text);
};

}  // namespace engine::net
