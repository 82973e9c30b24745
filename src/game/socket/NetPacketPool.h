#pragma once
// The process-wide pool of spare packets; every operation holds the pool's one lock.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "game/socket/Packet.h"

class NetPacketPool {
public:
    static constexpr size_t MaxPoolSize = 400;

    // A packet of the type with every other field 0 or none; never fails.
    static std::unique_ptr<Packet> PopPacket(Packet::enPacketType type);
    // Keeps the packet, reset, while fewer than MaxPoolSize are spare; frees it otherwise.
    static void DropPacket(std::unique_ptr<Packet> packet);
    // Empties the pool and fills it with MaxPoolSize new network packets.
    static void CreatePool();

    static size_t SpareCount();

private:
    static std::mutex& Lock();
    static std::deque<std::unique_ptr<Packet>>& enablePacket();
};
