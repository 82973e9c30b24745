/*
 * Puts a packet back to its initial state and gives texts for a packet and for its two enums. The
 * name functions return string literals, which the caller must not free.
 */
#include "game/socket/Packet.h"

#include <fmt/format.h>

// Assigning a fresh Packet covers fields added later too. Data gives up its storage rather than
// keeping it for reuse.
void Packet::Reset() {
    *this = Packet();
}

std::string Packet::ToString() const {
    return fmt::format("Packet |main:{}|sub:{}|size:{} |Total size:{}", MainCmd, SubCmd, Size,
                       static_cast<uint32_t>(Size + HeadSize));
}

const char* PacketTypeName(Packet::enPacketType type) {
    switch (type) {
        case Packet::None:
            return "None";
        case Packet::Internal:
            return "Internal";
        case Packet::System:
            return "System";
        case Packet::Network:
            return "Network";
    }
    return "Unknown";
}

const char* InternalMsgName(Packet::enInternalMsgType type) {
    switch (type) {
        case Packet::Failed:
            return "Failed";
        case Packet::Timeout:
            return "Timeout";
        case Packet::Connected:
            return "Connected";
        case Packet::Disconnected:
            return "Disconnected";
    }
    return "Unknown";
}
