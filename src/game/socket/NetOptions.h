#pragma once
// The connection's fixed settings.
#include <array>
#include <cstdint>
#include <string_view>

class NetOptions {
public:
    NetOptions() = delete;

    static constexpr int32_t SOCKET_TCP_BUFFER = 32768;
    // The receive buffer, and the socket's receive buffer option.
    static constexpr int32_t SOCKET_MAX_RECV_SIZE = 12288;
    static constexpr int32_t SOCKET_MAX_SEND_SIZE = 12288;
    static constexpr bool EncryptEnable = false;
    // Milliseconds; CheckAlive allows five times this since the last received data.
    static constexpr int32_t Timeout = 6000;
    // A host that contains one of these anywhere is looked up by name.
    static constexpr std::array<std::string_view, 7> DomainSuffixList = {".com", ".net", ".org", ".cn",
                                                                         ".cx",  ".cc",  ".co"};
};
