/*
 * Runs a TCP client connection whose network completions happen on worker threads and whose sends
 * and callbacks happen on the owner's thread. Each StartConnect makes a new Link, and every
 * completion handler holds the Link it was started for, so a late result can be told from one of
 * the current connection. Received bytes collect in the link's buffer, are cut into packets and
 * wait in the receive queue until Update dispatches them. Outgoing packets wait in the send queue
 * until Update or Close writes them. The packet builder is shared by successive links and is reset
 * when a link is shut down.
 */
#include "game/socket/NetSocket.h"

// Asio's handler fences draw a warning under the thread sanitizer, which does not model fences; the
// socket's state is shared through locks, which it does.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <array>
#include <asio.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/scene/Log.h"
#include "game/core/Logger.h"
#include "game/socket/NetOptions.h"
#include "game/socket/NetPacketPool.h"

using asio::ip::tcp;

namespace {

constexpr int kWorkerThreads = 2;
constexpr int kRecvBufferSize = NetOptions::SOCKET_MAX_RECV_SIZE;
// How often a blocked send looks whether its connection was dropped meanwhile.
constexpr int kSendPollMilliseconds = 50;
constexpr const char* kReconnectLine = "----------------重连";

}  // namespace

// The io service and its worker threads, kept out of the header.
struct NetSocket::Service {
    asio::io_context io;
    // Keeps io.run() from returning while no operation is pending; without it the workers would
    // exit before the first connect.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::thread> workers;

    Service() : work(asio::make_work_guard(io)) {
        for (int i = 0; i < kWorkerThreads; ++i) workers.emplace_back([this] { Run(); });
    }
    // An exception thrown by a completion handler leaves io.run(), so the loop logs it and enters
    // again, which Asio allows without a restart. A normal return means that the service was
    // stopped, and ends the thread.
    void Run() {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& e) {
                Logger::Net.LogException(e);
            }
        }
    }
    // Joins the workers, so it must run on a thread that is not one of them and that holds no lock
    // a running handler may be waiting for.
    void Stop() {
        work.reset();
        io.stop();
        for (auto& t : workers)
            if (t.joinable()) t.join();
        workers.clear();
    }
};

// One connection from StartConnect to its end. Completions of an ended link change nothing that
// a later link uses.
struct NetSocket::Link {
    explicit Link(asio::io_context& io, uint32_t port) : resolver(io), port(port) {}

    // Every call on the resolver and the socket holds this lock, and takes no other under it.
    std::mutex asioLock;
    tcp::resolver resolver;
    std::optional<tcp::socket> socket;
    uint32_t port;
    std::atomic<bool> connected{false};
    // Set first when the link is dropped or closed, so that a send blocked on it gives up.
    std::atomic<bool> endedFlag{false};
    // Guarded by the receive queue's lock: no more frames or Connected from it once ended, and no
    // event at all once superseded (closed by the owner or replaced by a new connection).
    bool ended = false;
    // A link that merely failed has ended set but not this one, which is why its Disconnected
    // event can still be queued.
    bool superseded = false;
    // Guarded by the socket lock; makes Shutdown act once per link.
    bool shut = false;

    // Belongs to the receive path: only one receive is outstanding at a time.
    std::array<uint8_t, kRecvBufferSize> _byteRecvBuffer{};
    // Bytes at the front of the buffer that do not yet form a whole frame. It lives in the link,
    // so a new connection never starts with the remains of an old one.
    int _recvBufferSize = 0;

    // Returns -1 without an open socket. The lock is released on return, so the descriptor stays
    // valid only while the caller keeps Shutdown out by holding the socket lock.
    int Descriptor() {
        std::lock_guard lock(asioLock);
        return socket && socket->is_open() ? socket->native_handle() : -1;
    }
};

NetSocket::NetSocket(int id, std::unique_ptr<IPacketBuilder> builder)
    : ID(id), service(std::make_unique<Service>()), _packetBuilder(std::move(builder)) {}

// Unlike Close, this does not write the send queue. The link is superseded first so that the
// operations cancelled by the shutdown raise no event. The socket lock is released before Stop,
// because a worker may need it to finish its handler before it can be joined. Handlers use a plain
// pointer to this object, so the members must outlive the workers.
NetSocket::~NetSocket() {
    LinkPtr link;
    {
        std::lock_guard lock(lockObj);
        link = current;
    }
    if (link) {
        Supersede(link);
        std::lock_guard lock(lockObj);
        Shutdown(link);
    }
    service->Stop();
    current.reset();
}

// The count is cut to 32 bits and wraps after about 49.7 days, so ticks should be compared by
// unsigned subtraction and not by size.
uint32_t NetSocket::Tick() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool NetSocket::NeedsLookup(const std::string& host) {
    for (auto suffix : NetOptions::DomainSuffixList)
        if (host.find(suffix) != std::string::npos) return true;
    return false;
}

bool NetSocket::StartConnect(const std::string& host, uint32_t port) {
    LinkPtr previous;
    bool hadSocket = false;
    {
        std::lock_guard lock(lockObj);
        previous = current;
        hadSocket = previous && previous->Descriptor() >= 0;
    }
    if (hadSocket) {
        if (CheckSocketConnected()) Logger::Net.LogWarning("socket connected already.");
        // Runs before serverHost and serverPort are replaced, so that queued packets still go to
        // the old server and the log names the old address.
        Close();
    }
    // A lookup or connect still under way belongs to the old host: it must not connect now.
    if (previous) Supersede(previous);

    serverHost = host;
    serverPort = port;
    _recvPacketCount = 0;
    _lostCount = 0;
    _lastRecvTime = Tick();
    _lastSendTime = Tick();

    bool lookup = NeedsLookup(host);
    std::error_code ec;
    asio::ip::address address;
    if (!lookup) {
        address = asio::ip::make_address(host, ec);
        // By this point the previous link has ended and the new host and port are stored, so a
        // later Reconnect would try the same host and throw again.
        if (ec) throw std::invalid_argument("host is neither an address nor a name to look up: " + host);
    }
    auto link = std::make_shared<Link>(service->io, port);
    {
        std::lock_guard lock(lockObj);
        current = link;
    }
    if (!lookup) {
        AsyncConnect(link, address.to_string(), port);
        return true;
    }
    std::lock_guard lock(link->asioLock);
    link->resolver.async_resolve(host, "",
                                 [this, link](const std::error_code& error, tcp::resolver::results_type results) {
                                     std::vector<std::string> addresses;
                                     if (!error)
                                         for (const auto& entry : results)
                                             addresses.push_back(entry.endpoint().address().to_string());
                                     // An aborted lookup was cancelled by Shutdown, which has
                                     // already dealt with the link, so nothing is reported.
                                     if (error == asio::error::operation_aborted) return;
                                     OnLookup(link, error ? error.message() : std::string(), addresses);
                                 });
    return true;
}

// Passes a reference to serverHost itself, which StartConnect then assigns to serverHost; the
// self-assignment leaves the string unchanged.
bool NetSocket::Reconnect() {
    return StartConnect(ServerHost(), ServerPort());
}

void NetSocket::OnLookup(const LinkPtr& link, const std::string& error, const std::vector<std::string>& addresses) {
    if (!error.empty()) {
        Logger::Net.Log(error);
        OnSocketDisconnect(link);
        return;
    }
    Logger::Net.Log("获取回调 getHostCallback.  len:" + std::to_string(addresses.size()) +
                    "，    ip:" + (addresses.empty() ? std::string() : addresses.front()));
    // Only the first address is tried. The port comes from the link, since the lookup results are
    // reduced to bare addresses.
    if (!addresses.empty()) AsyncConnect(link, addresses.front(), link->port);
}

void NetSocket::AsyncConnect(const LinkPtr& link, const std::string& address, uint32_t port) {
    Logger::Net.Log("异步连接AsyncConnect:" + address + "，  port:" + std::to_string(port));
    try {
        std::lock_guard lock(lockObj);
        // A lookup can finish after the owner has closed or replaced the link. Checking under the
        // socket lock, which Shutdown also takes, keeps such a result from opening a socket.
        if (current != link || link->endedFlag) return;
        std::lock_guard asioLock(link->asioLock);
        if (!link->socket) {
            tcp::socket socket(service->io);
            socket.open(tcp::v4());
            socket.set_option(asio::socket_base::linger(false, 0));
            socket.set_option(asio::socket_base::receive_buffer_size(kRecvBufferSize));
            socket.set_option(tcp::no_delay(true));
            link->socket.emplace(std::move(socket));
        }
        auto ip = asio::ip::make_address(address);
        if (!ip.is_v4()) throw std::invalid_argument("the socket is IPv4 and cannot reach " + address);
        // Without this check the cast below would wrap: 65616 would quietly become port 80.
        if (port > 0xFFFF) throw std::invalid_argument("port " + std::to_string(port) + " out of range");
        tcp::endpoint endpoint(ip, static_cast<uint16_t>(port));
        link->socket->async_connect(endpoint, [this, link](const std::error_code& error) {
            OnConnect(link, error == asio::error::operation_aborted, error ? error.message() : std::string());
        });
    } catch (const std::exception& e) {
        Logger::Net.LogException(e);
    }
}

void NetSocket::OnConnect(const LinkPtr& link, bool aborted, const std::string& error) {
    Logger::Net.Log("连接回调  connectCallback");
    if (aborted || link->endedFlag) return;
    if (!error.empty()) {
        Logger::Net.Log(error);
        OnSocketDisconnect(link);
        return;
    }
    link->connected = true;
    {
        std::lock_guard lock(packetLock);
        if (link->ended) return;
        // Connected is queued before the first receive starts, so listeners see it ahead of any
        // frame of this link. PushInternalMsg takes the receive queue's lock again, which works
        // because the lock is re-entrant.
        PushInternalMsg(Packet::Connected);
    }
    BeginReceive(link);
}

void NetSocket::BeginReceive(const LinkPtr& link) {
    try {
        std::lock_guard lock(link->asioLock);
        if (link->endedFlag || !link->socket || !link->socket->is_open()) return;
        // New data goes behind the bytes already held: with 300 of 12288 held, the read starts at
        // offset 300 and takes at most 11988. OnReceive never continues with a full buffer, since
        // a read of length 0 would complete with 0 bytes and look like a close by the peer.
        auto free =
            asio::buffer(link->_byteRecvBuffer.data() + link->_recvBufferSize, kRecvBufferSize - link->_recvBufferSize);
        link->socket->async_read_some(free, [this, link](const std::error_code& error, size_t bytes) {
            OnReceive(link, error == asio::error::operation_aborted, error == asio::error::eof,
                      error && error != asio::error::eof ? error.message() : std::string(), bytes);
        });
    } catch (const std::exception& e) {
        Logger::Net.LogException(e);
        OnSocketDisconnect(link);
    }
}

void NetSocket::OnReceive(const LinkPtr& link, bool aborted, bool closedByPeer, const std::string& error,
                          size_t bytes) {
    if (aborted || link->endedFlag) return;
    if (!error.empty()) {
        Logger::Net.Log(error);
        OnSocketDisconnect(link);
        return;
    }
    if (closedByPeer || bytes == 0) {
        engine::Log::Error(kReconnectLine);
        OnSocketDisconnect(link);
        return;
    }
    link->_recvBufferSize += static_cast<int>(bytes);
    _lastRecvTime = Tick();

    FrameResult::Kind last = FrameResult::NotEnough;
    std::string badFrame;
    {
        // The lock covers the whole decoding loop. Supersede needs the same lock, so once it
        // returns no frame of that link is being decoded, and Shutdown may reset the builder.
        std::lock_guard lock(packetLock);
        if (link->ended) return;
        uint8_t* buffer = link->_byteRecvBuffer.data();
        int used = 0;
        for (;;) {
            FrameResult frame;
            try {
                int left = link->_recvBufferSize - used;
                frame = _packetBuilder->FromBytes(std::span(buffer + used, left), left, true);
            } catch (const std::exception& e) {
                frame.kind = FrameResult::Bad;
                frame.error = e.what();
            }
            last = frame.kind;
            if (frame.kind != FrameResult::Framed) {
                badFrame = frame.error;
                break;
            }
            // Size has to be the frame's full length in bytes and above 0, as it moves the loop to
            // the next frame. It is read before the packet is moved into the queue.
            used += static_cast<int>(frame.packet->Size);
            ++_recvPacketCount;
            _packetlist.push_back(std::move(frame.packet));
            packetsQueued = _packetlist.size();
        }
        // Moves the incomplete rest to the front. For 250 received bytes with frames of 100 and
        // 120, used is 220, and the remaining 30 bytes are moved to offset 0 to wait for more
        // data.
        if (used > 0) {
            std::memmove(buffer, buffer + used, link->_recvBufferSize - used);
            link->_recvBufferSize -= used;
        }
    }
    // Frames decoded before the bad one stay queued, and are therefore dispatched ahead of the
    // Disconnected event.
    if (last == FrameResult::Bad) {
        Logger::Net.Log("bad frame: " + badFrame);
        OnSocketDisconnect(link);
    } else if (link->_recvBufferSize >= kRecvBufferSize) {
        // A frame longer than the buffer can never complete.
        engine::Log::Error(kReconnectLine);
        OnSocketDisconnect(link);
    } else {
        BeginReceive(link);
    }
}

void NetSocket::PushInternalMsg(Packet::enInternalMsgType type) {
    Logger::Net.Log(std::string("推送网路信息  PushInternalMsg:") + InternalMsgName(type));
    auto packet = NetPacketPool::PopPacket(Packet::Internal);
    packet->MainCmd = type;
    std::lock_guard lock(packetLock);
    _packetlist.push_back(std::move(packet));
    packetsQueued = _packetlist.size();
}

// Ends a link after a failure, from a worker or from the owner's DoSend. It takes the locks one
// after another rather than nested, as a worker must hold only one at a time. When DoSend calls
// it, the send and socket locks are already held by the same thread and are simply entered again.
void NetSocket::OnSocketDisconnect(const LinkPtr& link) {
    Logger::Net.Log("OnSocketDisconnect");
    link->endedFlag = true;
    {
        std::lock_guard lock(packetLock);
        if (link->superseded) return;
        link->ended = true;
    }
    {
        std::lock_guard lock(lockObj);
        Shutdown(link);
    }
    {
        std::lock_guard lock(sendLock);
        _sendList.clear();
        sendsQueued = 0;
    }
    _lastRecvTime = 0;
    _lastSendTime = 0;
    std::lock_guard lock(packetLock);
    // Checked a second time because the owner may have superseded the link after the first check,
    // while no lock was held.
    if (!link->superseded) PushInternalMsg(Packet::Disconnected);
}

void NetSocket::Supersede(const LinkPtr& link) {
    link->endedFlag = true;
    std::lock_guard lock(packetLock);
    link->ended = true;
    link->superseded = true;
}

// Closing the socket makes its pending operations complete as aborted, which their handlers
// ignore. The test against current matters because the builder is shared: a late shutdown of an
// old link must not reset the state that a newer link is using.
void NetSocket::Shutdown(const LinkPtr& link) {
    std::lock_guard lock(lockObj);
    if (current != link || link->shut) return;
    link->shut = true;
    // The link has ended, so no frame of it is being deciphered now.
    _packetBuilder->Reset();
    std::lock_guard asioLock(link->asioLock);
    std::error_code ec;
    link->resolver.cancel();
    if (link->socket && link->socket->is_open()) {
        link->socket->shutdown(tcp::socket::shutdown_both, ec);
        // Shutting down a socket whose connect never completed gives not_connected, which is
        // expected and not logged.
        if (ec && ec != asio::error::not_connected) Logger::Net.Log(ec.message());
        link->socket->close(ec);
        if (ec) Logger::Net.Log(ec.message());
    }
}

// The pointer is kept without ownership, so a listener has to be unregistered before it is
// destroyed.
void NetSocket::Regiester(ISocketListener* o) {
    _listenerList.push_back(o);
    ++listenerVersion;
}

void NetSocket::UnRegiester(ISocketListener* o) {
    for (auto it = _listenerList.begin(); it != _listenerList.end(); ++it) {
        if (*it == o) {
            _listenerList.erase(it);
            ++listenerVersion;
            return;
        }
    }
}

void NetSocket::Update() {
    DoSend();
    DoDispatch();
}

void NetSocket::SendData(std::unique_ptr<Packet> packet) {
    if (!packet) return;
    {
        std::lock_guard lock(lockObj);
        if (!current || !current->connected || current->endedFlag) return;
    }
    std::lock_guard lock(sendLock);
    // The link may still drop between the check above and this push; the packet is then either
    // cleared by OnSocketDisconnect or fails in DoSend, which logs it.
    _sendList.push_back(std::move(packet));
    sendsQueued = _sendList.size();
}

void NetSocket::SendData(uint32_t mainCmd, uint32_t subCmd, int32_t handleCode, std::vector<uint8_t> dataBuffer) {
    {
        std::lock_guard lock(lockObj);
        if (!current || !current->connected || current->endedFlag) return;
    }
    auto packet = NetPacketPool::PopPacket(Packet::Network);
    packet->MainCmd = mainCmd;
    packet->SubCmd = subCmd;
    packet->CheckCode = handleCode;
    packet->Data = std::move(dataBuffer);
    std::lock_guard lock(sendLock);
    _sendList.push_back(std::move(packet));
    sendsQueued = _sendList.size();
}

void NetSocket::SendData(std::span<const uint8_t> wByteBuffer, int len) {
    {
        std::lock_guard lock(lockObj);
        if (!current || !current->connected || current->endedFlag) return;
    }
    FrameResult frame = _packetBuilder->FromBytes(wByteBuffer, len, false);
    // Bytes that do not hold a complete, valid frame are dropped without a message.
    if (frame.kind != FrameResult::Framed) return;
    std::lock_guard lock(sendLock);
    _sendList.push_back(std::move(frame.packet));
    sendsQueued = _sendList.size();
}

void NetSocket::send(std::unique_ptr<Packet> packet) {
    if (!packet) return;
    try {
        std::lock_guard lock(lockObj);
        LinkPtr link = current;
        if (!link || link->endedFlag) throw std::runtime_error("no socket to send on");
        auto frame = std::make_shared<std::vector<uint8_t>>(_packetBuilder->ToBytes(*packet));
        std::lock_guard asioLock(link->asioLock);
        if (!link->socket || !link->socket->is_open()) throw std::runtime_error("no socket to send on");
        // The handler holds the frame through a shared pointer, because Asio does not copy the
        // buffer and it must live until the write completes. The packet itself is no longer needed
        // and goes back to the pool at once.
        asio::async_write(*link->socket, asio::buffer(*frame),
                          [this, link, frame](const std::error_code& error, size_t) {
                              if (!error) return;
                              if (error == asio::error::operation_aborted || link->endedFlag) return;
                              Logger::Net.Log(error.message());
                              OnSocketDisconnect(link);
                          });
    } catch (const std::exception& e) {
        Logger::Net.LogException(e);
    }
    NetPacketPool::DropPacket(std::move(packet));
}

// Returns fewer bytes than the frame has when the link ends or an error comes after part of it was
// written, and throws when an error comes before the first byte. DoSend treats these differently:
// if 600 of 1000 bytes went out, the peer holds a broken frame and the link is dropped, whereas a
// throw is only logged.
size_t NetSocket::BlockingSend(Link& link, std::span<const uint8_t> frame) {
    // The socket lock is held, so the descriptor cannot be closed under this send.
    int fd = link.Descriptor();
    if (fd < 0 || link.endedFlag) throw std::runtime_error("no socket to send on");
    size_t sent = 0;
    while (sent < frame.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error code; otherwise SIGPIPE
        // would by default end the process.
        ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The socket's send buffer is full. The wait is short so that endedFlag, which a worker
        // can set without the socket lock held here, is soon seen.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (link.endedFlag) return sent;
            pollfd pfd{fd, POLLOUT, 0};
            ::poll(&pfd, 1, kSendPollMilliseconds);
            continue;
        }
        if (sent == 0) throw std::system_error(errno, std::generic_category(), "send");
        return sent;
    }
    return sent;
}

void NetSocket::DoSend() {
    // An idle drain takes no lock, so that it does not hold up the worker threads.
    if (sendsQueued == 0) return;
    std::lock_guard lock(sendLock);
    // One at a time from the front: a drop while sending empties the queue, and the loop ends.
    while (!_sendList.empty()) {
        std::unique_ptr<Packet> packet = std::move(_sendList.front());
        _sendList.pop_front();
        sendsQueued = _sendList.size();
        {
            std::lock_guard socketLock(lockObj);
            try {
                // Framing and writing happen under one hold of the socket lock, so Shutdown cannot
                // reset the builder or close the socket between them.
                std::vector<uint8_t> frame = _packetBuilder->ToBytes(*packet);
                LinkPtr link = current;
                if (!link) throw std::runtime_error("no socket to send on");
                if (BlockingSend(*link, frame) < frame.size()) OnSocketDisconnect(link);
            } catch (const std::exception& e) {
                Logger::Net.LogException(e);
            }
        }
        NetPacketPool::DropPacket(std::move(packet));
    }
}

void NetSocket::DoDispatch() {
    if (packetsQueued == 0) return;
    std::lock_guard lock(packetLock);
    // Packets queued by a listener's own call wait for the next drain.
    std::deque<std::unique_ptr<Packet>> batch;
    // The receive queue's lock stays held while the listeners run, so workers that want to queue a
    // frame wait until the whole batch is done.
    batch.swap(_packetlist);
    packetsQueued = 0;
    for (auto& packet : batch) {
        try {
            // Exceptions are caught per packet, so one failing handler does not cost the rest of
            // the batch.
            Dispatch(*packet);
        } catch (const std::exception& e) {
            Logger::Net.LogException(e);
        }
        NetPacketPool::DropPacket(std::move(packet));
    }
}

void NetSocket::Dispatch(Packet& packet) {
    // Without any listener, frames are discarded as well and do not reach HandlePacket.
    if (_listenerList.empty()) return;
    if (packet.PacketType == Packet::Internal) {
        void (ISocketListener::*call)(NetSocket&) = nullptr;
        switch (packet.MainCmd) {
            case Packet::Connected:
                call = &ISocketListener::OnSocketConnected;
                break;
            case Packet::Disconnected:
                call = &ISocketListener::OnSocketDisconnected;
                break;
            case Packet::Timeout:
                call = &ISocketListener::OnSocketConnectTimout;
                break;
            default:
                return;
        }
        // A listener that changes the list during its call ends this packet's dispatch.
        uint64_t version = listenerVersion;
        for (size_t i = 0; i < _listenerList.size() && version == listenerVersion; ++i)
            (_listenerList[i]->*call)(*this);
    } else if (packet.PacketType == Packet::Network) {
        HandlePacket(packet);
    } else {
        throw std::runtime_error(std::string("incorrect packet:") + PacketTypeName(packet.PacketType));
    }
}

void NetSocket::HandlePacket(Packet&) {}

void NetSocket::Close() {
    Logger::Net.Log("Close Socket. IP:" + serverHost + " Port:" + std::to_string(serverPort));
    // Has to come before Supersede, because BlockingSend refuses a link whose endedFlag is set.
    DoSend();
    LinkPtr link;
    {
        std::lock_guard lock(lockObj);
        link = current;
    }
    if (!link) return;
    Supersede(link);
    std::lock_guard lock(lockObj);
    Shutdown(link);
}

// Polls with a timeout of 0, so it does not wait. A socket reported readable with 0 bytes
// available has been closed by the peer; with 20 bytes available it merely holds unread data and
// counts as connected.
bool NetSocket::CheckSocketConnected() {
    std::lock_guard lock(lockObj);
    if (!current) return false;
    int fd = current->Descriptor();
    if (fd < 0) return false;
    pollfd pfd{fd, POLLIN, 0};
    int ready = ::poll(&pfd, 1, 0);
    if (ready < 0) {
        Logger::Net.Log(std::strerror(errno));
        return false;
    }
    if (ready > 0 && (pfd.revents & (POLLIN | POLLHUP | POLLERR))) {
        int available = 0;
        if (::ioctl(fd, FIONREAD, &available) < 0) {
            Logger::Net.Log(std::strerror(errno));
            return false;
        }
        if (available == 0) return false;
    }
    return true;
}

bool NetSocket::CheckAlive() {
    {
        std::lock_guard lock(lockObj);
        if (!current || current->Descriptor() < 0 || !current->connected) return true;
    }
    // The limit is 5 * 6000 = 30000 ms: 29999 is alive, 30000 is not. Unsigned subtraction
    // survives the wrap of the tick: from 4294967000 to 500 gives 796. The signed cast covers a
    // worker storing a newer time during the evaluation, as a difference of -1 then counts as
    // alive and not as a huge gap.
    return static_cast<int32_t>(Tick() - _lastRecvTime.load()) < 5 * NetOptions::Timeout;
}
