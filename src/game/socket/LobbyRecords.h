/*
 * Declares plain structs of lobby data, with no methods and no checks on what they hold. Numeric
 * members start at 0, so a record that nobody filled looks the same as one whose values really are
 * 0. After the namespace closes, a macro line for each struct lists its members by name, which
 * ties every declaration to its line below: the two have to be changed together.
 */
#pragma once
// The lobby's plain records: tables, game types, kinds and nodes, bank records, rankings, gifts,
// lottery goods, notices and relief activities.
#include <cstdint>

#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Data {

// How a room's game is hosted.
enum enGameHostType : int32_t { Scene = 0, Socket = 1, IPC = 2 };

struct SRoomDeskItem {
    // The table's index, from 0.
    uint32_t DeskID = 0;
    uint8_t Status = 0;
};

struct SGameTypeItem {
    uint32_t ID = 0;
    OptText Name;
};

// A kind has an ID as well as a KindID, whereas SGameNodeItem has a KindID and a NodeID but no ID,
// so values moved between the two have to be matched by member name, not by position.
struct SGameKindItem {
    uint32_t ID = 0;
    uint32_t KindID = 0;
    uint32_t JoinID = 0;
    uint32_t SortID = 0;
    OptText Name;
};

struct SGameNodeItem {
    uint32_t KindID = 0;
    uint32_t JoinID = 0;
    uint32_t SortID = 0;
    uint32_t NodeID = 0;
    OptText Name;
};

struct SGameBankItem {
    int64_t TrdeType = 0;
    int64_t SwapScore = 0;
    int64_t time = 0;
};

struct SGameRankingItem {
    int32_t Ranking = 0;
    int32_t title = 0;
    OptText NickName;
    int32_t VIPLevel = 0;
    int64_t TempNum = 0;
    int32_t playerID = 0;
    int32_t IsClick = 0;
};

// Nothing fills one: gifts arrive as UserGiftInfo, which has the same values.
struct SGameGiftItem {
    int32_t GiftType = 0;
    int32_t GiftTime = 0;
    int64_t SendGold = 0;
    int32_t FrozenNumb = 0;
    int32_t LockNumb = 0;
    int32_t CallNumb = 0;
    int32_t LoveLiness = 0;
    int32_t Activity = 0;
    int32_t UserLove = 0;
    int64_t UserGold = 0;
    int32_t UserActivity = 0;
};

struct LotteryItem {
    int32_t GoodsId = 0;
    int32_t Lottery = 0;
    OptText GoodsPicture;
    OptText GoodsName;
};

struct NoticeItem {
    int32_t NoticeID = 0;
    OptText QQ;
    OptText WeChat;
    OptText title;
    OptText TextInfo;
};

// The two dates are 64 bits wide and GiftTime is 32, so a date stored in GiftTime would lose its
// upper half.
struct RelisfItem {
    int32_t ActivityID = 0;
    int32_t GiftType = 0;
    int32_t GiftTime = 0;
    // One number, while the activity carries an array of prizes; nothing fills it.
    int32_t mailPrize = 0;
    int64_t ActivityBeginDate = 0;
    int64_t ActivityendDate = 0;
    OptText PictureAddress;
};

// dwUserID is signed, so comparing it with a uint32_t turns -1 into 4294967295.
struct ExchangeGoodItem {
    int32_t dwUserID = 0;
    int32_t GoodsId = 0;
    int32_t Lottery = 0;
    OptText GoodsName;
    int64_t Exchangedate = 0;
    int32_t isHandle = 0;
};

}  // namespace com::Drovik::Pardix::Services::Data

// Each list names all members of its struct in declaration order, including those that nothing
// fills, such as mailPrize.
DESCRIBE_UNREGISTERED(PardixData::SRoomDeskItem, DeskID, Status)
DESCRIBE_UNREGISTERED(PardixData::SGameTypeItem, ID, Name)
DESCRIBE_UNREGISTERED(PardixData::SGameKindItem, ID, KindID, JoinID, SortID, Name)
DESCRIBE_UNREGISTERED(PardixData::SGameNodeItem, KindID, JoinID, SortID, NodeID, Name)
DESCRIBE_UNREGISTERED(PardixData::SGameBankItem, TrdeType, SwapScore, time)
DESCRIBE_UNREGISTERED(PardixData::SGameRankingItem, Ranking, title, NickName, VIPLevel, TempNum, playerID, IsClick)
DESCRIBE_UNREGISTERED(PardixData::SGameGiftItem, GiftType, GiftTime, SendGold, FrozenNumb, LockNumb, CallNumb,
                      LoveLiness, Activity, UserLove, UserGold, UserActivity)
DESCRIBE_UNREGISTERED(PardixData::LotteryItem, GoodsId, Lottery, GoodsPicture, GoodsName)
DESCRIBE_UNREGISTERED(PardixData::NoticeItem, NoticeID, QQ, WeChat, title, TextInfo)
DESCRIBE_UNREGISTERED(PardixData::RelisfItem, ActivityID, GiftType, GiftTime, mailPrize, ActivityBeginDate,
                      ActivityendDate, PictureAddress)
DESCRIBE_UNREGISTERED(PardixData::ExchangeGoodItem, dwUserID, GoodsId, Lottery, GoodsName, Exchangedate, isHandle)
