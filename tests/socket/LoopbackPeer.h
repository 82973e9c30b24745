#pragma once
// A test server on 127.0.0.1: it accepts connections and runs a script on each, on a thread of its
// own, with plain blocking socket calls that are bounded in time.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <thread>
#include <vector>

// One accepted connection, seen from the server's side.
class PeerConnection {
public:
    explicit PeerConnection(int fd) : fd(fd) {}
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    // Exactly n bytes, or nothing when the client closes or the time runs out.
    std::optional<std::vector<uint8_t>> Read(size_t n, int timeoutMs = 10000);
    // One whole frame as it travels (the size is at bytes 2 and 3).
    std::optional<std::vector<uint8_t>> ReadFrame(int timeoutMs = 10000);
    // True when the client has closed its end within the time.
    bool WaitClosed(int timeoutMs = 10000);
    bool Write(std::span<const uint8_t> bytes);
    // Writes in pieces of 1 to maxPiece bytes (1 for one byte at a time).
    bool WriteInPieces(std::span<const uint8_t> bytes, std::mt19937& random, size_t maxPiece);
    // Ends the connection at once, with a reset.
    void Abort();
    void Close();

private:
    int fd;
};

class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();

    uint16_t Port() const { return port; }
    // Runs the script on the next connection that arrives, on the server's thread.
    void Serve(std::function<void(PeerConnection&)> script);
    // Waits for the script to end.
    void Join();

private:
    int listener = -1;
    uint16_t port = 0;
    std::thread thread;
};
