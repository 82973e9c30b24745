#pragma once
// Descriptor strings (the optional texts that follow a fixed wire structure) and the factories
// that make state records from decoded wire structures. A record shares the arrays of its structure.
#include <cstdint>
#include <string>

#include "game/socket/ByteBuffer.h"
#include "game/socket/LobbyRecords.h"
#include "game/socket/PlatformRecords.h"
#include "game/socket/PlayerInfo.h"
#include "game/socket/SGameRoomItem.h"
#include "game/socket/UserInfo.h"
#include "game/socket/WireDatabaseRecords.h"
#include "game/socket/WireGameRecords.h"
#include "game/socket/WireLogonServer.h"
#include "game/socket/WireServiceMessages.h"

namespace com::Drovik::Pardix::Services::Corvane {

class ProtoHelper {
public:
    ProtoHelper() = delete;

    // Reads the next descriptor at the buffer's position into text and returns its type; 0 ends a
    // list (4 or fewer bytes left, or a type of 0), and then text keeps what it held. A size beyond
    // the bytes left gives an empty text and moves past the head only.
    static uint16_t ReadDescDataString(ByteBuffer& buffer, std::string& text);
    // Appends one descriptor at the buffer's length. Throws std::length_error for a text whose
    // UTF-16 bytes the 16-bit size cannot express, and std::invalid_argument when the descriptor
    // does not fit the buffer; nothing is appended then. True otherwise.
    static bool AppendDescDataString(ByteBuffer& buffer, uint16_t type, const std::string& text);

    static Data::PlayerInfo InitPlayerInfo(const tagUserInfoHead& head);
    static Data::UserInfo InitUserInfo(const CMD_GP_LogonSuccess& logon);
    static Data::SGameRoomItem InitGameRoomItem(const tagGameServer& server);
    static Data::SGameKindItem InitGameKindItem(const tagGameKind& kind);
    static Data::SGameTypeItem InitGameTypeItem(const tagGameType& type);
    static Data::SGameNodeItem InitGameNodeItem(const tagGameNode& node);
    static Data::RelisfItem InitRelisfInfo(const CMD_GP_PlatformActivityinfo& activity);

    static Data::UserInfoTwo InitUserInfoTwo(const CMD_GP_Send_LoginInfoMation& info);
    static UserSignInInfo InitUserSignInInfo(const CMD_GP_UserSignInInfo& info);
    static Data::UserGiftshow InitGiftshowinfo(const CMD_GP_GiftResultReturn& gift);
    static Data::UserMissionshow InitMissionshowinfo(const CMD_GP_SCMission& mission);
    static Data::UserAvtivity1 InitUserAvtivity1(const CMD_GP_PlatformActivityinfo& activity);
    static Data::UserAvtivity2 InitUserAvtivity2(const CMD_GP_PlatformActivityinfo& activity);
    static Data::UserAvtivity3 InitUserAvtivity3(const CMD_GP_PlatformActivityinfo& activity);
    static Data::LotteryItem InitLotteryIteminfo(const CMD_GP_PlatformGoodsinfo& goods);
    static Data::ExchangeGoods InitExchangeinfo(const CMD_GP_ExchangeGoodsinfo& exchange);
    static Data::ExchangeAddress InitExchangeAddress(const CMD_GP_ExchangeAddressinfo& address);
    static Data::ExchangeGoodItem InitExchangeGoodInfo(const CMD_GP_ExchangeRecordinfo& record);
    static Data::NoticeItem InitNoticeInfo(const CMD_GP_PlatformNoticeinfo& notice);
    static Data::RedeemCodeinfo InitredeemCodeinfo(const CMD_GP_RedeemCodeinfo& code);
    static Data::SGameBankItem InitGameBankItem(const DBO_GP_UserbankRecord& record);
    static Data::SGameRankingItem InitGameRankingItem(const SUB_GP_System_UserRanking& ranking);
    static Data::UserGiftInfo InitGiftItem(const CMD_GP_TakeGift& gift);
    static UserMailBoxInfo InitMailBoxItem(const CMD_SC_MailBoxInfo& mail);
    static Data::UserRelief InitReliefInfo(const DBR_GP_tagUserRelief& relief);

    static ClickNum InitClickNum();
    static LotteryNum InitLotteryNum();
    static LotteryNum InitLotteryNum(int _num);
};

}  // namespace com::Drovik::Pardix::Services::Corvane
