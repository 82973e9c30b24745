#pragma once
// How one HTTP request is to be made.
#include <chrono>
#include <string>
#include <vector>

namespace engine::net {

struct HttpRequest {
    std::string url;
    bool head = false;                 // HEAD instead of GET
    std::vector<std::string> headers;  // "Name: value"
    // The answer's headers must be in within this time (0: no limit); the body may take as long as it takes.
    std::chrono::milliseconds answerTimeout{0};
    // Once answered, a gap this long with no byte of the body ends the transfer as failed (0: no limit).
    std::chrono::milliseconds readTimeout{0};
    bool keepAlive = true;  // false sends "Connection: close" and never reuses the connection
    bool followRedirects = false;
};

}  // namespace engine::net
