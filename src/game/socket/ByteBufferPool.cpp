/*
 * Lends out buffers from the front of a shared deque and takes them back at the end. An empty
 * deque is no error, as PopPacket then creates a buffer, so the pool also works before CreatePool
 * and fills up through DropPacket.
 */
#include "game/socket/ByteBufferPool.h"

std::mutex& ByteBufferPool::Lock() {
    static auto* lock = new std::mutex();
    return *lock;
}

std::deque<std::unique_ptr<ByteBuffer>>& ByteBufferPool::enablePacket() {
    // Never destroyed: connection threads may still return buffers while the process exits.
    static auto* spare = new std::deque<std::unique_ptr<ByteBuffer>>();
    return *spare;
}

void ByteBufferPool::CreatePool() {
    std::lock_guard lock(Lock());
    auto& spare = enablePacket();
    spare.clear();
    for (size_t i = 0; i < MaxPoolSize; ++i) spare.push_back(std::make_unique<ByteBuffer>());
}

// Locks only for the removal; copying data into the buffer happens afterwards, when the caller
// alone owns it.
std::unique_ptr<ByteBuffer> ByteBufferPool::TakeSpare() {
    std::lock_guard lock(Lock());
    auto& spare = enablePacket();
    if (spare.empty()) return nullptr;
    auto buffer = std::move(spare.front());
    spare.pop_front();
    return buffer;
}

std::unique_ptr<ByteBuffer> ByteBufferPool::PopPacket() {
    auto buffer = TakeSpare();
    if (!buffer) return std::make_unique<ByteBuffer>();
    buffer->Initialize();
    return buffer;
}

std::unique_ptr<ByteBuffer> ByteBufferPool::PopPacket(std::span<const uint8_t> data, int len) {
    auto buffer = TakeSpare();
    if (!buffer) return std::make_unique<ByteBuffer>(data, len);
    // Appending starts at 0 because spare buffers are either new or were initialised by
    // DropPacket.
    buffer->PushByteArray(data, 0, len);
    return buffer;
}

std::unique_ptr<ByteBuffer> ByteBufferPool::PopPacket(std::span<const uint8_t> data) {
    auto buffer = TakeSpare();
    if (!buffer) return std::make_unique<ByteBuffer>(data);
    buffer->Initialize();
    buffer->PushByteArray(data);
    return buffer;
}

void ByteBufferPool::DropPacket(std::unique_ptr<ByteBuffer> packet) {
    if (!packet) return;
    std::lock_guard lock(Lock());
    auto& spare = enablePacket();
    if (spare.size() >= MaxPoolSize) return;
    // Must come before the buffer joins the deque, since the overload with a length relies on it.
    packet->Initialize();
    spare.push_back(std::move(packet));
}

size_t ByteBufferPool::SpareCount() {
    std::lock_guard lock(Lock());
    return enablePacket().size();
}
