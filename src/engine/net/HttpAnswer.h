#pragma once
// What a server answered to a request, once its headers are in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpAnswer {
    int status = 0;
    int64_t contentLength = -1;  // -1 when the answer announces none
    std::vector<std::pair<std::string, std::string>> headers;

    // The value of the first header of that name (any capitals), or none.
    std::optional<std::string> Header(std::string_view name) const;
    // Last-Modified as seconds since 1970, or none when absent or unreadable.
    std::optional<int64_t> LastModified() const;
    // The first byte offset of a Content-Range header ("bytes 100-199/200" gives 100), or none.
    std::optional<int64_t> RangeStart() const;
};

}  // namespace engine::net
