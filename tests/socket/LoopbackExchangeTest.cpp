// 10,000 frames each way between the connection and a loopback peer that deciphers and enciphers
// on its own, with the peer's frames arriving one byte at a time or in random pieces.
#include <gtest/gtest.h>

#include <atomic>

#include "LoopbackPeer.h"
#include "NetTestSupport.h"
#include "PeerCipher.h"

namespace {

constexpr int kFrames = 10000;

// Frame i: commands and a payload of varying length that all follow from i.
std::vector<uint8_t> Payload(int i, int maxLength) {
    std::vector<uint8_t> payload(4 + i % maxLength);
    for (int b = 0; b < 4; ++b) payload[b] = static_cast<uint8_t>(i >> (8 * b));
    for (size_t b = 4; b < payload.size(); ++b) payload[b] = static_cast<uint8_t>(i * 31 + b);
    return payload;
}
uint16_t MainOf(int i) {
    return static_cast<uint16_t>(i % 1000);
}
uint16_t SubOf(int i) {
    return static_cast<uint16_t>(i / 1000);
}

CipherSettings TestSettings() {
    CipherSettings s;
    std::mt19937 random(42);
    std::shuffle(s.sendByteMap.begin(), s.sendByteMap.end(), random);
    s.packetKey = 0x13579BDF;
    s.initialXorKey = 0x2468ACE0;
    s.multiplier = 0x01000193;
    s.addend = 0x9E3779B9;
    return s;
}

struct Mode {
    const char* name;
    bool encrypted;
    size_t maxPiece;  // 1: one byte at a time
    int maxPayload;
};

void PrintTo(const Mode& m, std::ostream* out) {
    *out << m.name;
}

// What the peer saw and did on one connection.
struct PeerReport {
    std::atomic<int> received{0};
    std::atomic<bool> inOrder{true};
    std::atomic<bool> sentAll{false};
};

void PeerScript(PeerConnection& c, const Mode& mode, const CipherSettings& settings, PeerReport& report) {
    PeerCipher cipher(settings);
    std::thread writer;
    std::atomic<bool> startWriting{false};
    // The cipher's keys are settled by the client's first frame, so the peer writes after it.
    writer = std::thread([&] {
        while (!startWriting) std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::mt19937 random(7);
        std::vector<uint8_t> stream;
        for (int i = 0; i < kFrames; ++i) {
            auto frame = PeerCipher::Frame(MainOf(i), SubOf(i), Payload(i, mode.maxPayload));
            if (mode.encrypted) frame = cipher.Encipher(frame);
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        report.sentAll = c.WriteInPieces(stream, random, mode.maxPiece);
    });
    for (int i = 0; i < kFrames; ++i) {
        auto frame = c.ReadFrame();
        if (!frame) break;
        std::optional<std::vector<uint8_t>> plain = frame;
        if (mode.encrypted) {
            plain = cipher.Decipher(*frame);
            if (i == 0) startWriting = true;
        } else if (i == 0) {
            startWriting = true;
        }
        auto expected = PeerCipher::Frame(MainOf(i), SubOf(i), Payload(i, mode.maxPayload));
        // The check byte differs when enciphered; everything else must match.
        if (!plain || plain->size() != expected.size() ||
            !std::equal(plain->begin() + 2, plain->end(), expected.begin() + 2))
            report.inOrder = false;
        report.received = i + 1;
    }
    startWriting = true;
    writer.join();
    c.WaitClosed(20000);
}

// Runs one exchange on a fresh connection of the socket: a first one, or a reconnect to the same peer.
void Exchange(RecordingSocket& socket, RecordingListener& listener, const Mode& mode, const CipherSettings& settings,
              LoopbackPeer& peer, bool reconnect) {
    PeerReport report;
    peer.Serve([&](PeerConnection& c) { PeerScript(c, mode, settings, report); });
    int connectedBefore = listener.Count("connected");
    socket.packets.clear();
    if (reconnect)
        socket.Reconnect();
    else
        socket.StartConnect("127.0.0.1", peer.Port());
    ASSERT_TRUE(Pump(socket, [&] { return listener.Count("connected") == connectedBefore + 1; }));

    for (int i = 0; i < kFrames; ++i) {
        socket.SendData(MainOf(i), SubOf(i), 0, Payload(i, mode.maxPayload));
        if (i % 64 == 0) socket.Update();
    }
    ASSERT_TRUE(Pump(
        socket, [&] { return socket.packets.size() == kFrames && report.received == kFrames; }, 120000))
        << "client received " << socket.packets.size() << ", peer received " << report.received;
    EXPECT_TRUE(report.inOrder);
    for (int i = 0; i < kFrames; ++i) {
        const Packet& p = socket.packets[i];
        ASSERT_EQ(p.MainCmd, MainOf(i)) << i;
        ASSERT_EQ(p.SubCmd, SubOf(i)) << i;
        ASSERT_EQ(p.Data, Payload(i, mode.maxPayload)) << i;
    }
    EXPECT_EQ(listener.Count("disconnected"), 0);
    socket.Close();
    peer.Join();
    EXPECT_TRUE(report.sentAll);
}

class LoopbackExchange : public testing::TestWithParam<Mode> {};

TEST_P(LoopbackExchange, NoFrameIsLostOrReordered) {
    CipherSettings settings = TestSettings();
    RecordingSocket socket(GetParam().encrypted, settings);
    RecordingListener listener;
    socket.Regiester(&listener);
    LoopbackPeer peer;
    Exchange(socket, listener, GetParam(), settings, peer, false);
}

TEST_P(LoopbackExchange, AfterAReconnectTooWithAFreshCipher) {
    CipherSettings settings = TestSettings();
    RecordingSocket socket(GetParam().encrypted, settings);
    RecordingListener listener;
    socket.Regiester(&listener);
    LoopbackPeer peer;
    Exchange(socket, listener, GetParam(), settings, peer, false);
    Exchange(socket, listener, GetParam(), settings, peer, true);
    EXPECT_EQ(socket.ServerPort(), peer.Port());
}

INSTANTIATE_TEST_SUITE_P(Modes, LoopbackExchange,
                         testing::Values(Mode{"PlainByteAtATime", false, 1, 24},
                                         Mode{"PlainRandomPieces", false, 700, 300},
                                         Mode{"EncipheredByteAtATime", true, 1, 24},
                                         Mode{"EncipheredRandomPieces", true, 700, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
