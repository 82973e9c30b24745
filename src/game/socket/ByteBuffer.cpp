/*
 * Implements appending, positioned writing and positioned reading over one heap array of
 * MAX_LENGTH bytes. Push functions advance the length, Put functions advance the position and may
 * raise the length, and Pop functions advance only the position. WriteNumber and ReadNumber hold
 * the byte-order logic for all positioned numbers. The length stays between 0 and MAX_LENGTH,
 * whereas SetPosition accepts any value, so positioned access checks the position itself.
 */
#include "game/socket/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void OutOfStore() {
    throw std::out_of_range("index outside the byte buffer's store");
}

}  // namespace

// The trailing parentheses zero the array, so bytes never written read as 0.
ByteBuffer::ByteBuffer() : TEMP_BYTE_ARRAY(new uint8_t[MAX_LENGTH]()) {}

ByteBuffer::ByteBuffer(std::span<const uint8_t> bytes) : ByteBuffer() {
    PushByteArray(bytes);
}

ByteBuffer::ByteBuffer(std::span<const uint8_t> bytes, int length) : ByteBuffer() {
    PushByteArray(bytes, 0, length);
}

void ByteBuffer::Initialize() {
    CURRENT_LENGTH = 0;
    CURRENT_POSITION = 0;
}

std::vector<uint8_t> ByteBuffer::ToByteArray() {
    RETURN_ARRAY.assign(TEMP_BYTE_ARRAY.get(), TEMP_BYTE_ARRAY.get() + CURRENT_LENGTH);
    return RETURN_ARRAY;
}

std::vector<uint8_t> ByteBuffer::ToByteArray(int start, int dateSize) {
    // The sum is made in 64 bits, because a start near the int maximum would overflow and could
    // slip past the limit.
    if (start < 0 || dateSize < 0 || int64_t{start} + dateSize > MAX_LENGTH)
        throw std::invalid_argument("range outside the byte buffer's store");
    RETURN_ARRAY.assign(TEMP_BYTE_ARRAY.get() + start, TEMP_BYTE_ARRAY.get() + start + dateSize);
    return RETURN_ARRAY;
}

void ByteBuffer::CheckIndex(int64_t index) const {
    if (index < 0 || index >= MAX_LENGTH) OutOfStore();
}

void ByteBuffer::PushByte(uint8_t by) {
    CheckIndex(CURRENT_LENGTH);
    TEMP_BYTE_ARRAY[CURRENT_LENGTH++] = by;
}

void ByteBuffer::PushUInt16(uint16_t Num) {
    // Checks the last byte before writing the first, so a number is never half stored: at length
    // 16383 the index 16384 fails and nothing changes.
    CheckIndex(int64_t{CURRENT_LENGTH} + 1);
    PushByte(static_cast<uint8_t>(Num >> 8));
    PushByte(static_cast<uint8_t>(Num));
}

void ByteBuffer::PushInt(uint32_t Num) {
    CheckIndex(int64_t{CURRENT_LENGTH} + 3);
    // Highest byte first: 0x01020304 is stored as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) PushByte(static_cast<uint8_t>(Num >> shift));
}

void ByteBuffer::PushLong(int64_t Num) {
    PushInt(static_cast<uint32_t>(Num));
}

void ByteBuffer::PushByteArray(std::span<const uint8_t> ByteArray) {
    if (ByteArray.size() > static_cast<size_t>(MAX_LENGTH - CURRENT_LENGTH))
        throw std::invalid_argument("the array does not fit the byte buffer");
    std::copy(ByteArray.begin(), ByteArray.end(), TEMP_BYTE_ARRAY.get() + CURRENT_LENGTH);
    CURRENT_LENGTH += static_cast<int>(ByteArray.size());
}

void ByteBuffer::PushByteArray(std::span<const uint8_t> ByteArray, int srcOffset, int byteCount) {
    // Comes before the test for an empty count, so offset 5 with count 0 on a 3-byte array still
    // throws.
    if (int64_t{srcOffset} + byteCount > static_cast<int64_t>(ByteArray.size()))
        throw std::invalid_argument("PushByteArray Exception");
    if (byteCount <= 0) return;
    // A negative offset can pass the sum check: -1 with count 2 gives 1. It has to be caught
    // before the pointer arithmetic.
    if (srcOffset < 0) OutOfStore();
    // Byte by byte in effect: what fits is written before the failure.
    int fits = std::min(byteCount, MAX_LENGTH - CURRENT_LENGTH);
    std::memcpy(TEMP_BYTE_ARRAY.get() + CURRENT_LENGTH, ByteArray.data() + srcOffset, fits);
    CURRENT_LENGTH += fits;
    if (fits < byteCount) OutOfStore();
}

void ByteBuffer::RaiseLength() {
    if (CURRENT_POSITION > CURRENT_LENGTH) CURRENT_LENGTH = CURRENT_POSITION;
}

void ByteBuffer::PutByte(uint8_t by) {
    CheckIndex(CURRENT_POSITION);
    TEMP_BYTE_ARRAY[CURRENT_POSITION++] = by;
    // One byte more, not up to the position: a byte put past the length counts once.
    if (CURRENT_POSITION > CURRENT_LENGTH) ++CURRENT_LENGTH;
}

bool ByteBuffer::WriteNumber(int width, uint64_t value) {
    if (byteOrder != ByteOrder_BIG_ENDIAN && byteOrder != ByteOrder_LITTLE_ENDIAN) return false;
    // Both ends are needed: at position -1 a width of 4 ends at index 2, which is valid by itself.
    CheckIndex(CURRENT_POSITION);
    CheckIndex(int64_t{CURRENT_POSITION} + width - 1);
    for (int i = 0; i < width; ++i) {
        // For 0x0102 with width 2, little-endian shifts by 0 then 8 and stores 02 01; big-endian
        // shifts by 8 then 0 and stores 01 02.
        int shift = byteOrder == ByteOrder_LITTLE_ENDIAN ? 8 * i : 8 * (width - 1 - i);
        TEMP_BYTE_ARRAY[CURRENT_POSITION + i] = static_cast<uint8_t>(value >> shift);
    }
    CURRENT_POSITION += width;
    // Raises the length all the way: a 4-byte number put at position 10 with length 4 gives length
    // 14, and the skipped bytes count with whatever the store held.
    RaiseLength();
    return true;
}

void ByteBuffer::PutUInt16(uint16_t Num) {
    WriteNumber(2, Num);
}

void ByteBuffer::PutInt(uint32_t Num) {
    WriteNumber(4, Num);
}

void ByteBuffer::PutLong(int64_t Num) {
    WriteNumber(4, static_cast<uint32_t>(Num));
}

void ByteBuffer::PutByteArray(std::span<const uint8_t> ByteArray) {
    // Goes through PutByte, so bytes written before the store runs out remain, and the length
    // grows by PutByte's rule.
    for (uint8_t b : ByteArray) PutByte(b);
}

void ByteBuffer::PutByteArray(std::span<const uint8_t> ByteArray, int srcOffset, int byteCount) {
    if (int64_t{srcOffset} + byteCount > static_cast<int64_t>(ByteArray.size()))
        throw std::invalid_argument("PushByteArray Exception");
    if (byteCount <= 0) return;
    if (srcOffset < 0) OutOfStore();
    for (int i = 0; i < byteCount; ++i) PutByte(ByteArray[srcOffset + i]);
}

void ByteBuffer::PutIntArray(std::span<const uint32_t> Array) {
    for (uint32_t n : Array) PutInt(n);
}

void ByteBuffer::Put(int64_t index, uint8_t value) {
    // Indexes above the 32-bit maximum get their own exception type; other bad indexes fail in
    // CheckIndex.
    if (index > std::numeric_limits<int32_t>::max()) throw std::overflow_error("byte buffer index too large");
    CheckIndex(index);
    TEMP_BYTE_ARRAY[index] = value;
}

uint8_t ByteBuffer::PopByte() {
    CheckIndex(CURRENT_POSITION);
    return TEMP_BYTE_ARRAY[CURRENT_POSITION++];
}

bool ByteBuffer::ReadNumber(int width, uint64_t& value) {
    // Cleared before any return, which lets the Pop functions ignore the result and still give 0
    // on failure.
    value = 0;
    if (byteOrder != ByteOrder_BIG_ENDIAN && byteOrder != ByteOrder_LITTLE_ENDIAN) return false;
    // The sign needs its own test: with length 2 and position -4 the remainder is 6, which would
    // look like enough.
    if (CURRENT_POSITION < 0 || RemainLength() < width) return false;
    for (int i = 0; i < width; ++i) {
        int shift = byteOrder == ByteOrder_LITTLE_ENDIAN ? 8 * i : 8 * (width - 1 - i);
        value |= uint64_t{TEMP_BYTE_ARRAY[CURRENT_POSITION + i]} << shift;
    }
    CURRENT_POSITION += width;
    return true;
}

uint16_t ByteBuffer::PopUInt16() {
    uint64_t v;
    ReadNumber(2, v);
    return static_cast<uint16_t>(v);
}

uint32_t ByteBuffer::PopUInt() {
    uint64_t v;
    ReadNumber(4, v);
    return static_cast<uint32_t>(v);
}

int64_t ByteBuffer::PopLong() {
    uint64_t v;
    // Takes four bytes, as PutLong writes them, and does not extend the sign: FF FF FF FF gives
    // 4294967295.
    ReadNumber(4, v);
    return static_cast<int64_t>(v);
}

std::vector<uint8_t> ByteBuffer::PopByteArray(int Length) {
    if (Length < 0 || CURRENT_POSITION < 0 || RemainLength() < Length) return {};
    std::vector<uint8_t> out(TEMP_BYTE_ARRAY.get() + CURRENT_POSITION,
                             TEMP_BYTE_ARRAY.get() + CURRENT_POSITION + Length);
    CURRENT_POSITION += Length;
    return out;
}

std::vector<uint8_t> ByteBuffer::PopByteArray() {
    if (CURRENT_POSITION < 0 || RemainLength() <= 0) return {};
    return PopByteArray(RemainLength());
}

uint8_t ByteBuffer::Get(int64_t index) const {
    if (index > std::numeric_limits<int32_t>::max()) throw std::overflow_error("byte buffer index too large");
    CheckIndex(index);
    return TEMP_BYTE_ARRAY[index];
}
