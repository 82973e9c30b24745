#pragma once
// The one object that the socket protocol moves: a frame of the protocol (a network packet) or a
// connection event handed from the connection's worker threads to the thread that drains it.
#include <cstdint>
#include <string>
#include <vector>

class Packet {
public:
    enum enPacketType : int32_t { None = 0, Internal = 1, System = 2, Network = 3 };
    // Carried in MainCmd of an internal packet.
    enum enInternalMsgType : int32_t { Failed = 0, Timeout = 1, Connected = 2, Disconnected = 3 };

    Packet() = default;
    explicit Packet(enPacketType type) : PacketType(type) {}

    // Every field, the type included, back to 0 or none.
    void Reset();
    // The length of Data.
    uint32_t DataSize() const { return static_cast<uint32_t>(Data.size()); }
    // "Packet |main:1|sub:2|size:12 |Total size:20".
    std::string ToString() const;

    uint32_t MainCmd = 0;
    uint32_t SubCmd = 0;
    // A received frame's whole length, header included.
    uint32_t Size = 0;
    // Received: the header's check byte. To send: the check byte when the cipher is off.
    int32_t CheckCode = 0;
    uint32_t Version = 0;
    uint32_t HeadSize = 0;
    // The payload after the 8-byte header; empty when there is none.
    std::vector<uint8_t> Data;
    enPacketType PacketType = None;
};

const char* PacketTypeName(Packet::enPacketType type);
const char* InternalMsgName(Packet::enInternalMsgType type);
