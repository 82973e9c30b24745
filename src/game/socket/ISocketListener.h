#pragma once
// What the owner of a connection hears from its drain.
#include "game/socket/Packet.h"

class NetSocket;

class ISocketListener {
public:
    virtual ~ISocketListener() = default;
    virtual void OnSocketConnected(NetSocket& socket) = 0;
    virtual void OnSocketDisconnected(NetSocket& socket) = 0;
    // The connection never raises a time-out; the event exists for a connection that does.
    virtual void OnSocketConnectTimout(NetSocket& socket) = 0;
    // Not called by NetSocket; a derived connection may route its packets here.
    virtual bool OnMessage(NetSocket& socket, Packet& packet) = 0;
};
