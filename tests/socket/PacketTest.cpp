#include <gtest/gtest.h>

#include "PeerCipher.h"
#include "game/socket/NetPacketPool.h"
#include "game/socket/PacketBuilder.h"

namespace {
using Bytes = std::vector<uint8_t>;

Packet Outgoing(uint32_t mainCmd, uint32_t subCmd, int32_t check, Bytes data = {}) {
    Packet p(Packet::Network);
    p.MainCmd = mainCmd;
    p.SubCmd = subCmd;
    p.CheckCode = check;
    p.Data = std::move(data);
    return p;
}

uint8_t PlainSum(const Bytes& frame) {
    uint8_t sum = 0;
    for (size_t i = 4; i < frame.size(); ++i) sum = static_cast<uint8_t>(sum + frame[i]);
    return sum;
}
}  // namespace

TEST(NetPacketPool, HandsOutResetPacketsAndKeepsAtMostFourHundred) {
    auto fresh = NetPacketPool::PopPacket(Packet::Internal);
    EXPECT_EQ(fresh->PacketType, Packet::Internal);
    EXPECT_EQ(fresh->MainCmd, 0u);
    EXPECT_TRUE(fresh->Data.empty());

    fresh->MainCmd = 3;
    fresh->Data = {1, 2};
    NetPacketPool::DropPacket(std::move(fresh));
    auto reused = NetPacketPool::PopPacket(Packet::Network);
    EXPECT_EQ(reused->MainCmd, 0u);
    EXPECT_TRUE(reused->Data.empty());
    EXPECT_EQ(reused->PacketType, Packet::Network);

    for (int i = 0; i < 10; ++i) NetPacketPool::DropPacket(std::make_unique<Packet>());
    NetPacketPool::CreatePool();
    EXPECT_EQ(NetPacketPool::SpareCount(), 400u);
    NetPacketPool::DropPacket(std::move(reused));
    EXPECT_EQ(NetPacketPool::SpareCount(), 400u);
}

TEST(Packet, SizesAndText) {
    PacketBuilder builder(false);
    auto frame = builder.FromBytes(Bytes{0x77, 0, 12, 0, 1, 0, 2, 0, 9, 9, 9, 9}, 12, true);
    ASSERT_EQ(frame.kind, FrameResult::Framed);
    EXPECT_EQ(frame.packet->Size, 12u);
    EXPECT_EQ(frame.packet->HeadSize, 8u);
    EXPECT_EQ(frame.packet->DataSize(), 4u);
    EXPECT_EQ(frame.packet->ToString(), "Packet |main:1|sub:2|size:12 |Total size:20");
    Packet none(Packet::Network);
    EXPECT_EQ(none.DataSize(), 0u);
}

TEST(PacketBuilder, FramesPlainPackets) {
    PacketBuilder builder(false);
    EXPECT_EQ(builder.ToBytes(Outgoing(1, 2, 0)), (Bytes{0x77, 0, 8, 0, 1, 0, 2, 0}));
    EXPECT_EQ(builder.ToBytes(Outgoing(1, 2, 0, {5, 6, 7})), (Bytes{0x77, 0, 11, 0, 1, 0, 2, 0, 5, 6, 7}));
    EXPECT_EQ(builder.ToBytes(Outgoing((1u << 16) + 1, 2, 511)), (Bytes{0x77, 0xFF, 8, 0, 1, 0, 2, 0}));
    // A payload that the 16-bit size cannot express is refused.
    EXPECT_THROW(builder.ToBytes(Outgoing(1, 1, 0, Bytes(65528))), std::length_error);
}

TEST(PacketBuilder, ParsesTheFirstFrameOrWaitsOrRefuses) {
    PacketBuilder builder(false);
    EXPECT_EQ(builder.FromBytes(Bytes(7, 0), 7, true).kind, FrameResult::NotEnough);
    Bytes announcesTwenty = {0x77, 0, 20, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(builder.FromBytes(announcesTwenty, 12, true).kind, FrameResult::NotEnough);
    EXPECT_EQ(builder.FromBytes(Bytes{0x77, 0, 5, 0, 1, 0, 1, 0}, 8, true).kind, FrameResult::Bad);

    Bytes two = {0x77, 0, 8, 0, 3, 0, 4, 0, 0x77, 0, 9, 0, 5, 0, 6, 0, 1};
    auto first = builder.FromBytes(two, static_cast<int>(two.size()), true);
    ASSERT_EQ(first.kind, FrameResult::Framed);
    EXPECT_EQ(first.packet->Size, 8u);
    EXPECT_TRUE(first.packet->Data.empty());
    auto second = builder.FromBytes(std::span(two).subspan(8), 9, true);
    ASSERT_EQ(second.kind, FrameResult::Framed);
    EXPECT_EQ(second.packet->MainCmd, 5u);
    EXPECT_EQ(second.packet->Data, Bytes{1});
    // len counts, not the array's size.
    EXPECT_EQ(builder.FromBytes(two, 7, true).kind, FrameResult::NotEnough);
}

TEST(PacketBuilder, RefusesASendMapThatIsNoPermutation) {
    CipherSettings settings;
    settings.sendByteMap[0] = settings.sendByteMap[1];
    EXPECT_THROW(PacketBuilder(true, settings), std::invalid_argument);
}

TEST(PacketBuilder, TheFirstEncipheredFrameCarriesTheConnectionKey) {
    PacketBuilder builder(true);
    Bytes plainFirst = PeerCipher::Frame(1, 2, {1, 2, 3, 4, 5});
    Bytes first = builder.ToBytes(Outgoing(1, 2, 0, {1, 2, 3, 4, 5}));
    Bytes second = builder.ToBytes(Outgoing(1, 2, 0, {1, 2, 3}));
    ASSERT_EQ(first.size(), plainFirst.size() + 4);
    EXPECT_EQ(first[2] | first[3] << 8, static_cast<int>(plainFirst.size() + 4));
    EXPECT_EQ(second.size(), 11u);
    EXPECT_EQ(second[2], 11);
    EXPECT_EQ(first[0], 0x77);
    EXPECT_EQ(second[0], 0x77);

    // The peer deciphers both, and their check bytes balance the plain sums.
    PeerCipher peer{CipherSettings()};
    auto one = peer.Decipher(first);
    auto two = peer.Decipher(second);
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(std::equal(one->begin() + 2, one->end(), plainFirst.begin() + 2));
    EXPECT_EQ(static_cast<uint8_t>(PlainSum(*one) + first[1]), 0);
    EXPECT_EQ(static_cast<uint8_t>(PlainSum(*two) + second[1]), 0);
}

TEST(PacketBuilder, DeciphersThePeersFramesAndRefusesAChangedCheckByte) {
    for (size_t length : {0, 1, 2, 3, 4, 13}) {
        PacketBuilder builder(true);
        PeerCipher peer{CipherSettings()};
        peer.Decipher(builder.ToBytes(Outgoing(9, 9, 0)));
        Bytes payload(length);
        for (size_t i = 0; i < length; ++i) payload[i] = static_cast<uint8_t>(i * 7 + 1);
        Bytes frame = peer.Encipher(PeerCipher::Frame(3, 4, payload));
        auto parsed = builder.FromBytes(frame, static_cast<int>(frame.size()), true);
        ASSERT_EQ(parsed.kind, FrameResult::Framed) << length;
        EXPECT_EQ(parsed.packet->MainCmd, 3u);
        EXPECT_EQ(parsed.packet->SubCmd, 4u);
        EXPECT_EQ(parsed.packet->Data, payload);

        Bytes next = peer.Encipher(PeerCipher::Frame(5, 6, payload));
        next[1] ^= 1;
        EXPECT_EQ(builder.FromBytes(next, static_cast<int>(next.size()), true).kind, FrameResult::Bad) << length;
    }
}

TEST(PacketBuilder, PlainParsingLeavesTheReceiveStateAlone) {
    PacketBuilder builder(true);
    PeerCipher peer{CipherSettings()};
    peer.Decipher(builder.ToBytes(Outgoing(1, 1, 0)));
    Bytes plain = PeerCipher::Frame(7, 8, {1, 2, 3});
    auto asPlain = builder.FromBytes(plain, static_cast<int>(plain.size()), false);
    ASSERT_EQ(asPlain.kind, FrameResult::Framed);
    EXPECT_EQ(asPlain.packet->MainCmd, 7u);
    // Had the plain frame advanced the receive state, this frame would fail its check.
    Bytes frame = peer.Encipher(PeerCipher::Frame(3, 4, {1}));
    EXPECT_EQ(builder.FromBytes(frame, static_cast<int>(frame.size()), true).kind, FrameResult::Framed);
}

TEST(PacketBuilder, AResetStartsAFreshCipher) {
    PacketBuilder builder(true);
    builder.ToBytes(Outgoing(1, 1, 0));
    Bytes again = builder.ToBytes(Outgoing(1, 1, 0));
    EXPECT_EQ(again.size(), 8u);
    builder.Reset();
    EXPECT_EQ(builder.ToBytes(Outgoing(1, 1, 0)).size(), 12u);
    // Before the first frame is sent, received frames are keyed by the initial key.
    builder.Reset();
    PeerCipher peer{CipherSettings()};
    Bytes frame = peer.Encipher(PeerCipher::Frame(2, 2, {4, 4}));
    EXPECT_EQ(builder.FromBytes(frame, static_cast<int>(frame.size()), true).kind, FrameResult::Framed);
}

TEST(PacketBuilder, FramesThatDoNotFitTheWorkAreaAreRefused) {
    PacketBuilder builder(true);
    // 12288 with the header, but the first frame also needs the 4 key bytes.
    EXPECT_THROW(builder.ToBytes(Outgoing(1, 1, 0, Bytes(PacketBuilder::kWorkAreaSize - 8))), std::invalid_argument);
    EXPECT_EQ(builder.ToBytes(Outgoing(1, 1, 0, Bytes(PacketBuilder::kWorkAreaSize - 12))).size(),
              static_cast<size_t>(PacketBuilder::kWorkAreaSize));
    EXPECT_EQ(builder.ToBytes(Outgoing(1, 1, 0, Bytes(PacketBuilder::kWorkAreaSize - 8))).size(),
              static_cast<size_t>(PacketBuilder::kWorkAreaSize));
    EXPECT_THROW(builder.ToBytes(Outgoing(1, 1, 0, Bytes(PacketBuilder::kWorkAreaSize - 7))), std::invalid_argument);
}
