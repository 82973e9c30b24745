#pragma once
// The client connection to a server of the card-game platform: one TCP stream of frames, framed and
// optionally enciphered by a packet builder.
//
// Lookup, connect and receive complete on the connection's own worker threads, which only fill the
// receive queue or drop the connection. The owner calls Update once per frame from one thread: it
// writes every queued packet to the socket, then hands every received packet and event to the
// listeners (connection events) or to HandlePacket (frames). Listener calls may send, close,
// reconnect and register; the owner must not destroy the connection from inside one.
//
// Locks, always taken in this order by the owner's thread: send queue, socket, receive queue (a
// listener that sends takes the send queue inside the receive queue; all three are re-entrant).
// Worker threads hold at most one of them at a time.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "game/socket/IPacketBuilder.h"
#include "game/socket/ISocketListener.h"
#include "game/socket/Packet.h"

class NetSocket {
public:
    NetSocket(int id, std::unique_ptr<IPacketBuilder> builder);
    virtual ~NetSocket();
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    const std::string& ServerHost() const { return serverHost; }
    uint32_t ServerPort() const { return serverPort; }

    // Closes an existing socket, then looks the host up (when it contains one of the domain
    // suffixes) or connects to it as an address literal. A host that is neither throws
    // std::invalid_argument before anything is started. Always true.
    virtual bool StartConnect(const std::string& host, uint32_t port);
    bool Reconnect();
    // True for a host that contains one of NetOptions::DomainSuffixList anywhere in it.
    static bool NeedsLookup(const std::string& host);

    // Listeners are called in registration order; a listener registered twice is called twice.
    void Regiester(ISocketListener* o);
    // Removes the first occurrence.
    void UnRegiester(ISocketListener* o);

    // The per-frame drain: sends the send queue, then dispatches the receive queue.
    void Update();

    // Queues the packet when connected; otherwise it is freed without a message.
    virtual void SendData(std::unique_ptr<Packet> packet);
    virtual void SendData(uint32_t mainCmd, uint32_t subCmd, int32_t handleCode, std::vector<uint8_t> dataBuffer);
    // Queues the first frame of the given plain bytes; bytes after it are ignored.
    void SendData(std::span<const uint8_t> wByteBuffer, int len);
    // Frames the packet and writes it with one asynchronous send, apart from the drain's queue.
    void send(std::unique_ptr<Packet> packet);

    // False without a socket, or when the peer has closed it.
    bool CheckSocketConnected();
    // True unless connected and nothing was received for five times NetOptions::Timeout.
    bool CheckAlive();

    // Every received frame; empty here, for a derived connection to route.
    virtual void HandlePacket(Packet& packet);
    // Sends what is queued, then shuts the socket down; raises no event.
    virtual void Close();

    int ID;

protected:
    // The millisecond tick that the connection's times are taken from.
    static uint32_t Tick();

    // Tick of the last received data.
    std::atomic<uint32_t> _lastRecvTime{0};
    std::atomic<uint32_t> _lastSendTime{0};
    std::atomic<int32_t> _recvPacketCount{0};
    uint32_t _lostCount = 0;

private:
    struct Link;
    struct Service;
    using LinkPtr = std::shared_ptr<Link>;

    void AsyncConnect(const LinkPtr& link, const std::string& address, uint32_t port);
    void OnLookup(const LinkPtr& link, const std::string& error, const std::vector<std::string>& addresses);
    void OnConnect(const LinkPtr& link, bool aborted, const std::string& error);
    void BeginReceive(const LinkPtr& link);
    void OnReceive(const LinkPtr& link, bool aborted, bool closedByPeer, const std::string& error, size_t bytes);
    void OnSocketDisconnect(const LinkPtr& link);
    // Ends a link for good: no event of it will reach the listeners.
    void Supersede(const LinkPtr& link);
    void Shutdown(const LinkPtr& link);
    void PushInternalMsg(Packet::enInternalMsgType type);
    void DoSend();
    size_t BlockingSend(Link& link, std::span<const uint8_t> frame);
    void DoDispatch();
    void Dispatch(Packet& packet);

    std::unique_ptr<Service> service;
    std::unique_ptr<IPacketBuilder> _packetBuilder;
    std::recursive_mutex lockObj;
    std::recursive_mutex packetLock;
    std::recursive_mutex sendLock;
    std::deque<std::unique_ptr<Packet>> _packetlist;
    std::deque<std::unique_ptr<Packet>> _sendList;
    // The queues' lengths, written under their locks and read without, by the drain.
    std::atomic<size_t> packetsQueued{0};
    std::atomic<size_t> sendsQueued{0};
    std::vector<ISocketListener*> _listenerList;
    uint64_t listenerVersion = 0;
    // The connection being made or held (guarded by the socket lock); none while idle.
    LinkPtr current;
    std::string serverHost;
    uint32_t serverPort = 0;
};
