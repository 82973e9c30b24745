#pragma once
// What a test makes the stand-in web server do with the requests of one path, before or instead of its answer.
#include <chrono>
#include <optional>
#include <string>

namespace standin {

struct ServerFault {
    enum class Cut {
        None,
        BeforeReply,  // the connection closes before anything is sent; the request changes nothing
        MidBody,      // the headers and half of the body are sent, then the connection closes
    };
    static constexpr std::chrono::milliseconds kStallForever = std::chrono::milliseconds::max();

    // Waits this long before going on; kStallForever waits until ClearFaults or Stop.
    std::chrono::milliseconds stall{0};
    // Answers with this HTTP status and body in place of the real answer, which is then not worked out
    // (the server's state stays as it was). Either may be given alone: the other is 200 or the empty text.
    std::optional<int> status{};
    std::optional<std::string> body{};
    // A MidBody cut without a body of its own cuts the real answer, after the server has acted on it.
    Cut cut = Cut::None;
    // How many of the next requests to the path it applies to; 0: every one until ClearFaults.
    int times = 1;
};

}  // namespace standin
