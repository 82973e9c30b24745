#pragma once
// The protocol's own types: every wire structure and every state record.
#include <tuple>

#include "game/socket/GameList.h"
#include "game/socket/LobbyRecords.h"
#include "game/socket/PlatformRecords.h"
#include "game/socket/PlayerInfo.h"
#include "game/socket/SGameRoomItem.h"
#include "game/socket/UserInfo.h"
#include "game/socket/WireStructures.h"

namespace records {

using AllRecords = std::tuple<
    PardixData::PlayerInfo, PardixData::UserInfo, PardixData::SGameRoomItem, PardixData::GameList,
    PardixData::SRoomDeskItem, PardixData::SGameTypeItem, PardixData::SGameKindItem, PardixData::SGameNodeItem,
    PardixData::SGameBankItem, PardixData::SGameRankingItem, PardixData::SGameGiftItem, PardixData::LotteryItem,
    PardixData::NoticeItem, PardixData::RelisfItem, PardixData::ExchangeGoodItem, PardixData::UserGiftInfo,
    PardixData::UserAvtivity1, PardixData::UserAvtivity2, PardixData::UserAvtivity3, PardixData::ExchangeGoods,
    PardixData::ExchangeAddress, PardixData::RedeemCodeinfo, PardixData::UserRelief, PardixData::UserGiftshow,
    PardixData::UserMissionshow, PardixData::UserInfoTwo, UserSignInInfo, UserMailBoxInfo, ClickNum, LotteryNum>;

}  // namespace records
