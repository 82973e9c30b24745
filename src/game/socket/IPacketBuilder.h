#pragma once
// The connection's translator between packets and the byte stream, so that another framing can
// take the place of the protocol's.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/socket/Packet.h"

// What FromBytes found at the front of the bytes.
struct FrameResult {
    enum Kind { Framed, NotEnough, Bad };
    Kind kind = NotEnough;
    // The packet of the first frame; its Size tells how many bytes the frame used.
    std::unique_ptr<Packet> packet;
    // Why a frame is bad.
    std::string error;
};

class IPacketBuilder {
public:
    virtual ~IPacketBuilder() = default;
    // Back to the state at construction: each connection starts a fresh cipher.
    virtual void Reset() = 0;
    // Looks at the first `len` bytes; `encrypted` says they come from the wire.
    virtual FrameResult FromBytes(std::span<const uint8_t> data, int len, bool encrypted) = 0;
    // The frame of the packet; throws when it cannot be framed.
    virtual std::vector<uint8_t> ToBytes(const Packet& packet) = 0;
    // Deciphers one received frame; empty when its check byte does not match.
    virtual std::span<const uint8_t> Decrypt(std::span<const uint8_t> bytes) = 0;
    virtual std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes) = 0;
};
