#include "game/socket/GameProtocol.h"

#include "engine/scene/Log.h"
#include "game/socket/ByteBufferPool.h"
#include "game/socket/CommonDefine.h"
#include "game/socket/GameConvert.h"
#include "game/socket/ProtoHelper.h"
#include "game/socket/SubCommand.h"
#include "game/socket/WireGameRecords.h"

[[maybe_unused]] static const bool gameProtocolSingletonRegistered =
    engine::reflect::RegisterDescription<Singleton<Corvane::GameProtocol>>();

namespace com::Drovik::Pardix::Services::Corvane {

using Utility::GameConvert;

namespace {

constexpr const char* kDataError = "data error!";

// True when the payload holds at least the structure; otherwise the warning is written.
template <class T>
bool LongEnough(const Packet& packet, const char* warning) {
    if (packet.DataSize() >= wire::WireSize<T>()) return true;
    engine::Log::Warning(warning);
    return false;
}

}  // namespace

void GameProtocol::OnConfigResp(const Packet& packet) {
    switch (packet.SubCmd) {
        case SubCommand::SUB_GR_CONFIG_SERVER:
            OnConfigServerResp(packet);
            break;
        case SubCommand::SUB_GR_CONFIG_GAME_BIZHI:
            ChildGameBiZhi(packet);
            break;
        case SubCommand::SUB_GR_CONFIG_SERVER_SCORE:
            ChildGameScoreConfig(packet);
            break;
        default:
            break;
    }
}

void GameProtocol::OnGameResp(const Packet& packet) {
    if (packet.SubCmd == SubCommand::SUB_GF_MESSAGE) OnGameMessageResp(packet);
}

void GameProtocol::OnStatusResp(const Packet& packet) {
    if (packet.SubCmd == SubCommand::SUB_GR_TABLE_INFO)
        OnTableInfo(packet);
    else if (packet.SubCmd == SubCommand::SUB_GR_TABLE_STATUS)
        OnTableStatus(packet);
}

void GameProtocol::OnUserResp(const Packet& packet) {
    switch (packet.SubCmd) {
        case SubCommand::SUB_GR_USER_WAIT_DISTRIBUTE:
            OnUserWaitDistribute(packet);
            break;
        case SubCommand::SUB_GR_USER_SCORE:
            OnUserScoreResp(packet);
            break;
        case SubCommand::SUB_GR_USER_STATUS:
            OnUserStatusResp(packet);
            break;
        case SubCommand::SUB_GR_REQUEST_FAILURE:
            OnRequestFailure(packet);
            break;
        default:
            break;
    }
}

void GameProtocol::OnLogonResp(const Packet& packet) {
    if (packet.SubCmd == SubCommand::SUB_GR_LOGON_ERROR) OnLogonFailure(packet);
}

void GameProtocol::OnCommandResp(const Packet&) {}

std::optional<CMD_GR_ConfigServer> GameProtocol::OnConfigServerResp(const Packet& packet) {
    if (!LongEnough<CMD_GR_ConfigServer>(packet, kDataError)) return std::nullopt;
    return GameConvert::ByteToStruct<CMD_GR_ConfigServer>(packet.Data);
}

std::optional<CMD_CS_S_GameBiZhi> GameProtocol::ChildGameBiZhi(const Packet& packet) {
    if (!LongEnough<CMD_CS_S_GameBiZhi>(packet, kDataError)) return std::nullopt;
    auto ratio = GameConvert::ByteToStruct<CMD_CS_S_GameBiZhi>(packet.Data);
    m_bizhi = ratio.fBiZhi;
    m_serverID = ratio.dwServerID;
    return ratio;
}

CMD_GR_ServerScoreConfig GameProtocol::ChildGameScoreConfig(const Packet& packet) {
    return GameConvert::ByteToStruct<CMD_GR_ServerScoreConfig>(packet.Data);
}

CMD_CM_SystemMessage GameProtocol::OnGameMessageResp(const Packet& packet) {
    auto message = GameConvert::ByteToStruct<CMD_CM_SystemMessage>(packet.Data);
    engine::Log::Info("CMD_CM_SystemMessage : " + message.szString.value_or(""));
    return message;
}

std::optional<CMD_GR_UserScore> GameProtocol::OnUserScoreResp(const Packet& packet) {
    if (!LongEnough<CMD_GR_UserScore>(packet, kDataError)) return std::nullopt;
    return GameConvert::ByteToStruct<CMD_GR_UserScore>(packet.Data);
}

std::optional<CMD_GR_UserStatus> GameProtocol::OnUserStatusResp(const Packet& packet) {
    if (!LongEnough<CMD_GR_UserStatus>(packet, kDataError)) return std::nullopt;
    return GameConvert::ByteToStruct<CMD_GR_UserStatus>(packet.Data);
}

CMD_GR_RequestFailure GameProtocol::OnRequestFailure(const Packet& packet) {
    return GameConvert::ByteToStruct<CMD_GR_RequestFailure>(packet.Data);
}

CMD_GP_LogonFailure GameProtocol::OnLogonFailure(const Packet& packet) {
    return GameConvert::ByteToStruct<CMD_GP_LogonFailure>(packet.Data);
}

std::vector<Data::SRoomDeskItem> GameProtocol::OnTableInfo(const Packet& packet) {
    std::vector<Data::SRoomDeskItem> desks;
    PooledByteBuffer buffer(packet.Data);
    uint16_t count = buffer->PopUInt16();
    // Each table takes two bytes; a count that promises more than the payload holds is read as far
    // as it goes.
    for (uint32_t i = 0; i < count && buffer->RemainLength() >= 2; ++i) {
        buffer->PopByte();
        Data::SRoomDeskItem desk;
        desk.DeskID = i;
        desk.Status = buffer->PopByte();
        desks.push_back(desk);
    }
    return desks;
}

void GameProtocol::OnTableStatus(const Packet& packet) {
    PooledByteBuffer buffer(packet.Data);
    buffer->PopUInt16();
    buffer->PopByte();
    buffer->PopByte();
}

void GameProtocol::OnUserWaitDistribute(const Packet&) {}

std::optional<Data::PlayerInfo> GameProtocol::OnUserEnterResp(const Packet& packet) {
    if (!LongEnough<tagUserInfoHead>(packet, kDataError)) return std::nullopt;
    auto head = GameConvert::ByteToStruct<tagUserInfoHead>(packet.Data, wire::WireSize<tagUserInfoHead>());
    Data::PlayerInfo player = ProtoHelper::InitPlayerInfo(head);
    PooledByteBuffer buffer(packet.Data);
    buffer->SetPosition(static_cast<int>(wire::WireSize<tagUserInfoHead>()));
    for (;;) {
        std::string text;
        uint16_t type = ProtoHelper::ReadDescDataString(*buffer, text);
        if (type == CommonDefine::DTP_NULL) break;
        if (type == CommonDefine::DTP_GR_NICK_NAME) player.NickName = text;
    }
    return player;
}

std::optional<CMD_GR_S_AccessScore> GameProtocol::OnGetCunQuFenScore(const Packet& packet) {
    if (!LongEnough<CMD_GR_S_AccessScore>(packet, "存取分返回结果_data error!")) return std::nullopt;
    return GameConvert::ByteToStruct<CMD_GR_S_AccessScore>(packet.Data);
}

std::optional<CMD_GR_S_AccessScoreUpdate> GameProtocol::OnGetCunQuFenScore_Update(const Packet& packet) {
    if (!LongEnough<CMD_GR_S_AccessScoreUpdate>(packet, "玩家存取分更新_data error!")) return std::nullopt;
    return GameConvert::BytesToStuct<CMD_GR_S_AccessScoreUpdate>(packet.Data);
}

}  // namespace com::Drovik::Pardix::Services::Corvane

DEFINE_DESCRIPTION(Corvane::GameProtocol)
