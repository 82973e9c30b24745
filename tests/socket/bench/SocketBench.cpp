// Speed of the socket client: frames through build, encipher, decipher and parse, and a round trip
// over loopback against a bare socket's in the same run.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "LoopbackPeer.h"
#include "PeerCipher.h"
#include "game/socket/NetSocket.h"
#include "game/socket/PacketBuilder.h"

namespace {

constexpr int kPayload = 1024;
constexpr int kBatch = 64;

Packet Outgoing(int i) {
    Packet p(Packet::Network);
    p.MainCmd = 3;
    p.SubCmd = static_cast<uint32_t>(i);
    p.Data.assign(kPayload, static_cast<uint8_t>(i));
    return p;
}

// Each batch starts from a reset, as a new connection does: the peer's frames are keyed from the
// initial key, and the client's first frame carries the connection key.
void FramePipeline(benchmark::State& state, bool encrypted) {
    PacketBuilder builder(encrypted);
    PeerCipher peer{CipherSettings()};
    std::vector<std::vector<uint8_t>> incoming;
    for (int i = 0; i < kBatch; ++i) {
        auto frame =
            PeerCipher::Frame(3, static_cast<uint16_t>(i), std::vector<uint8_t>(kPayload, static_cast<uint8_t>(i)));
        incoming.push_back(encrypted ? peer.Encipher(frame) : frame);
    }
    std::vector<Packet> outgoing;
    for (int i = 0; i < kBatch; ++i) outgoing.push_back(Outgoing(i));
    for (auto _ : state) {
        builder.Reset();
        for (auto& frame : incoming) {
            auto parsed = builder.FromBytes(frame, static_cast<int>(frame.size()), true);
            if (parsed.kind != FrameResult::Framed) state.SkipWithError("a frame did not parse");
            benchmark::DoNotOptimize(parsed.packet->Data.data());
        }
        for (auto& packet : outgoing) benchmark::DoNotOptimize(builder.ToBytes(packet));
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * kPayload);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations() * kBatch), benchmark::Counter::kIsRate);
}

void BM_FramePipelinePlain(benchmark::State& state) {
    FramePipeline(state, false);
}
void BM_FramePipelineEnciphered(benchmark::State& state) {
    FramePipeline(state, true);
}

// A peer that sends back every frame it receives, deciphering and enciphering when asked.
void EchoScript(PeerConnection& c, bool encrypted, std::atomic<bool>& stop) {
    PeerCipher cipher{CipherSettings()};
    while (!stop) {
        auto frame = c.ReadFrame(200);
        if (!frame) continue;
        if (encrypted) {
            auto plain = cipher.Decipher(*frame);
            if (!plain) return;
            frame = cipher.Encipher(*plain);
        }
        if (!c.Write(*frame)) return;
    }
}

void BM_BareSocketRoundTrip(benchmark::State& state) {
    LoopbackPeer peer;
    std::atomic<bool> stop{false};
    peer.Serve([&](PeerConnection& c) { EchoScript(c, false, stop); });
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(peer.Port());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) state.SkipWithError("no connect");
    auto frame = PeerCipher::Frame(3, 1, std::vector<uint8_t>(kPayload, 7));
    std::vector<uint8_t> back(frame.size());
    for (auto _ : state) {
        ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        size_t have = 0;
        while (have < back.size()) {
            ssize_t n = ::recv(fd, back.data() + have, back.size() - have, 0);
            if (n <= 0) break;
            have += static_cast<size_t>(n);
        }
    }
    stop = true;
    ::close(fd);
}

class EchoSocket : public NetSocket {
public:
    explicit EchoSocket(bool encrypted) : NetSocket(1, std::make_unique<PacketBuilder>(encrypted)) {}
    void HandlePacket(Packet&) override { ++received; }
    int received = 0;
};

struct ConnectedListener : ISocketListener {
    bool connected = false;
    void OnSocketConnected(NetSocket&) override { connected = true; }
    void OnSocketDisconnected(NetSocket&) override { connected = false; }
    void OnSocketConnectTimout(NetSocket&) override {}
    bool OnMessage(NetSocket&, Packet&) override { return false; }
};

void NetSocketRoundTrip(benchmark::State& state, bool encrypted) {
    LoopbackPeer peer;
    std::atomic<bool> stop{false};
    peer.Serve([&](PeerConnection& c) { EchoScript(c, encrypted, stop); });
    EchoSocket socket(encrypted);
    ConnectedListener listener;
    socket.Regiester(&listener);
    socket.StartConnect("127.0.0.1", peer.Port());
    for (int i = 0; i < 100000 && !listener.connected; ++i) {
        socket.Update();
        usleep(50);
    }
    if (!listener.connected) state.SkipWithError("no connection");
    int i = 0;
    for (auto _ : state) {
        int expected = socket.received + 1;
        socket.SendData(3, static_cast<uint32_t>(++i), 0, std::vector<uint8_t>(kPayload, 7));
        while (socket.received < expected && listener.connected) {
            socket.Update();
            std::this_thread::yield();
        }
    }
    stop = true;
    socket.Close();
}

void BM_NetSocketRoundTripPlain(benchmark::State& state) {
    NetSocketRoundTrip(state, false);
}
void BM_NetSocketRoundTripEnciphered(benchmark::State& state) {
    NetSocketRoundTrip(state, true);
}

}  // namespace

BENCHMARK(BM_FramePipelinePlain);
BENCHMARK(BM_FramePipelineEnciphered);
BENCHMARK(BM_BareSocketRoundTrip)->UseRealTime();
BENCHMARK(BM_NetSocketRoundTripPlain)->UseRealTime();
BENCHMARK(BM_NetSocketRoundTripEnciphered)->UseRealTime();
BENCHMARK_MAIN();
