/*
 * Declares fixed-size records, lists their fields for the description macros and pins the byte
 * size of each at compile time. The sizes are plain sums of the field widths without alignment
 * padding, so they can differ from sizeof. A change of a field therefore has to be made in the
 * struct, in its DESCRIBE list and in its size check together.
 */
#pragma once
// Bank, ranking, recharge, payment and relief records.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Corvane {

// Argument of ProtoHelper.InitGameBankItem.
struct DBO_GP_UserbankRecord {
    static constexpr bool kWide = true;
    int64_t TrdeType = 0;
    int64_t SwapScore = 0;
    int64_t time = 0;
};

// Differs from DBO_GP_UserbankRecord only in the case of one letter, yet it is a separate type of
// 4 bytes instead of 24.
struct DBO_GP_UserBankRecord {
    static constexpr bool kWide = true;
    uint32_t UserId = 0;
};

struct DBO_GP_RankingReg {
    static constexpr bool kWide = true;
    uint32_t UserID = 0;
    int32_t RegistType = 0;
};

// Argument of ProtoHelper.InitGameRankingItem.
struct SUB_GP_System_UserRanking {
    static constexpr bool kWide = true;
    int32_t Ranking = 0;
    int32_t title = 0;
    // With kWide true, a text unit takes two bytes, so this field fills 64.
    FixedText<32> NickName;
    int32_t VIPLevel = 0;
    int64_t TempNum = 0;
    int32_t playerID = 0;
    int32_t IsClick = 0;
};

struct DBO_GP_RechangeInfo {
    static constexpr bool kWide = true;
    int32_t isPaySuccess = 0;
    int32_t dwUserID = 0;
    int64_t Score = 0;
    int32_t PreMemberOrder = 0;
    int32_t MemberOrder = 0;
    int32_t RechargeMoney = 0;
    int32_t GiftType = 0;
    int64_t SendGold = 0;
    int32_t FrozenNumb = 0;
    int32_t LockNumb = 0;
    int32_t CallNumb = 0;
    int32_t LoveLiness = 0;
    int32_t Activity = 0;
    int32_t MonCardDay = 0;
    int32_t UnlockGun = 0;
};

struct DBO_GP_PayGoodsInfo {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
    int32_t dwGoodsType = 0;
    int32_t dwGoodsID = 0;
    FixedText<30> order;
    FixedText<30> dwGoodsName;
    int32_t dwPayMoney = 0;
    FixedText<100> dwCallBackUrl;
};

// Argument of ProtoHelper.InitReliefInfo.
struct DBR_GP_tagUserRelief {
    // There is no text in this record, so kWide has no bearing on its 40 bytes.
    static constexpr bool kWide = false;
    int64_t dwUserID = 0;
    int64_t ReliefGold = 0;
    int64_t ReliefConstraint = 0;
    int32_t ReceiveTimes = 0;
    int32_t ReceiveTotalTimes = 0;
    int64_t UserGold = 0;
};

}  // namespace com::Drovik::Pardix::Services::Corvane

// The lists follow the declaration order. The size checks cannot reveal two swapped fields of
// equal width, such as TrdeType and SwapScore.
DESCRIBE_UNREGISTERED(Corvane::DBO_GP_UserbankRecord, TrdeType, SwapScore, time)
DESCRIBE_UNREGISTERED(Corvane::DBO_GP_UserBankRecord, UserId)
DESCRIBE_UNREGISTERED(Corvane::DBO_GP_RankingReg, UserID, RegistType)
DESCRIBE_UNREGISTERED(Corvane::SUB_GP_System_UserRanking, Ranking, title, NickName, VIPLevel, TempNum, playerID,
                      IsClick)
DESCRIBE_UNREGISTERED(Corvane::DBO_GP_RechangeInfo, isPaySuccess, dwUserID, Score, PreMemberOrder, MemberOrder,
                      RechargeMoney, GiftType, SendGold, FrozenNumb, LockNumb, CallNumb, LoveLiness, Activity,
                      MonCardDay, UnlockGun)
DESCRIBE_UNREGISTERED(Corvane::DBO_GP_PayGoodsInfo, dwUserID, dwGoodsType, dwGoodsID, order, dwGoodsName, dwPayMoney,
                      dwCallBackUrl)
DESCRIBE_UNREGISTERED(Corvane::DBR_GP_tagUserRelief, dwUserID, ReliefGold, ReliefConstraint, ReceiveTimes,
                      ReceiveTotalTimes, UserGold)

static_assert(wire::WireSize<Corvane::DBO_GP_UserbankRecord>() == 24);
static_assert(wire::WireSize<Corvane::DBO_GP_UserBankRecord>() == 4);
static_assert(wire::WireSize<Corvane::DBO_GP_RankingReg>() == 8);
// 4 + 4 + 64 + 4 + 8 + 4 + 4 = 92; TempNum starts at byte 76, which is no multiple of 8.
static_assert(wire::WireSize<Corvane::SUB_GP_System_UserRanking>() == 92);
static_assert(wire::WireSize<Corvane::DBO_GP_RechangeInfo>() == 68);
// Three numbers before the callback text and one between the texts: 8 + 4 + 60 + 60 + 4 + 200 =
// 336.
static_assert(wire::WireSize<Corvane::DBO_GP_PayGoodsInfo>() == 336);
// Three 8-byte values, two 4-byte counts and a last 8-byte value: 24 + 8 + 8 = 40.
static_assert(wire::WireSize<Corvane::DBR_GP_tagUserRelief>() == 40);
