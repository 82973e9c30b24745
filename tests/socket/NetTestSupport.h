#pragma once
// What the connection's tests share: a listener that records events, a connection that records
// frames, a pump that drives the drain, and a capture of the log.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Log.h"
#include "game/socket/NetSocket.h"
#include "game/socket/PacketBuilder.h"

struct RecordingListener : ISocketListener {
    std::vector<std::string> events;
    std::function<void(NetSocket&)> onConnected;
    std::function<void(NetSocket&)> onDisconnected;

    void OnSocketConnected(NetSocket& s) override {
        events.push_back("connected");
        if (onConnected) onConnected(s);
    }
    void OnSocketDisconnected(NetSocket& s) override {
        events.push_back("disconnected");
        if (onDisconnected) onDisconnected(s);
    }
    void OnSocketConnectTimout(NetSocket&) override { events.push_back("timeout"); }
    bool OnMessage(NetSocket&, Packet&) override { return false; }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

class RecordingSocket : public NetSocket {
public:
    explicit RecordingSocket(bool encrypted = false, const CipherSettings& settings = CipherSettings())
        : NetSocket(1, std::make_unique<PacketBuilder>(encrypted, settings)) {}
    void HandlePacket(Packet& packet) override { packets.push_back(packet); }

    void SetLastReceived(uint32_t millisecondsAgo) { _lastRecvTime = Tick() - millisecondsAgo; }

    std::vector<Packet> packets;
};

// Drains the connection until the condition holds or the time is up.
template <class Condition>
bool Pump(NetSocket& socket, Condition done, int timeoutMs = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        socket.Update();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    socket.Update();
    return done();
}

// Drains for a while whatever happens, for checks that something does not happen.
inline void PumpFor(NetSocket& socket, int ms) {
    Pump(
        socket, [] { return false; }, ms);
}

class LogCapture {
public:
    LogCapture() {
        handle = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex);
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(handle); }
    bool Has(engine::LogLevel level, const std::string& part) {
        std::lock_guard lock(mutex);
        for (auto& [l, text] : lines)
            if (l == level && text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    int handle;
    std::mutex mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};
