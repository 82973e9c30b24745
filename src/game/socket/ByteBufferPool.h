#pragma once
// The process-wide pool of byte buffers; every operation holds the pool's one lock.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>

#include "game/socket/ByteBuffer.h"

class ByteBufferPool {
public:
    static constexpr size_t MaxPoolSize = 400;

    // Empties the pool, then fills it with MaxPoolSize new buffers.
    static void CreatePool();
    // A spare buffer, initialised, or a new one.
    static std::unique_ptr<ByteBuffer> PopPacket();
    // A spare buffer with the first len bytes of data appended, or a new one over them. A failure
    // to append reaches the caller, and the buffer taken for it is freed.
    static std::unique_ptr<ByteBuffer> PopPacket(std::span<const uint8_t> data, int len);
    static std::unique_ptr<ByteBuffer> PopPacket(std::span<const uint8_t> data);
    // Keeps the buffer, initialised, while fewer than MaxPoolSize are spare; frees it otherwise.
    static void DropPacket(std::unique_ptr<ByteBuffer> packet);

    static size_t SpareCount();

private:
    static std::unique_ptr<ByteBuffer> TakeSpare();

    static std::mutex& Lock();
    static std::deque<std::unique_ptr<ByteBuffer>>& enablePacket();
};

// A buffer borrowed from the pool for one scope, given back on every exit.
class PooledByteBuffer {
public:
    PooledByteBuffer() : buffer(ByteBufferPool::PopPacket()) {}
    explicit PooledByteBuffer(std::span<const uint8_t> data) : buffer(ByteBufferPool::PopPacket(data)) {}
    ~PooledByteBuffer() { ByteBufferPool::DropPacket(std::move(buffer)); }
    PooledByteBuffer(const PooledByteBuffer&) = delete;
    PooledByteBuffer& operator=(const PooledByteBuffer&) = delete;

    ByteBuffer& operator*() { return *buffer; }
    ByteBuffer* operator->() { return buffer.get(); }

private:
    std::unique_ptr<ByteBuffer> buffer;
};
