#pragma once
// The packet header, the descriptor head and the time record of the protocol.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services {

struct SYSTEMTIME {
    static constexpr bool kWide = false;
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};

}  // namespace com::Drovik::Pardix::Services

namespace com::Drovik::Pardix::Services::Corvane {

// Packet header, written and read by the packet builder.
struct CMD_Head_8 {
    static constexpr bool kWide = false;
    uint8_t MessageVer = 0;
    uint8_t CheckCode = 0;
    uint16_t DataSize = 0;
    uint16_t MainCmdID = 0;
    uint16_t SubCmdID = 0;
};

// Written and read by the descriptor-string writer and reader.
struct tagDataDescribe {
    static constexpr bool kWide = true;
    uint16_t wDataSize = 0;
    uint16_t wDataDescribe = 0;
};

}  // namespace com::Drovik::Pardix::Services::Corvane

DESCRIBE_UNREGISTERED(Pardix::SYSTEMTIME, wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds)
DESCRIBE_UNREGISTERED(Corvane::CMD_Head_8, MessageVer, CheckCode, DataSize, MainCmdID, SubCmdID)
DESCRIBE_UNREGISTERED(Corvane::tagDataDescribe, wDataSize, wDataDescribe)

static_assert(wire::WireSize<Pardix::SYSTEMTIME>() == 16);
static_assert(wire::WireSize<Corvane::CMD_Head_8>() == 8);
static_assert(wire::WireSize<Corvane::tagDataDescribe>() == 4);
