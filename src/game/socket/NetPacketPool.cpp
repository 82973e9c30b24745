/*
 * Recycles packets through one shared queue: DropPacket resets a packet and appends it, PopPacket
 * takes the oldest or allocates when the queue is empty, and CreatePool can fill it beforehand but
 * need not run first.
 */
#include "game/socket/NetPacketPool.h"

std::mutex& NetPacketPool::Lock() {
    static auto* lock = new std::mutex();
    return *lock;
}

std::deque<std::unique_ptr<Packet>>& NetPacketPool::enablePacket() {
    // Never destroyed: connection threads may still return packets while the process exits.
    static auto* spare = new std::deque<std::unique_ptr<Packet>>();
    return *spare;
}

std::unique_ptr<Packet> NetPacketPool::PopPacket(Packet::enPacketType type) {
    std::unique_ptr<Packet> packet;
    {
        std::lock_guard lock(Lock());
        auto& spare = enablePacket();
        if (!spare.empty()) {
            packet = std::move(spare.front());
            spare.pop_front();
        }
    }
    if (!packet) packet = std::make_unique<Packet>();
    // Set on both paths, because a spare from CreatePool starts as a network packet whatever is
    // asked for now.
    packet->PacketType = type;
    return packet;
}

void NetPacketPool::DropPacket(std::unique_ptr<Packet> packet) {
    if (!packet) return;
    packet->Reset();
    std::lock_guard lock(Lock());
    auto& spare = enablePacket();
    // With 400 spares already held the packet is not moved, and the parameter's destructor frees
    // it.
    if (spare.size() < MaxPoolSize) spare.push_back(std::move(packet));
}

void NetPacketPool::CreatePool() {
    std::lock_guard lock(Lock());
    auto& spare = enablePacket();
    spare.clear();
    for (size_t i = 0; i < MaxPoolSize; ++i) spare.push_back(std::make_unique<Packet>(Packet::Network));
}

size_t NetPacketPool::SpareCount() {
    std::lock_guard lock(Lock());
    return enablePacket().size();
}
