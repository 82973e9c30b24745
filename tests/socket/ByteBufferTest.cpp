#include <gtest/gtest.h>

#include "game/socket/ByteBuffer.h"
#include "game/socket/ByteBufferPool.h"
#include "game/socket/StringHelper.h"

namespace {
using Bytes = std::vector<uint8_t>;
}

TEST(ByteBuffer, StartsEmptyAndLittleEndian) {
    ByteBuffer b;
    EXPECT_EQ(b.Length(), 0);
    EXPECT_EQ(b.Position(), 0);
    EXPECT_EQ(b.Order(), ByteOrder_LITTLE_ENDIAN);
    EXPECT_TRUE(b.ToByteArray().empty());
}

TEST(ByteBuffer, PushIsBigEndianAtTheLengthAndPutFollowsTheOrderAtThePosition) {
    ByteBuffer pushed;
    pushed.PushUInt16(0x1234);
    EXPECT_EQ(pushed.ToByteArray(), (Bytes{0x12, 0x34}));
    EXPECT_EQ(pushed.PopUInt16(), 0x3412);
    EXPECT_EQ(pushed.Position(), 2);

    ByteBuffer put;
    put.PutUInt16(0x1234);
    EXPECT_EQ(put.ToByteArray(), (Bytes{0x34, 0x12}));
    EXPECT_EQ(put.Position(), 2);
    put.SetPosition(0);
    EXPECT_EQ(put.PopUInt16(), 0x1234);

    ByteBuffer big;
    big.SetOrder(ByteOrder_BIG_ENDIAN);
    big.PutInt(0x01020304);
    EXPECT_EQ(big.ToByteArray(), (Bytes{1, 2, 3, 4}));

    ByteBuffer longs;
    longs.PushLong((int64_t{1} << 32) + 5);
    EXPECT_EQ(longs.ToByteArray(), (Bytes{0, 0, 0, 5}));
    longs.PutLong(-1);
    EXPECT_EQ(longs.Length(), 4);
    EXPECT_EQ(longs.ToByteArray(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    // An order that is neither writes and reads nothing.
    ByteBuffer odd;
    odd.SetOrder(static_cast<ByteOrder>(7));
    odd.PutInt(9);
    EXPECT_EQ(odd.Length(), 0);
    odd.PushByteArray(Bytes{1, 2, 3, 4});
    EXPECT_EQ(odd.PopUInt(), 0u);
    EXPECT_EQ(odd.Position(), 0);
}

TEST(ByteBuffer, ReadsPastTheLengthGiveZeroOrEmptyWithoutMoving) {
    ByteBuffer b(Bytes{4, 3, 2, 1});
    EXPECT_EQ(b.PopLong(), 0x01020304);
    b.SetPosition(1);
    EXPECT_EQ(b.PopUInt(), 0u);
    EXPECT_EQ(b.Position(), 1);
    b.SetPosition(0);
    EXPECT_TRUE(b.PopByteArray(5).empty());
    EXPECT_EQ(b.Position(), 0);
    EXPECT_EQ(b.PopByteArray(), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(b.Position(), 4);
    EXPECT_TRUE(b.PopByteArray().empty());
    // A single byte is read from the store, past the length.
    EXPECT_EQ(b.PopByte(), 0);
    EXPECT_EQ(b.RemainLength(), -1);
}

TEST(ByteBuffer, PutsBeyondTheLengthRaiseIt) {
    ByteBuffer b;
    b.SetPosition(10);
    b.PutByte(7);
    EXPECT_EQ(b.Position(), 11);
    EXPECT_EQ(b.Length(), 1);
    EXPECT_EQ(b.Get(10), 7);
    b.Put(3, 9);
    EXPECT_EQ(b.Get(3), 9);
    EXPECT_EQ(b.Position(), 11);
}

TEST(ByteBuffer, EveryAccessStaysInsideTheStore) {
    ByteBuffer b;
    EXPECT_THROW(b.PushByteArray(Bytes(6), 2, 5), std::invalid_argument);
    EXPECT_EQ(b.Length(), 0);
    try {
        b.PushByteArray(Bytes(6), 2, 5);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PushByteArray Exception");
    }
    EXPECT_THROW(b.PutByteArray(Bytes(2), 1, 2), std::invalid_argument);

    b.PushByteArray(Bytes(ByteBuffer::MAX_LENGTH - 1, 1));
    EXPECT_THROW(b.PushUInt16(1), std::out_of_range);
    b.PushByte(2);
    EXPECT_THROW(b.PushByte(3), std::out_of_range);
    EXPECT_THROW(b.PushByteArray(Bytes{1}), std::invalid_argument);

    ByteBuffer partial;
    partial.PushByteArray(Bytes(ByteBuffer::MAX_LENGTH - 2, 0));
    EXPECT_THROW(partial.PushByteArray(Bytes{7, 8, 9}, 0, 3), std::out_of_range);
    EXPECT_EQ(partial.Length(), ByteBuffer::MAX_LENGTH);  // what fitted stays

    ByteBuffer reads;
    reads.SetPosition(ByteBuffer::MAX_LENGTH);
    EXPECT_THROW(reads.PopByte(), std::out_of_range);
    EXPECT_THROW(reads.PutByte(1), std::out_of_range);
    reads.SetPosition(-1);
    EXPECT_THROW(reads.PopByte(), std::out_of_range);
    EXPECT_EQ(reads.PopUInt16(), 0);
    EXPECT_TRUE(reads.PopByteArray(1).empty());
    EXPECT_THROW(reads.Get(-1), std::out_of_range);
    EXPECT_THROW(reads.Get(int64_t{1} << 31), std::overflow_error);
    EXPECT_THROW(reads.Put(int64_t{1} << 31, 0), std::overflow_error);
    EXPECT_THROW(reads.ToByteArray(ByteBuffer::MAX_LENGTH - 1, 2), std::invalid_argument);
    EXPECT_EQ(reads.ToByteArray(2, 3).size(), 3u);
}

TEST(ByteBufferPool, KeepsAtMostFourHundredAndKeepsTheOrder) {
    auto b = ByteBufferPool::PopPacket();
    b->SetOrder(ByteOrder_BIG_ENDIAN);
    b->PushByte(1);
    ByteBufferPool::DropPacket(std::move(b));
    auto again = ByteBufferPool::PopPacket();
    EXPECT_EQ(again->Order(), ByteOrder_BIG_ENDIAN);
    EXPECT_EQ(again->Length(), 0);

    ByteBufferPool::CreatePool();
    EXPECT_EQ(ByteBufferPool::SpareCount(), 400u);
    ByteBufferPool::DropPacket(std::make_unique<ByteBuffer>());
    EXPECT_EQ(ByteBufferPool::SpareCount(), 400u);

    auto filled = ByteBufferPool::PopPacket(Bytes{1, 2, 3}, 2);
    EXPECT_EQ(filled->ToByteArray(), (Bytes{1, 2}));
    EXPECT_EQ(ByteBufferPool::SpareCount(), 399u);
    // A failure while filling loses the buffer that was taken for it.
    EXPECT_THROW(ByteBufferPool::PopPacket(Bytes{1}, 5), std::invalid_argument);
    EXPECT_EQ(ByteBufferPool::SpareCount(), 398u);
}

TEST(StringHelper, Conversions) {
    EXPECT_EQ(StringHelper::CleanNumberString("a1-2 3"), "123");
    EXPECT_EQ(StringHelper::CleanBlankString(std::string("a \0b", 4)), "a b");
    EXPECT_EQ(StringHelper::GetStringLength("中文字ab"), 8);
    EXPECT_EQ(StringHelper::String2UnicodeByteArray("A中"), (Bytes{0x41, 0, 0x2D, 0x4E}));
    EXPECT_EQ(StringHelper::String2UTF8ByteArray("é"), (Bytes{0xC3, 0xA9}));
    EXPECT_EQ(StringHelper::ByteArray2UTF8tring(Bytes{0x61, 0xFF}), "a\xEF\xBF\xBD");
    EXPECT_EQ(StringHelper::ByteArray2DefaultString(StringHelper::String2DefaultByteArray("文")), "文");
}
