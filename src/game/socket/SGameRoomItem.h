#pragma once
// A game room of the lobby, with the tables that it has.
#include <cstdint>
#include <vector>

#include "game/socket/LobbyRecords.h"

namespace com::Drovik::Pardix::Services::Data {

class SGameRoomItem {
public:
    // The room shows the reported count plus its virtual users; the reported count is not kept.
    void UpdateOnlineCnt(uint32_t dwCnt) { OnlineCnt = dwCnt + VirtualUser; }

    uint32_t ID = 0;
    uint32_t SortID = 0;
    uint32_t Version = 0;
    OptText ServiceIP;
    uint32_t ServicePort = 0;
    uint32_t GameRule = 0;
    uint32_t DeskCount = 0;
    uint32_t LessPoint = 0;
    uint32_t BasePoint = 0;
    uint32_t Level = 0;
    uint32_t DeskPeople = 0;
    OptText Name;
    uint32_t GameNameID = 0;
    uint32_t VirtualUser = 0;
    uint32_t OnlineCnt = 0;
    uint32_t LessMoney2Enter = 0;
    enGameHostType HostType = Scene;
    bool AutoSit = false;
    uint32_t FullCount = 0;
    std::vector<SRoomDeskItem> Desks;
    uint32_t NodeID = 0;
    bool IsEducate = false;
    uint32_t Agent = 0;
};

}  // namespace com::Drovik::Pardix::Services::Data

// Desks, a data member among properties, is described last, as the room's records show it.
DESCRIBE_UNREGISTERED(PardixData::SGameRoomItem, ID, SortID, Version, ServiceIP, ServicePort, GameRule, DeskCount,
                      LessPoint, BasePoint, Level, DeskPeople, Name, GameNameID, VirtualUser, OnlineCnt,
                      LessMoney2Enter, HostType, AutoSit, FullCount, NodeID, IsEducate, Agent, Desks, UpdateOnlineCnt)
