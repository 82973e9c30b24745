#pragma once
// A fixed-capacity byte store with a length, a separate read-and-write position and a byte order,
// in which the protocol assembles and takes apart its byte sequences.
//
// Push appends at the length and leaves the position alone; Put writes and Pop reads at the
// position. Nothing ties the position to the length. Every access stays inside the store: a write
// past its end throws std::out_of_range, reads of numbers past the length give 0.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

enum ByteOrder : int32_t { ByteOrder_BIG_ENDIAN = 0, ByteOrder_LITTLE_ENDIAN = 1 };

class ByteBuffer {
public:
    static constexpr int MAX_LENGTH = 16384;

    ByteBuffer();
    explicit ByteBuffer(std::span<const uint8_t> bytes);
    ByteBuffer(std::span<const uint8_t> bytes, int length);
    ByteBuffer(ByteBuffer&&) noexcept = default;
    ByteBuffer& operator=(ByteBuffer&&) noexcept = default;

    // Length and position back to 0; the stored bytes and the order stay.
    void Initialize();

    int Length() const { return CURRENT_LENGTH; }
    int Position() const { return CURRENT_POSITION; }
    void SetPosition(int position) { CURRENT_POSITION = position; }
    ByteOrder Order() const { return byteOrder; }
    void SetOrder(ByteOrder order) { byteOrder = order; }
    // Length minus position; negative when the position lies beyond the length.
    int RemainLength() const { return CURRENT_LENGTH - CURRENT_POSITION; }
    // The first Length() bytes of the store, without a copy.
    std::span<const uint8_t> Stored() const { return {TEMP_BYTE_ARRAY.get(), static_cast<size_t>(CURRENT_LENGTH)}; }

    // A copy of the first Length() bytes, whatever the position.
    std::vector<uint8_t> ToByteArray();
    // A copy of dateSize bytes from start, bounded by the store rather than the length.
    std::vector<uint8_t> ToByteArray(int start, int dateSize);

    void PushByte(uint8_t by);
    // Pushed numbers are big-endian whatever the order.
    void PushUInt16(uint16_t Num);
    void PushInt(uint32_t Num);
    // The low 32 bits only.
    void PushLong(int64_t Num);
    // Copies nothing unless the whole array fits (std::invalid_argument).
    void PushByteArray(std::span<const uint8_t> ByteArray);
    // Fails with "PushByteArray Exception" when srcOffset + byteCount passes the array; otherwise
    // copies byte by byte up to the first that does not fit.
    void PushByteArray(std::span<const uint8_t> ByteArray, int srcOffset, int byteCount);

    // The length grows by one when the position passes it.
    void PutByte(uint8_t by);
    // Put numbers raise the length to the position and follow the order; with an order that is neither, they
    // write nothing.
    void PutUInt16(uint16_t Num);
    void PutInt(uint32_t Num);
    void PutLong(int64_t Num);
    void PutByteArray(std::span<const uint8_t> ByteArray);
    void PutByteArray(std::span<const uint8_t> ByteArray, int srcOffset, int byteCount);
    void PutIntArray(std::span<const uint32_t> Array);
    // The byte at index; position and length stay.
    void Put(int64_t index, uint8_t value);

    // The byte at the position, read from the store even past the length.
    uint8_t PopByte();
    // 0 with no move when too few bytes lie between position and length.
    uint16_t PopUInt16();
    uint32_t PopUInt();
    int64_t PopLong();
    // An empty array with no move when fewer than Length bytes remain.
    std::vector<uint8_t> PopByteArray(int Length);
    // Everything from the position to the length; the position then stands at the length.
    std::vector<uint8_t> PopByteArray();
    uint8_t Get(int64_t index) const;

    // The array that the last ToByteArray returned.
    const std::vector<uint8_t>& ReturnArray() const { return RETURN_ARRAY; }

private:
    void CheckIndex(int64_t index) const;
    void RaiseLength();
    bool ReadNumber(int width, uint64_t& value);
    bool WriteNumber(int width, uint64_t value);

    ByteOrder byteOrder = ByteOrder_LITTLE_ENDIAN;
    std::unique_ptr<uint8_t[]> TEMP_BYTE_ARRAY;
    int CURRENT_LENGTH = 0;
    int CURRENT_POSITION = 0;
    std::vector<uint8_t> RETURN_ARRAY;
};
