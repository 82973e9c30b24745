/*
 * Holds plain value records without methods, each paired with a description at the end of the file
 * that lets generic code walk its fields by name. A field list thus exists twice, in the struct
 * and in its DESCRIBE_UNREGISTERED line, and both must change together: a member left out of the
 * description stays invisible to such code. Numbers start at 0, so a fresh record is fully
 * initialized. The last four records live in the global namespace, the others in Data.
 */
#pragma once
// The platform's other records: gifts, activities, exchanges, redeem codes, relief, missions, the
// second block of logon information, sign-in state and mail. Arrays are shared with the structure
// that a record was made from.
#include <cstdint>

#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Data {

// Gold amounts take 64 bits, while the other counts take 32; a sum of gold kept in an int32_t
// would overflow above 2147483647.
struct UserGiftInfo {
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

// The three activity records hold the same values; each kind of activity has its own.
struct UserAvtivity1 {
    int32_t ActivityID = 0;
    int32_t GiftType = 0;
    int32_t GiftTime = 0;
    // Described last, after PictureAddress, so a walk over the fields meets it in another place
    // than the declaration suggests.
    SharedArray<int32_t> mailPrize;
    int64_t ActivityBeginDate = 0;
    int64_t ActivityendDate = 0;
    OptText PictureAddress;
};
// Derived structs and not aliases: an alias would be the same type, and it could not have a
// description and name of its own. A new member in UserAvtivity1 is inherited here but must be
// added to all three descriptions.
struct UserAvtivity2 : UserAvtivity1 {};
struct UserAvtivity3 : UserAvtivity1 {};

struct ExchangeGoods {
    // An int32_t and not a bool, which matters to code that picks a form by type: EncodeValue
    // writes the one as a signed integer and the other as a flag.
    int32_t isSuccess = 0;
    int32_t dwUserID = 0;
    int32_t GoodsId = 0;
    int64_t UserScore = 0;
    int64_t Score = 0;
    int32_t Amount = 0;
    // No text and an empty text are different states; EncodeValue writes the first as None and the
    // second as a text of length 0.
    OptText GoodsName;
};

// The user comes before the result here, the other way round from ExchangeGoods. Both are int32_t,
// so values given by position in the wrong order would still compile.
struct ExchangeAddress {
    int32_t dwUserID = 0;
    int32_t isSuccess = 0;
    OptText UserName;
    OptText Userphone;
    OptText Useraddress;
};

struct RedeemCodeinfo {
    int32_t isPaySuccess = 0;
    // Unsigned here but signed in the exchange records: 3000000000 fits this field and not an
    // int32_t, so check the range before copying it across.
    uint32_t dwUserID = 0;
    int32_t GiftType = 0;
    int64_t SendGold = 0;
    int32_t FrozenNumb = 0;
    int32_t LockNumb = 0;
    int32_t CallNumb = 0;
    int32_t LoveLiness = 0;
    int32_t Activity = 0;
    int32_t MonCardDay = 0;
    int32_t UnlockGun = 0;
    int32_t lottery = 0;
    int32_t Diamonds = 0;
    int64_t UserGold = 0;
    int64_t UserDiamonds = 0;
    int32_t UserFrozenNumb = 0;
    int32_t UserLockNumb = 0;
    int32_t UserCallNumb = 0;
    int64_t UserLottery = 0;
};

struct UserRelief {
    // 64 bits wide, so it can take the user number of the other records, signed or unsigned,
    // without loss.
    int64_t dwUserID = 0;
    int64_t reliefGold = 0;
    int64_t reliefConstraint = 0;
    int32_t receiveTimes = 0;
    int32_t receiveTotalTimes = 0;
    int64_t userGold = 0;
};

struct UserGiftshow {
    int32_t GiftType = 0;
    // Copying the record shares this array and does not duplicate its elements, so a change made
    // in place shows in the other copy as well.
    SharedArray<int32_t> Gift;
};

struct UserMissionshow {
    int32_t isSuceess = 0;
    SharedArray<int32_t> Mission;
};

struct UserInfoTwo {
    int64_t TimeLength = 0;
    int64_t KillAllFishNuum = 0;
    int64_t KillAllLongNum = 0;
    int64_t KillAllBaiXingNum = 0;
    int64_t KillAllShenPingNum = 0;
    // The four Condition arrays hold 64-bit values, ClickNum below 32-bit ones. All five are
    // shared arrays, but the description lists ClickNum ahead of the single values and these four
    // at its end.
    SharedArray<int64_t> ConditionFishNum;
    SharedArray<int64_t> ConditionlongNaum;
    SharedArray<int64_t> ConditionBaiXingNaum;
    SharedArray<int64_t> ConditionShenPingNaum;
    // Inside this struct the name means this array; the global struct ClickNum further down is a
    // separate type.
    SharedArray<int32_t> ClickNum;
    int32_t MonSignNumb = 0;
    int32_t WeekSignNumb = 0;
    int32_t MonSignRepair = 0;
    int32_t UnLockGun = 0;
    int32_t Activity = 0;
    int32_t isFirstLogin = 0;
    int32_t logonDays = 0;
    int32_t MonCard = 0;
    int32_t MonCardDay = 0;
    int32_t RechargeMoney = 0;
    int32_t IsGetWeekSign = 0;
    int32_t Lottery = 0;
    int32_t BuyVIPGift = 0;
    int32_t IsDouble = 0;
    int32_t IsSendMany = 0;
};

}  // namespace com::Drovik::Pardix::Services::Data

struct UserSignInInfo {
    int32_t isRepair = 0;
    int64_t rewardsGoldNum = 0;
    // Unsigned, while rewardsGoldNum is signed. Mixing them converts the signed side: a reward of
    // -1 compares as greater than a total of 0.
    uint64_t curTotalGoldNum = 0;
    int32_t curReActive = 0;
    int64_t dayTime = 0;
    int32_t weeks = 0;
    int32_t curDayNum = 0;
    SharedArray<int32_t> curSignedDay;
    SharedArray<int32_t> dayGift;
};

struct UserMailBoxInfo {
    int32_t mailID = 0;
    int32_t isRead = 0;
    int32_t mailType = 0;
    int32_t giftType = 0;
    int32_t giftIndex = 0;
    OptText title;
    // Described between the two texts, in its declared place, unlike the array of UserAvtivity1.
    SharedArray<int32_t> mailBoxPropInfo;
    OptText mailBoxTextInfo;
};

struct ClickNum {
    int32_t num = 0;
};

// Has the same content as ClickNum but stays a type of its own, so overloads and lookups by type
// can tell the two apart.
struct LotteryNum {
    int32_t num = 0;
};

// Data members (the arrays marked as such) are described after the values with accessors.
DESCRIBE_UNREGISTERED(PardixData::UserGiftInfo, GiftType, GiftTime, SendGold, FrozenNumb, LockNumb, CallNumb,
                      LoveLiness, Activity, UserLove, UserGold, UserActivity)
DESCRIBE_UNREGISTERED(PardixData::UserAvtivity1, ActivityID, GiftType, GiftTime, ActivityBeginDate, ActivityendDate,
                      PictureAddress, mailPrize)
DESCRIBE_UNREGISTERED(PardixData::UserAvtivity2, ActivityID, GiftType, GiftTime, ActivityBeginDate, ActivityendDate,
                      PictureAddress, mailPrize)
DESCRIBE_UNREGISTERED(PardixData::UserAvtivity3, ActivityID, GiftType, GiftTime, ActivityBeginDate, ActivityendDate,
                      PictureAddress, mailPrize)
DESCRIBE_UNREGISTERED(PardixData::ExchangeGoods, isSuccess, dwUserID, GoodsId, UserScore, Score, Amount, GoodsName)
DESCRIBE_UNREGISTERED(PardixData::ExchangeAddress, dwUserID, isSuccess, UserName, Userphone, Useraddress)
DESCRIBE_UNREGISTERED(PardixData::RedeemCodeinfo, isPaySuccess, dwUserID, GiftType, SendGold, FrozenNumb, LockNumb,
                      CallNumb, LoveLiness, Activity, MonCardDay, UnlockGun, lottery, Diamonds, UserGold, UserDiamonds,
                      UserFrozenNumb, UserLockNumb, UserCallNumb, UserLottery)
DESCRIBE_UNREGISTERED(PardixData::UserRelief, dwUserID, reliefGold, reliefConstraint, receiveTimes, receiveTotalTimes,
                      userGold)
DESCRIBE_UNREGISTERED(PardixData::UserGiftshow, GiftType, Gift)
DESCRIBE_UNREGISTERED(PardixData::UserMissionshow, isSuceess, Mission)
DESCRIBE_UNREGISTERED(PardixData::UserInfoTwo, TimeLength, KillAllFishNuum, KillAllLongNum, KillAllBaiXingNum,
                      KillAllShenPingNum, ClickNum, MonSignNumb, WeekSignNumb, MonSignRepair, UnLockGun, Activity,
                      isFirstLogin, logonDays, MonCard, MonCardDay, RechargeMoney, IsGetWeekSign, Lottery, BuyVIPGift,
                      IsDouble, IsSendMany, ConditionFishNum, ConditionlongNaum, ConditionBaiXingNaum,
                      ConditionShenPingNaum)
DESCRIBE_UNREGISTERED(UserSignInInfo, isRepair, rewardsGoldNum, curTotalGoldNum, curReActive, dayTime, weeks, curDayNum,
                      curSignedDay, dayGift)
DESCRIBE_UNREGISTERED(UserMailBoxInfo, mailID, isRead, mailType, giftType, giftIndex, title, mailBoxPropInfo,
                      mailBoxTextInfo)
DESCRIBE_UNREGISTERED(ClickNum, num)
DESCRIBE_UNREGISTERED(LotteryNum, num)
