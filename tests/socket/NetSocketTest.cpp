/*
 * Runs the client socket against a loopback server in the same process and checks connecting,
 * framing, listener events, sending, closing and the loss of a connection. Server scripts run on
 * their own thread, while the test thread pumps the socket until a condition holds or a span of
 * time has passed. Plain variables filled by a script are read after the server has been joined;
 * those needed sooner are atomic. Fixed waits serve where the point is that nothing more happens,
 * since there is no condition to wait for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "LoopbackPeer.h"
#include "NetTestSupport.h"
#include "PeerCipher.h"
#include "game/socket/NetPacketPool.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Registers before starting, so the connected event cannot be missed. It waits for a count of
// exactly 1 and therefore needs a listener that has not heard a connection yet.
bool Connect(RecordingSocket& socket, RecordingListener& listener, uint16_t port) {
    socket.Regiester(&listener);
    socket.StartConnect(kLoopback, port);
    return Pump(socket, [&] { return listener.Count("connected") == 1; });
}

}  // namespace

TEST(NetSocket, HostsWithADomainSuffixAnywhereAreLookedUp) {
    struct Case {
        const char* host;
        // The suffix may stand anywhere in the host: server.company.local contains ".com" within
        // ".company", while localhost has no dot at all.
        bool lookup;
    } cases[] = {{"127.0.0.1", false},           {"game.example.com", true}, {"localhost", false},
                 {"server.company.local", true}, {"cdn.example.cn", true},   {"10.0.0.7", false}};
    for (auto& c : cases) EXPECT_EQ(NetSocket::NeedsLookup(c.host), c.lookup) << c.host;

    RecordingSocket socket;
    // A host that is not looked up has to be an address already, and localhost is none.
    EXPECT_THROW(socket.StartConnect("localhost", 1), std::invalid_argument);
}

TEST(NetSocket, AnIpv6LiteralFailsToBeginWithoutAnEvent) {
    LogCapture log;
    RecordingSocket socket;
    RecordingListener listener;
    socket.Regiester(&listener);
    // The start is reported as successful although no connection follows; the error in the log is
    // the one sign of it, as no disconnected event comes either.
    EXPECT_TRUE(socket.StartConnect("::1", 9));
    PumpFor(socket, 200);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "IPv4"));
}

TEST(NetSocket, ExchangesFramesWithAPeer) {
    LoopbackPeer peer;
    std::vector<uint8_t> received;
    peer.Serve([&](PeerConnection& c) {
        if (auto frame = c.ReadFrame()) received = *frame;
        c.Write(PeerCipher::Frame(5, 6, {9, 8, 7}));
        c.WaitClosed();
    });
    RecordingSocket socket;
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    socket.SendData(1, 2, 0x1FF, Bytes({1, 2, 3}));
    ASSERT_TRUE(Pump(socket, [&] { return socket.packets.size() == 1; }));
    // The script is waiting for the client to close, so joining before this would last until its
    // time limit.
    socket.Close();
    peer.Join();

    // 0x77 is version 119, 0xFF the low byte of the 0x1FF passed in, and {11, 0} the size: an
    // 8-byte header plus three bytes of data. Both commands follow, low byte first.
    EXPECT_EQ(received, Bytes({0x77, 0xFF, 11, 0, 1, 0, 2, 0, 1, 2, 3}));
    const Packet& p = socket.packets[0];
    EXPECT_EQ(p.MainCmd, 5u);
    EXPECT_EQ(p.SubCmd, 6u);
    EXPECT_EQ(p.Size, 11u);
    EXPECT_EQ(p.Version, 119u);
    EXPECT_EQ(p.Data, Bytes({9, 8, 7}));
}

TEST(NetSocket, AFrameSplitAcrossReceivesIsJoined) {
    LoopbackPeer peer;
    std::atomic<bool> firstPartSent{false}, sendRest{false};
    peer.Serve([&](PeerConnection& c) {
        // A 12-byte frame and the first 8 bytes of the next, then the rest of it.
        auto one = PeerCipher::Frame(1, 1, {1, 2, 3, 4});
        auto two = PeerCipher::Frame(2, 2, {5, 6, 7, 8});
        std::vector<uint8_t> first = one;
        // Eight bytes are the complete header of the second frame without any of its data, so a
        // header alone must not produce a packet.
        first.insert(first.end(), two.begin(), two.begin() + 8);
        c.Write(first);
        firstPartSent = true;
        while (!sendRest) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        c.Write(std::span(two).subspan(8));
        c.WaitClosed();
    });
    RecordingSocket socket;
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    ASSERT_TRUE(Pump(socket, [&] { return socket.packets.size() == 1; }));
    // Gives a packet delivered too early the time to show up before the count is checked again.
    PumpFor(socket, 100);
    EXPECT_EQ(socket.packets.size(), 1u);
    sendRest = true;
    ASSERT_TRUE(Pump(socket, [&] { return socket.packets.size() == 2; }));
    EXPECT_EQ(socket.packets[1].MainCmd, 2u);
    EXPECT_EQ(socket.packets[1].Data, Bytes({5, 6, 7, 8}));
    socket.Close();
}

// One way of losing a connection: the server's script, and whether the client enciphers its
// frames.
struct LossCase {
    const char* name;
    bool encrypted;
    std::function<void(PeerConnection&)> script;
};

// gtest finds this through the argument's namespace, so it has to stay in the same one as
// LossCase; a failing case is then shown by its name.
void PrintTo(const LossCase& c, std::ostream* out) {
    *out << c.name;
}

class NetSocketLoss : public testing::TestWithParam<LossCase> {};

TEST_P(NetSocketLoss, EndsInDisconnected) {
    LoopbackPeer peer;
    peer.Serve(GetParam().script);
    RecordingSocket socket(GetParam().encrypted);
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    // The cipher's first frame comes from the client.
    socket.SendData(1, 1, 0, {});
    EXPECT_TRUE(Pump(socket, [&] { return listener.Count("disconnected") >= 1; }));
    // By the time the event has been delivered, the socket must no longer call itself connected.
    EXPECT_FALSE(socket.CheckSocketConnected());
    peer.Join();
}

INSTANTIATE_TEST_SUITE_P(Peers, NetSocketLoss,
                         testing::Values(LossCase{"HeaderOfFiveBytes", false,
                                                  [](PeerConnection& c) {
                                                      // The size field says 5, less than the 8 bytes of
                                                      // the header itself.
                                                      c.Write(Bytes({0x77, 0, 5, 0, 1, 0, 1, 0}));
                                                      c.WaitClosed();
                                                  }},
                                         LossCase{"HeaderOfTwentyThousandBytes", false,
                                                  [](PeerConnection& c) {
                                                      // The 20000 bytes are really sent, so the connection
                                                      // ends because of the announced size and not because
                                                      // data is missing. 20000 is 0x4E20, which puts 0x20
                                                      // in byte 2 and 0x4E in byte 3.
                                                      std::vector<uint8_t> frame(20000, 0xAB);
                                                      frame[0] = 0x77;
                                                      frame[2] = 20000 & 0xFF;
                                                      frame[3] = 20000 >> 8;
                                                      c.Write(frame);
                                                      c.WaitClosed();
                                                  }},
                                         LossCase{"BadCheckByte", true,
                                                  [](PeerConnection& c) {
                                                      PeerCipher cipher{CipherSettings()};
                                                      // Deciphering the client's first frame settles the
                                                      // keys; without it the peer's own frame would be
                                                      // wrong in more than the check byte.
                                                      if (auto first = c.ReadFrame()) cipher.Decipher(*first);
                                                      auto frame = cipher.Encipher(PeerCipher::Frame(3, 4, {1, 2, 3}));
                                                      // Flips a single bit of the check byte and leaves
                                                      // the rest of the frame intact.
                                                      frame[1] ^= 0x40;
                                                      c.Write(frame);
                                                      c.WaitClosed();
                                                  }},
                                         LossCase{"PeerVanishes", false,
                                                  [](PeerConnection& c) {
                                                      c.ReadFrame();
                                                      // A reset, in contrast to the orderly end in the
                                                      // next case; the client must report both as
                                                      // disconnected.
                                                      c.Abort();
                                                  }},
                                         LossCase{"PeerCloses", false,
                                                  [](PeerConnection& c) {
                                                      c.ReadFrame();
                                                      c.Close();
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NetSocket, APeerThatClosesIsLoggedAtErrorLevel) {
    LogCapture log;
    LoopbackPeer peer;
    peer.Serve([](PeerConnection& c) { c.Close(); });
    RecordingSocket socket;
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    // The peer may be gone before the client has pumped even once, yet connected is still
    // delivered first and disconnected after it.
    ASSERT_TRUE(Pump(socket, [&] { return listener.Count("disconnected") == 1; }));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "----------------重连"));
}

TEST(NetSocket, WithoutListenersFramesGoBackToThePoolUnhandled) {
    LoopbackPeer peer;
    peer.Serve([](PeerConnection& c) {
        c.Write(PeerCipher::Frame(1, 1, {1}));
        c.WaitClosed();
    });
    RecordingSocket socket;
    // The pool belongs to the whole process, so the test compares growth with this starting count
    // and not with a fixed number.
    size_t before = NetPacketPool::SpareCount();
    socket.StartConnect(kLoopback, peer.Port());
    PumpFor(socket, 300);
    EXPECT_GT(NetPacketPool::SpareCount(), before);
    // Nothing was kept for a listener that comes later.
    RecordingListener late;
    socket.Regiester(&late);
    PumpFor(socket, 100);
    EXPECT_TRUE(socket.packets.empty());
    EXPECT_TRUE(late.events.empty());
    socket.Close();
}

TEST(NetSocket, AListenerRegisteredTwiceHearsEveryEventTwice) {
    LoopbackPeer peer;
    peer.Serve([](PeerConnection& c) { c.Close(); });
    RecordingSocket socket;
    RecordingListener listener;
    socket.Regiester(&listener);
    socket.Regiester(&listener);
    socket.StartConnect(kLoopback, peer.Port());
    // There is one loss but two calls: registering does not filter out duplicates.
    ASSERT_TRUE(Pump(socket, [&] { return listener.Count("disconnected") == 2; }));
    EXPECT_EQ(listener.Count("connected"), 2);
}

TEST(NetSocket, CloseSendsWhatIsQueuedAndRaisesNoEvent) {
    LoopbackPeer peer;
    std::vector<std::vector<uint8_t>> frames;
    bool closed = false;
    peer.Serve([&](PeerConnection& c) {
        while (auto frame = c.ReadFrame()) frames.push_back(*frame);
        closed = true;
    });
    RecordingSocket socket;
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    socket.SendData(1, 1, 0, Bytes({1}));
    socket.SendData(2, 2, 0, Bytes({2}));
    // No Update() comes between the sends and this call, so closing itself has to get both frames
    // out.
    socket.Close();
    peer.Join();
    PumpFor(socket, 100);
    ASSERT_EQ(frames.size(), 2u);
    // The second frame is 8 + 1 = 9 bytes long, and its place in the list shows that the order was
    // kept.
    EXPECT_EQ(frames[1], Bytes({0x77, 0, 9, 0, 2, 0, 2, 0, 2}));
    EXPECT_TRUE(closed);
    // A close requested by the owner raises no disconnected event, unlike a loss caused by the
    // peer.
    EXPECT_EQ(listener.events, std::vector<std::string>{"connected"});
}

TEST(NetSocket, SendingBeforeTheConnectionIsUpLosesThePacket) {
    LoopbackPeer peer;
    std::vector<uint8_t> first;
    std::vector<uint8_t> after;
    peer.Serve([&](PeerConnection& c) {
        if (auto frame = c.ReadFrame()) first = *frame;
        // Half a second for a second frame to arrive; the variable stays empty when none does.
        if (auto frame = c.ReadFrame(500)) after = *frame;
    });
    RecordingSocket socket;
    RecordingListener listener;
    // Nothing is connected yet, so this frame is dropped and not kept for later: the first one the
    // peer sees carries command 8, not 7.
    socket.SendData(7, 7, 0, Bytes({7}));
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    // Raw bytes: only their first frame is queued.
    std::vector<uint8_t> two = {0x77, 0, 8, 0, 8, 0, 8, 0, 0x77, 0, 8, 0, 9, 0, 9, 0};
    // The array holds two whole frames of eight bytes, with commands 8 and 9. The 9 must not reach
    // the peer, although the length passed covers both.
    socket.SendData(two, static_cast<int>(two.size()));
    socket.Update();
    socket.Close();
    peer.Join();
    EXPECT_EQ(first, Bytes({0x77, 0, 8, 0, 8, 0, 8, 0}));
    EXPECT_TRUE(after.empty());
}

TEST(NetSocket, ListenersMaySendCloseAndReconnectFromTheirCalls) {
    LoopbackPeer peer;
    std::vector<uint8_t> first;
    // The script returns after one frame, which closes the connection and sets off the disconnect
    // that leads to the second peer.
    peer.Serve([&](PeerConnection& c) {
        if (auto frame = c.ReadFrame()) first = *frame;
    });
    // Every handler is in place before the first drain: the peer may be gone by then already.
    LoopbackPeer second;
    second.Serve([](PeerConnection& c) { c.WaitClosed(); });
    RecordingSocket socket;
    RecordingListener listener;
    int connects = 0;
    listener.onConnected = [&](NetSocket& s) {
        // The same handler serves both connections: the first answers with a frame, the second
        // closes the socket from inside its own event.
        if (++connects == 1) {
            s.SendData(3, 4, 0, {});
        } else {
            s.Close();
        }
    };
    // The first peer goes away: the listener reconnects to the second from its disconnect call.
    listener.onDisconnected = [&](NetSocket& s) {
        listener.onDisconnected = nullptr;
        s.StartConnect(kLoopback, second.Port());
    };
    socket.Regiester(&listener);
    socket.StartConnect(kLoopback, peer.Port());
    // The count reaches 2 only if the connection started from within the disconnect call has come
    // up.
    ASSERT_TRUE(Pump(socket, [&] { return listener.Count("connected") == 2; }));
    peer.Join();
    PumpFor(socket, 100);
    EXPECT_EQ(first, Bytes({0x77, 0, 8, 0, 3, 0, 4, 0}));
    // The list ends with connected because the second connection was closed by the listener
    // itself, which raises no event.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"connected", "disconnected", "connected"}));
    EXPECT_FALSE(socket.CheckSocketConnected());
}

TEST(NetSocket, AListenerThatUnregistersEndsThatEventsDispatch) {
    LoopbackPeer peer;
    peer.Serve([](PeerConnection& c) { c.Close(); });
    RecordingSocket socket;
    RecordingListener first, second;
    // This listener is registered first. Once it removes itself during the call, the dispatch of
    // that event stops, so the second listener never hears connected.
    first.onConnected = [&](NetSocket& s) { s.UnRegiester(&first); };
    socket.Regiester(&first);
    socket.Regiester(&second);
    socket.StartConnect(kLoopback, peer.Port());
    ASSERT_TRUE(Pump(socket, [&] { return second.Count("disconnected") == 1; }));
    EXPECT_EQ(first.events, std::vector<std::string>{"connected"});
    // The next event is dispatched normally again and reaches the listener that is left.
    EXPECT_EQ(second.events, std::vector<std::string>{"disconnected"});
}

TEST(NetSocket, CheckAliveAllowsFiveTimeoutsSinceTheLastData) {
    RecordingSocket idle;
    // A socket that was never connected counts as alive.
    EXPECT_TRUE(idle.CheckAlive());
    LoopbackPeer peer;
    peer.Serve([](PeerConnection& c) { c.WaitClosed(); });
    RecordingSocket socket;
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    socket.SetLastReceived(30000);
    EXPECT_FALSE(socket.CheckAlive());
    // The limit lies between the two values: 30000 is too long without data, 25000 is not. The
    // failed check before this has no lasting effect, as the same connection passes now.
    socket.SetLastReceived(25000);
    EXPECT_TRUE(socket.CheckAlive());
    socket.Close();
}

TEST(NetSocket, ADropInsideTheSendLoopIsSafe) {
    LoopbackPeer peer;
    // The peer reads nothing, so the drain's sends block, then it vanishes.
    peer.Serve([](PeerConnection& c) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c.Abort();
    });
    RecordingSocket socket;
    RecordingListener listener;
    ASSERT_TRUE(Connect(socket, listener, peer.Port()));
    // Queues 1000 frames of 12008 bytes, about 12 MB, while the peer reads nothing. Each stays
    // below the size that the loss cases above show to be refused.
    for (int i = 0; i < 1000; ++i) socket.SendData(1, 1, 0, std::vector<uint8_t>(12000, 0x5A));
    ASSERT_TRUE(Pump(socket, [&] { return listener.Count("disconnected") >= 1; }));
    EXPECT_FALSE(socket.CheckSocketConnected());
    // Sending and updating after the loss must do no harm; the test passes when neither call
    // throws or crashes.
    socket.SendData(1, 1, 0, {});
    socket.Update();
}

TEST(NetSocket, DestroyingAConnectionAtAnyMomentIsSafe) {
    LoopbackPeer peer;
    peer.Serve([](PeerConnection& c) {
        std::mt19937 random(7);
        // Each frame has 48 bytes and goes out in pieces of 1 to 13, so a receive often ends in
        // the middle of one. A failed write means the client is gone and ends the script.
        for (int i = 0; i < 2000; ++i)
            if (!c.WriteInPieces(PeerCipher::Frame(1, 1, std::vector<uint8_t>(40, 1)), random, 13)) return;
    });
    // The delays move the destruction to different moments, from right after the start of
    // connecting (0) to 20 ms later. No Close() comes first, so the destructor has to end whatever
    // is under way.
    for (int delayMs : {0, 1, 5, 20}) {
        auto socket = std::make_unique<RecordingSocket>();
        RecordingListener listener;
        socket->Regiester(&listener);
        socket->StartConnect(kLoopback, peer.Port());
        PumpFor(*socket, delayMs);
        // Destroys the socket before the listener it points to; left to the end of the scope, the
        // listener would go first, as it was declared later.
        socket.reset();
    }
}
