#pragma once
// The reply handlers of a game room: room configuration, game ratio, score configuration, table
// status, user score and status, request and logon failures, system messages. Each entry point
// looks at the sub command only; a caller routes the connection's packets to them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/core/Singleton.h"
#include "game/socket/LobbyRecords.h"
#include "game/socket/Packet.h"
#include "game/socket/PlayerInfo.h"
#include "game/socket/ProtocolNamespaces.h"
#include "game/socket/WireGameRoom.h"
#include "game/socket/WireLogonServer.h"
#include "game/socket/WireServiceMessages.h"

namespace com::Drovik::Pardix::Services::Corvane {

class GameProtocol : public Singleton<GameProtocol> {
    DESCRIBED(GameProtocol, Singleton<GameProtocol>)
public:
    GameProtocol() : m_bizhi(1) {}

    void OnConfigResp(const Packet& packet);
    void OnGameResp(const Packet& packet);
    void OnStatusResp(const Packet& packet);
    void OnUserResp(const Packet& packet);
    void OnLogonResp(const Packet& packet);
    void OnCommandResp(const Packet& packet);

    // The game ratio and the server of the last game-ratio reply.
    int32_t m_bizhi;
    uint32_t m_serverID = 0;

private:
    // Each decoder returns what it decoded (nothing for a payload that is too short); the entry
    // points drop it, for no part of the client keeps these results yet.
    std::optional<CMD_GR_ConfigServer> OnConfigServerResp(const Packet& packet);
    std::optional<CMD_CS_S_GameBiZhi> ChildGameBiZhi(const Packet& packet);
    CMD_GR_ServerScoreConfig ChildGameScoreConfig(const Packet& packet);
    CMD_CM_SystemMessage OnGameMessageResp(const Packet& packet);
    std::optional<CMD_GR_UserScore> OnUserScoreResp(const Packet& packet);
    std::optional<CMD_GR_UserStatus> OnUserStatusResp(const Packet& packet);
    CMD_GR_RequestFailure OnRequestFailure(const Packet& packet);
    CMD_GP_LogonFailure OnLogonFailure(const Packet& packet);
    // The tables of a table-information reply, read as far as the payload goes.
    std::vector<Data::SRoomDeskItem> OnTableInfo(const Packet& packet);
    void OnTableStatus(const Packet& packet);
    void OnUserWaitDistribute(const Packet& packet);
    // No entry point routes to these three.
    std::optional<Data::PlayerInfo> OnUserEnterResp(const Packet& packet);
    std::optional<CMD_GR_S_AccessScore> OnGetCunQuFenScore(const Packet& packet);
    std::optional<CMD_GR_S_AccessScoreUpdate> OnGetCunQuFenScore_Update(const Packet& packet);
};

}  // namespace com::Drovik::Pardix::Services::Corvane

DESCRIBE_SHARED(Corvane::GameProtocol, m_bizhi, m_serverID, OnConfigResp, OnGameResp, OnStatusResp, OnUserResp,
                OnLogonResp, OnCommandResp, OnConfigServerResp, ChildGameBiZhi, ChildGameScoreConfig, OnGameMessageResp,
                OnUserScoreResp, OnUserStatusResp, OnRequestFailure, OnLogonFailure, OnTableInfo, OnTableStatus,
                OnUserWaitDistribute, OnUserEnterResp, OnGetCunQuFenScore, OnGetCunQuFenScore_Update)
