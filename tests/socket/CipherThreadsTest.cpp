// The cipher's two halves on two threads, as the connection runs them: the first frame sent sets
// the receive key while frames are being deciphered. Meant for the thread sanitizer.
#include <gtest/gtest.h>

#include <thread>

#include "PeerCipher.h"
#include "game/socket/PacketBuilder.h"

namespace {
using Bytes = std::vector<uint8_t>;

Packet Outgoing(Bytes data) {
    Packet p(Packet::Network);
    p.MainCmd = 1;
    p.SubCmd = 2;
    p.Data = std::move(data);
    return p;
}

TEST(CipherThreads, TheFirstSendAndAReceiveShareTheReceiveKeySafely) {
    PacketBuilder builder(true);
    for (int round = 0; round < 200; ++round) {
        builder.Reset();
        Bytes incoming{0x77, 0, 12, 0, 1, 0, 2, 0, 9, 8, 7, 6};
        std::thread sender([&] { builder.ToBytes(Outgoing({1, 2, 3, 4})); });
        std::thread receiver([&] {
            try {
                builder.Decrypt(incoming);
            } catch (const std::exception&) {
                // A frame that does not check out is refused; only the key's sharing matters here.
            }
        });
        sender.join();
        receiver.join();
    }
    // Afterwards the peer's answer to a first frame still deciphers with the connection key.
    builder.Reset();
    PeerCipher peer{CipherSettings()};
    ASSERT_TRUE(peer.Decipher(builder.ToBytes(Outgoing({5, 6}))));
    Bytes reply = peer.Encipher({0x77, 0, 10, 0, 3, 0, 4, 0, 42, 43});
    auto plain = builder.Decrypt(reply);
    ASSERT_EQ(plain.size(), 10u);
    EXPECT_EQ(plain[8], 42);
    EXPECT_EQ(plain[9], 43);
}

}  // namespace
