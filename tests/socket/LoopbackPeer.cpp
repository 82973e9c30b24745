/*
 * Runs a small TCP server on the loopback address for tests. The server listens from construction
 * on; serving starts a thread that accepts one connection, hands it to the script and closes it
 * when the script returns. Reads poll with a time limit first, so a silent client ends in an empty
 * result and not in a hang. Scripts run one at a time, because starting the next one and
 * destroying the server both join the thread first.
 */
#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int r;
    do r = ::poll(&p, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    // A hang-up or an error also counts as ready; the recv or send that follows then reports it.
    return r > 0;
}

}  // namespace

PeerConnection::~PeerConnection() {
    Close();
}

// The limit applies to each wait, not to the whole call, and bytes already taken are lost when a
// later wait fails.
std::optional<std::vector<uint8_t>> PeerConnection::Read(size_t n, int timeoutMs) {
    std::vector<uint8_t> out(n);
    size_t have = 0;
    while (have < n) {
        if (!WaitFor(fd, POLLIN, timeoutMs)) return std::nullopt;
        ssize_t r = ::recv(fd, out.data() + have, n - have, 0);
        if (r <= 0) return std::nullopt;
        have += static_cast<size_t>(r);
    }
    return out;
}

std::optional<std::vector<uint8_t>> PeerConnection::ReadFrame(int timeoutMs) {
    auto info = Read(4, timeoutMs);
    if (!info) return std::nullopt;
    // The low byte comes first: {11, 0} gives 11, and as that includes the four bytes already
    // read, seven more follow.
    size_t size = (*info)[2] | (*info)[3] << 8;
    // Without this, size - 4 would wrap around to a huge unsigned length.
    if (size < 4) return info;
    auto rest = Read(size - 4, timeoutMs);
    if (!rest) return std::nullopt;
    info->insert(info->end(), rest->begin(), rest->end());
    return info;
}

bool PeerConnection::WaitClosed(int timeoutMs) {
    uint8_t byte;
    while (WaitFor(fd, POLLIN, timeoutMs)) {
        ssize_t r = ::recv(fd, &byte, 1, 0);
        // Data that still arrives is discarded; an orderly end (0) and a reset (-1) both count as
        // closed.
        if (r <= 0) return true;
    }
    return false;
}

bool PeerConnection::Write(std::span<const uint8_t> bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (!WaitFor(fd, POLLOUT, 10000)) return false;
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the test process.
        ssize_t r = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (r <= 0) return false;
        sent += static_cast<size_t>(r);
    }
    return true;
}

bool PeerConnection::WriteInPieces(std::span<const uint8_t> bytes, std::mt19937& random, size_t maxPiece) {
    // The distribution needs an upper bound of at least 1, so a maxPiece of 0 behaves like 1.
    std::uniform_int_distribution<size_t> piece(1, std::max<size_t>(1, maxPiece));
    for (size_t at = 0; at < bytes.size();) {
        size_t n = std::min(piece(random), bytes.size() - at);
        if (!Write(bytes.subspan(at, n))) return false;
        at += n;
    }
    return true;
}

void PeerConnection::Abort() {
    if (fd < 0) return;
    // Lingering for zero seconds makes the close below send a reset, so it has to be set before
    // Close().
    linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    Close();
}

void PeerConnection::Close() {
    if (fd >= 0) ::close(fd);
    // Marks the descriptor as gone, so the destructor does not close it again after a script has
    // called Close() or Abort().
    fd = -1;
}

LoopbackPeer::LoopbackPeer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) throw std::runtime_error("no socket");
    int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(listener, 8) < 0)
        throw std::runtime_error("cannot listen on loopback");
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    Join();
    ::close(listener);
}

void LoopbackPeer::Serve(std::function<void(PeerConnection&)> script) {
    Join();
    // The script is moved into the thread, but what it captures by reference must live until
    // Join() returns.
    thread = std::thread([this, script = std::move(script)] {
        if (!WaitFor(listener, POLLIN, 20000)) return;
        int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0) return;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        PeerConnection connection(fd);
        script(connection);
    });
}

void LoopbackPeer::Join() {
    if (thread.joinable()) thread.join();
}
