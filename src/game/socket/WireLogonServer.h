/*
 * Defines the fixed-size records exchanged with the logon server and pins the byte size of each
 * one at compile time. A record is a plain aggregate whose numbers start at zero; below the
 * namespace, a DESCRIBE_UNREGISTERED line names its fields in declaration order and a
 * static_assert checks its wire::WireSize. The sizes are packed sums without alignment padding, so
 * they can be smaller than sizeof, and a record cannot in general be copied to or from a socket
 * buffer as raw memory. Resizing, adding or removing a field therefore touches the struct, its
 * field list and its asserted number together.
 */
#pragma once
// Request and reply payloads of the logon server.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Corvane {

// One byte followed by a four-byte integer makes 5 wire bytes, while the usual in-memory layout
// pads cbDeviceType to four bytes and makes the object 8.
struct CMD_GP_RequestUpdateInfo {
    // Selects two bytes per character for FixedText fields: FixedText<128> counts as 256 bytes in
    // CMD_GP_LogonFailure. Numbers and FixedArray elements keep their own width, so the flag does
    // not alter the size of a record without text, such as this one.
    static constexpr bool kWide = true;
    uint8_t cbDeviceType = 0;
    uint32_t dwPlazaVersion = 0;
};

struct CMD_GP_ClientUpdate {
    static constexpr bool kWide = true;
    // Signed, unlike dwPlazaVersion and dwCurrentVersion, so a direct comparison with either mixes
    // signedness, and a negative value here would convert to a very large unsigned one.
    int32_t dwVersion = 0;
};

struct CMD_GP_System_click {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    int32_t RankingType = 0;
    int32_t rangking = 0;
    uint32_t tagUserID = 0;
};

// Shares its user and ranking values with CMD_GP_System_click but not its layout: clickGold and
// clickNum come first and push rankingType from offset 4 to offset 16, so the bytes of one record
// cannot be read as the other.
struct CMD_GP_Send_SystemClick {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // Unsigned while UserGold is signed. Mixing the two in one expression converts UserGold to
    // unsigned, so a difference that should drop below zero wraps to a huge number unless one side
    // is cast first.
    uint64_t clickGold = 0;
    int32_t clickNum = 0;
    int32_t rankingType = 0;
    int32_t ranking = 0;
    uint32_t tagUserID = 0;
    int64_t UserGold = 0;
};

// Argument of ProtoHelper.InitUserInfoTwo.
struct CMD_GP_Send_LoginInfoMation {
    static constexpr bool kWide = true;
    int64_t TimeLength = 0;
    int64_t KillAllFishNuum = 0;
    int64_t KillAllLongNum = 0;
    int64_t KillAllBaiXingNum = 0;
    int64_t KillAllShenPingNum = 0;
    // The four condition arrays have the same type and length, 64 bytes each, and start at offsets
    // 40, 104, 168 and 232 after the five leading totals. Exchanging two of them would leave the
    // total size unchanged, so only the order of the field list keeps them apart.
    FixedArray<int64_t, 8> ConditionFishNum;
    FixedArray<int64_t, 8> ConditionlongNaum;
    FixedArray<int64_t, 8> ConditionBaiXingNaum;
    FixedArray<int64_t, 8> ConditionShenPingNaum;
    FixedArray<int32_t, 4> ClickNum;
    // From here on fifteen 32-bit values follow each other, 60 bytes from offset 312 to the end at
    // 372. Even the yes-or-no style values take four bytes, so narrowing one to bool or uint8_t
    // would shift all those after it.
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

struct CMD_GP_Send_SignInReq {
    static constexpr bool kWide = true;
    uint32_t userID = 0;
    int32_t curDay = 0;
};

// Argument of ProtoHelper.InitUserSignInInfo.
struct CMD_GP_UserSignInInfo {
    static constexpr bool kWide = true;
    int32_t isRepair = 0;
    int64_t rewardsGoldNum = 0;
    uint64_t curTotalGoldNum = 0;
    int32_t curReActive = 0;
    int64_t dayTime = 0;
    int32_t weeks = 0;
    int32_t curDayNum = 0;
    // All 35 elements count towards the size, 140 bytes, however many carry a meaningful value.
    // The payload length therefore says nothing about how many are in use, and valid indexes run
    // from 0 to 34.
    FixedArray<int32_t, 35> curSignedDay;
    FixedArray<int32_t, 10> dayGift;
};

struct CMD_GP_GiftResult {
    static constexpr bool kWide = true;
    // Signed here, whereas CMD_GP_RedeemCode, CMD_GP_LogonSuccess and others hold the user id as
    // uint32_t. Both forms take the same four bytes, but an id above 2147483647 reads as negative
    // through this type.
    int32_t dwUserID = 0;
    int32_t GiftType = 0;
};

struct CMD_GP_Mission {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
    int32_t Type = 0;
};

// This record, CMD_GP_PlatformNotice, CMD_GP_PlatformGoods and CMD_GP_ExchangeRecord are each a
// lone signed user id of four bytes. Nothing in the payload tells them apart, so the command sent
// with it has to.
struct CMD_GP_PlatformActivity {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
};

struct CMD_GP_PlatformNotice {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
};

struct CMD_GP_PlatformGoods {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
};

struct CMD_GP_ExchangeGoods {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
    int32_t GoodsId = 0;
};

struct CMD_GP_ExchangeRecord {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
};

struct CMD_GP_ExchangeAddress {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
    int32_t Type = 0;
    // The template argument counts characters, not bytes: 10, 20 and 50 characters become 20, 40
    // and 100 bytes, which with the two integers gives the asserted 168.
    FixedText<10> UserName;
    FixedText<20> Userphone;
    FixedText<50> Useraddress;
};

struct CMD_GP_RedeemCode {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    FixedText<32> redeemCode;
};

struct CMD_GP_LogonAccounts {
    static constexpr bool kWide = true;
    uint32_t dwPlazaVersion = 0;
    FixedText<33> szMachineID;
    // Same type and width as szMachineID just before it, so the two could trade places without
    // changing the size of 201. The account name comes after the password here, at offset 136.
    FixedText<33> szPassword;
    FixedText<32> szAccounts;
    uint8_t cbValidateFlags = 0;
};

struct CMD_GP_RegisterAccounts {
    static constexpr bool kWide = true;
    uint32_t dwPlazaVersion = 0;
    FixedText<33> szMachineID;
    FixedText<33> szLogonPass;
    FixedText<33> szInsurePass;
    // Two bytes here but four in CMD_GP_LogonSuccess, CMD_GP_UserFaceInfo and
    // CMD_GP_SystemFaceInfo. A face id taken from one of those must fit 0 to 65535 before it is
    // stored here, or the conversion drops its upper half.
    uint16_t wFaceID = 0;
    // This single byte leaves szAccounts at the odd offset 205 (4 + 3 * 66 + 2 + 1). Packed text
    // fields may start at any address, so a wide-character pointer laid straight over the buffer
    // would be misaligned.
    uint8_t cbGender = 0;
    FixedText<32> szAccounts;
    FixedText<32> szNickName;
    FixedText<32> szSpreader;
    FixedText<19> szPassPortID;
    FixedText<16> szCompellation;
    uint8_t cbValidateFlags = 0;
    int32_t RegistType = 0;
    uint32_t dwAgent = 0;
};

// Argument of ProtoHelper.InitUserInfo.
struct CMD_GP_LogonSuccess {
    static constexpr bool kWide = true;
    uint32_t wFaceID = 0;
    uint32_t dwUserID = 0;
    uint32_t dwGameID = 0;
    uint32_t dwGroupID = 0;
    uint32_t dwCustomID = 0;
    uint32_t dwUserMedal = 0;
    uint32_t dwExperience = 0;
    uint32_t dwLoveLiness = 0;
    int64_t lUserScore = 0;
    int64_t lUserInsure = 0;
    int32_t icoNum = 0;
    int32_t lockNum = 0;
    int32_t ZCall = 0;
    // Two single bytes at offsets 60 and 61 put the three names at 62, 126 and 190 and VIPLevel at
    // 254. Widening either byte to an int would move each later field.
    uint8_t cbGender = 0;
    uint8_t cbMoorMachine = 0;
    FixedText<32> szAccounts;
    FixedText<32> szNickName;
    FixedText<32> szGroupName;
    int32_t VIPLevel = 0;
    int32_t TitleLevel = 0;
    uint8_t cbShowServerStatus = 0;
    // The only signed value among the lock ids; dwLockKindID and dwLockNodeID are unsigned. It
    // starts at offset 263, directly after the one-byte cbShowServerStatus.
    int32_t dwLockServerID = 0;
    uint32_t dwAgent = 0;
    uint32_t dwLockKindID = 0;
    uint32_t dwLockNodeID = 0;
};

// Decoded from the logon reply with sub command 101.
struct CMD_GP_LogonFailure {
    static constexpr bool kWide = true;
    // Unsigned, so a result code sent as a negative 32-bit number shows up as a large positive
    // one: -1 reads as 4294967295. Testing for "less than zero" on this field is never true.
    uint32_t lResultCode = 0;
    FixedText<128> szDescribeString;
};

struct CMD_GP_LogonFinish {
    static constexpr bool kWide = true;
    uint16_t wIntermitTime = 0;
    uint16_t wOnLineCountTime = 0;
};

struct CMD_GP_CommunicationKey {
    static constexpr bool kWide = true;
    // Being 64 bits wide and first, it places dwUserID at offset 8 and szToken at offset 12; with
    // 66 bytes of token the record ends at 78.
    int64_t dwServerTime = 0;
    uint32_t dwUserID = 0;
    FixedText<33> szToken;
};

struct CMD_GP_UpdateNotify {
    static constexpr bool kWide = true;
    // The two update flags are independent bytes, so the record can hold both set or both clear.
    // No rule between them is expressed here; a reader has to decide which one takes precedence.
    uint8_t cbMustUpdate = 0;
    uint8_t cbAdviceUpdate = 0;
    uint32_t dwCurrentVersion = 0;
};

struct CMD_GP_ModifyLogonPass {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // Both password fields have the same type and width, and CMD_GP_ModifyInsurePass has the
    // identical layout. Swapping the fields, or using one record for the other, gives the same 136
    // bytes, so fill them by name rather than by position.
    FixedText<33> szDesPassword;
    FixedText<33> szScrPassword;
};

struct CMD_GP_ModifyInsurePass {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    FixedText<33> szDesPassword;
    FixedText<33> szScrPassword;
};

struct CMD_GP_UserFaceInfo {
    static constexpr bool kWide = true;
    uint32_t wFaceID = 0;
    uint32_t dwCustomID = 0;
};

struct CMD_GP_SystemFaceInfo {
    static constexpr bool kWide = true;
    uint32_t wFaceID = 0;
    uint32_t dwUserID = 0;
    FixedText<33> szPassword;
    FixedText<33> szMachineID;
};

// Takes 140 bytes like CMD_GP_SystemFaceInfo, but in another order: there a face id leads and
// dwUserID is at offset 4, here dwUserID leads and dwCustomFace is last, at offset 136. Equal
// sizes do not make them interchangeable.
struct CMD_GP_CustomFaceInfo {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    FixedText<33> szPassword;
    FixedText<33> szMachineID;
    uint32_t dwCustomFace = 0;
};

struct CMD_GP_ModifyMachine {
    static constexpr bool kWide = true;
    uint8_t cbBind = 0;
    uint32_t dwUserID = 0;
    FixedText<33> szPassword;
    FixedText<33> szMachineID;
};

struct CMD_GP_LockAndUnlock {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    uint32_t dwCommanType = 0;
    // Carried in the same record as the command type and defaulting to 0, so a result that was
    // never filled in looks the same as a received result of 0.
    uint32_t dwCommanResult = 0;
};

struct CMD_GP_UserIndividual {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
};

struct CMD_GP_QueryIndividual {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
};

struct CMD_GP_ModifyIndividual {
    static constexpr bool kWide = true;
    uint8_t cbGender = 0;
    uint32_t dwUserID = 0;
    FixedText<33> szPassword;
};

struct CMD_GP_UserInsureInfo {
    static constexpr bool kWide = true;
    // This and the next two fields are single bytes with a range of 0 to 255. They put lUserScore
    // at offset 3 and give the total of 3 + 3 * 8 = 27.
    uint8_t wRevenueTake = 0;
    uint8_t wRevenueTransfer = 0;
    uint8_t wServerID = 0;
    int64_t lUserScore = 0;
    int64_t lUserInsure = 0;
    // Unsigned, unlike the two balances above it. Comparing lUserScore with it directly converts
    // the score to unsigned, so a negative score would test as larger than almost any limit; check
    // the sign first.
    uint64_t lTransferPrerequisite = 0;
};

struct CMD_GP_UserSaveScore {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // The signed type does not exclude zero or negative amounts, so a range check belongs with the
    // code that fills this field. szMachineID follows at offset 12; in CMD_GP_UserTakeScore it
    // comes 66 bytes later because szPassword sits between.
    int64_t lSaveScore = 0;
    FixedText<33> szMachineID;
};

struct CMD_GP_UserTakeScore {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    int64_t lTakeScore = 0;
    FixedText<33> szPassword;
    FixedText<33> szMachineID;
};

struct CMD_GP_UserTransferScore {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // One byte between the user id and the amount, which moves lTransferScore to offset 5. The
    // other two score requests have their amount at offset 4, so a shared helper cannot assume one
    // position for all three.
    uint8_t cbByNickName = 0;
    int64_t lTransferScore = 0;
    FixedText<33> szPassword;
    FixedText<32> szNickName;
    FixedText<33> szMachineID;
};

// Decoded from the reply with sub command 405 (SUB_GP_USER_INSURE_SUCCESS).
struct CMD_GP_UserInsureSuccess {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    int64_t lUserScore = 0;
    int64_t lUserInsure = 0;
    FixedText<128> szDescribeString;
};

// Decoded from the reply with sub command 406 (SUB_GP_USER_INSURE_FAILURE).
struct CMD_GP_UserInsureFailure {
    static constexpr bool kWide = true;
    uint32_t lResultCode = 0;
    FixedText<128> szDescribeString;
};

// Matches the first 20 bytes of CMD_GP_UserInsureSuccess: the user id followed by the two
// balances. Only the trailing 256-byte description is absent.
struct CMD_GP_UserTakeResult {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    int64_t lUserScore = 0;
    int64_t lUserInsure = 0;
};

struct CMD_GP_QueryInsureInfo {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
};

// Same layout as CMD_GP_OperateSuccess, CMD_GP_LogonFailure and CMD_GP_UserInsureFailure: a code,
// then 128 characters. Whether an operation worked follows from which message arrived, since
// neither the length of 260 nor the field types reveal it.
struct CMD_GP_OperateFailure {
    static constexpr bool kWide = true;
    uint32_t lResultCode = 0;
    FixedText<128> szDescribeString;
};

struct CMD_GP_OperateSuccess {
    static constexpr bool kWide = true;
    uint32_t lResultCode = 0;
    FixedText<128> szDescribeString;
};

struct CMD_GP_GameRecordRequest {
    // The records here that set this flag to false contain only numbers and integer arrays. If
    // text were added to one of them, its width would depend on this value, so choose it
    // deliberately rather than copying the line.
    static constexpr bool kWide = false;
    uint32_t dwUserID = 0;
    uint32_t dwGameKind = 0;
    uint32_t dwPage = 0;
    uint32_t dwPageSize = 0;
    uint64_t dwTime = 0;
};

struct CMD_GP_UserRequest {
    static constexpr bool kWide = false;
    uint32_t dwUserID = 0;
};

struct CMD_GP_PayGoods {
    static constexpr bool kWide = false;
    int32_t dwUserID = 0;
    int32_t dwGoodsType = 0;
    int32_t dwGoodsID = 0;
};

struct CMD_GP_UserResult {
    static constexpr bool kWide = false;
    int32_t dwCheckCode = 0;
};

struct CMD_GP_UserSuggestion {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // Text of up to 32 characters in spite of its dw prefix, as are the next two fields. Together
    // they take 64 + 512 + 24 bytes, and with the user id the record reaches 604.
    FixedText<32> dwType;
    FixedText<256> dwUserSuggestion;
    FixedText<12> dwCellPhone;
};

struct CMD_GP_RechangeInfo {
    static constexpr bool kWide = true;
    int64_t dwMinMoney = 0;
    uint32_t dwChangeScale = 0;
};

// Begins with the same 12 bytes as CMD_GP_RechangeInfo, the minimum amount and the scale, then
// adds two 64-bit amounts at offsets 12 and 20.
struct CMD_GP_ExchangeInfo {
    static constexpr bool kWide = true;
    int64_t dwMinMoney = 0;
    uint32_t dwChangeScale = 0;
    int64_t dwWithdrawals = 0;
    int64_t dwBankMoney = 0;
};

// Argument of ProtoHelper.InitMissionshowinfo.
struct CMD_GP_SCMission {
    static constexpr bool kWide = false;
    int32_t isSuceess = 0;
    // Twenty fixed slots of four bytes, which with the leading integer make 84.
    // CMD_GP_GiftResultReturn has the same shape, but its first integer is a gift type instead of
    // a success value.
    FixedArray<int32_t, 20> Mission;
};

struct CMD_GP_GameLocker {
    static constexpr bool kWide = false;
    uint32_t wUserID = 0;
    int32_t iServerID = 0;
};

struct CMD_GP_GameBiZhi {
    static constexpr bool kWide = false;
    uint32_t dwServerID = 0;
    // A whole 32-bit integer although the name starts with f; reading these four bytes as a float
    // would give an unrelated number.
    int32_t fBiZhi = 0;
};

struct CMD_GP_GetGift {
    static constexpr bool kWide = false;
    int32_t dwUserID = 0;
    int32_t GiftType = 0;
    int32_t GiftTime = 0;
};

// Argument of ProtoHelper.InitGiftItem.
struct CMD_GP_TakeGift {
    static constexpr bool kWide = false;
    int32_t GiftType = 0;
    int32_t GiftTime = 0;
    // Gold amounts are 64-bit here while the other gift quantities are 32-bit. SendGold starts at
    // offset 8 and UserGold at 40, so the fields cannot be treated as one int32_t array.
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

struct CMD_GP_VIP_INFO {
    static constexpr bool kWide = false;
    int32_t vip_level = 0;
    int64_t totalMoney = 0;
};

// Argument of ProtoHelper.InitGiftshowinfo.
struct CMD_GP_GiftResultReturn {
    static constexpr bool kWide = true;
    int32_t GiftType = 0;
    FixedArray<int32_t, 20> Gift;
};

// Argument of ProtoHelper.InitUserAvtivity1, ProtoHelper.InitUserAvtivity2, ProtoHelper.InitUserAvtivity3 and
// ProtoHelper.InitRelisfInfo.
struct CMD_GP_PlatformActivityinfo {
    static constexpr bool kWide = true;
    int32_t ActivityID = 0;
    int32_t GiftType = 0;
    int32_t GiftTime = 0;
    // Seven slots take 28 bytes and put ActivityBeginDate at offset 40. The unit and starting
    // point of the two dates are not expressed by their int64_t type.
    FixedArray<int32_t, 7> mailPrize;
    int64_t ActivityBeginDate = 0;
    int64_t ActivityendDate = 0;
    FixedText<80> PictureAddress;
};

// Argument of ProtoHelper.InitNoticeInfo.
struct CMD_GP_PlatformNoticeinfo {
    static constexpr bool kWide = true;
    int32_t NoticeID = 0;
    FixedText<20> QQ;
    FixedText<20> WeChat;
    FixedText<30> title;
    FixedText<200> TextInfo;
};

// Argument of ProtoHelper.InitLotteryIteminfo.
struct CMD_GP_PlatformGoodsinfo {
    static constexpr bool kWide = true;
    int32_t GoodsId = 0;
    int32_t Lottery = 0;
    FixedText<80> GoodsPicture;
    FixedText<30> GoodsName;
};

// Argument of ProtoHelper.InitExchangeinfo.
struct CMD_GP_ExchangeGoodsinfo {
    static constexpr bool kWide = true;
    int32_t isSuccess = 0;
    int32_t dwUserID = 0;
    int32_t GoodsId = 0;
    int64_t UserScore = 0;
    int64_t Score = 0;
    int32_t Amount = 0;
    FixedText<30> GoodsName;
};

// Argument of ProtoHelper.InitExchangeGoodInfo.
struct CMD_GP_ExchangeRecordinfo {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
    int32_t GoodsId = 0;
    int32_t Lottery = 0;
    FixedText<30> GoodsName;
    int64_t Exchangedate = 0;
    int32_t isHandle = 0;
};

// Argument of ProtoHelper.InitExchangeAddress.
struct CMD_GP_ExchangeAddressinfo {
    static constexpr bool kWide = true;
    int32_t dwUserID = 0;
    // Holds the position that Type has in CMD_GP_ExchangeAddress. The other fields and the total
    // of 168 bytes are the same, so decoding with the wrong one of the two records would still
    // succeed in size and mix up this value.
    int32_t isSuccess = 0;
    FixedText<10> UserName;
    FixedText<20> Userphone;
    FixedText<50> Useraddress;
};

// Argument of ProtoHelper.InitredeemCodeinfo.
struct CMD_GP_RedeemCodeinfo {
    static constexpr bool kWide = true;
    int32_t isPaySuccess = 0;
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
    // 64 bits wide, whereas lottery above is 32 bits. The user balances are mixed in width too:
    // UserGold and UserDiamonds have 64 bits, UserFrozenNumb, UserLockNumb and UserCallNumb have
    // 32.
    int64_t UserLottery = 0;
};

}  // namespace com::Drovik::Pardix::Services::Corvane

// These lines sit at global scope, after the namespace has closed, and reach the structs through
// the short name Corvane. Keep each list in step with its struct in both names and order. A
// reordered pair of equally wide fields is the mistake to watch for, because the sums asserted
// below stay the same.
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_RequestUpdateInfo, cbDeviceType, dwPlazaVersion)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ClientUpdate, dwVersion)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_System_click, dwUserID, RankingType, rangking, tagUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_Send_SystemClick, dwUserID, clickGold, clickNum, rankingType, ranking, tagUserID,
                      UserGold)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_Send_LoginInfoMation, TimeLength, KillAllFishNuum, KillAllLongNum,
                      KillAllBaiXingNum, KillAllShenPingNum, ConditionFishNum, ConditionlongNaum, ConditionBaiXingNaum,
                      ConditionShenPingNaum, ClickNum, MonSignNumb, WeekSignNumb, MonSignRepair, UnLockGun, Activity,
                      isFirstLogin, logonDays, MonCard, MonCardDay, RechargeMoney, IsGetWeekSign, Lottery, BuyVIPGift,
                      IsDouble, IsSendMany)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_Send_SignInReq, userID, curDay)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserSignInInfo, isRepair, rewardsGoldNum, curTotalGoldNum, curReActive, dayTime,
                      weeks, curDayNum, curSignedDay, dayGift)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_GiftResult, dwUserID, GiftType)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_Mission, dwUserID, Type)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PlatformActivity, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PlatformNotice, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PlatformGoods, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeGoods, dwUserID, GoodsId)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeRecord, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeAddress, dwUserID, Type, UserName, Userphone, Useraddress)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_RedeemCode, dwUserID, redeemCode)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_LogonAccounts, dwPlazaVersion, szMachineID, szPassword, szAccounts,
                      cbValidateFlags)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_RegisterAccounts, dwPlazaVersion, szMachineID, szLogonPass, szInsurePass, wFaceID,
                      cbGender, szAccounts, szNickName, szSpreader, szPassPortID, szCompellation, cbValidateFlags,
                      RegistType, dwAgent)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_LogonSuccess, wFaceID, dwUserID, dwGameID, dwGroupID, dwCustomID, dwUserMedal,
                      dwExperience, dwLoveLiness, lUserScore, lUserInsure, icoNum, lockNum, ZCall, cbGender,
                      cbMoorMachine, szAccounts, szNickName, szGroupName, VIPLevel, TitleLevel, cbShowServerStatus,
                      dwLockServerID, dwAgent, dwLockKindID, dwLockNodeID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_LogonFailure, lResultCode, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_LogonFinish, wIntermitTime, wOnLineCountTime)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_CommunicationKey, dwServerTime, dwUserID, szToken)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UpdateNotify, cbMustUpdate, cbAdviceUpdate, dwCurrentVersion)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ModifyLogonPass, dwUserID, szDesPassword, szScrPassword)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ModifyInsurePass, dwUserID, szDesPassword, szScrPassword)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserFaceInfo, wFaceID, dwCustomID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_SystemFaceInfo, wFaceID, dwUserID, szPassword, szMachineID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_CustomFaceInfo, dwUserID, szPassword, szMachineID, dwCustomFace)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ModifyMachine, cbBind, dwUserID, szPassword, szMachineID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_LockAndUnlock, dwUserID, dwCommanType, dwCommanResult)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserIndividual, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_QueryIndividual, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ModifyIndividual, cbGender, dwUserID, szPassword)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserInsureInfo, wRevenueTake, wRevenueTransfer, wServerID, lUserScore,
                      lUserInsure, lTransferPrerequisite)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserSaveScore, dwUserID, lSaveScore, szMachineID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserTakeScore, dwUserID, lTakeScore, szPassword, szMachineID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserTransferScore, dwUserID, cbByNickName, lTransferScore, szPassword, szNickName,
                      szMachineID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserInsureSuccess, dwUserID, lUserScore, lUserInsure, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserInsureFailure, lResultCode, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserTakeResult, dwUserID, lUserScore, lUserInsure)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_QueryInsureInfo, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_OperateFailure, lResultCode, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_OperateSuccess, lResultCode, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_GameRecordRequest, dwUserID, dwGameKind, dwPage, dwPageSize, dwTime)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserRequest, dwUserID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PayGoods, dwUserID, dwGoodsType, dwGoodsID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserResult, dwCheckCode)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_UserSuggestion, dwUserID, dwType, dwUserSuggestion, dwCellPhone)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_RechangeInfo, dwMinMoney, dwChangeScale)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeInfo, dwMinMoney, dwChangeScale, dwWithdrawals, dwBankMoney)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_SCMission, isSuceess, Mission)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_GameLocker, wUserID, iServerID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_GameBiZhi, dwServerID, fBiZhi)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_GetGift, dwUserID, GiftType, GiftTime)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_TakeGift, GiftType, GiftTime, SendGold, FrozenNumb, LockNumb, CallNumb,
                      LoveLiness, Activity, UserLove, UserGold, UserActivity)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_VIP_INFO, vip_level, totalMoney)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_GiftResultReturn, GiftType, Gift)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PlatformActivityinfo, ActivityID, GiftType, GiftTime, mailPrize,
                      ActivityBeginDate, ActivityendDate, PictureAddress)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PlatformNoticeinfo, NoticeID, QQ, WeChat, title, TextInfo)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_PlatformGoodsinfo, GoodsId, Lottery, GoodsPicture, GoodsName)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeGoodsinfo, isSuccess, dwUserID, GoodsId, UserScore, Score, Amount,
                      GoodsName)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeRecordinfo, dwUserID, GoodsId, Lottery, GoodsName, Exchangedate, isHandle)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_ExchangeAddressinfo, dwUserID, isSuccess, UserName, Userphone, Useraddress)
DESCRIBE_UNREGISTERED(Corvane::CMD_GP_RedeemCodeinfo, isPaySuccess, dwUserID, GiftType, SendGold, FrozenNumb, LockNumb,
                      CallNumb, LoveLiness, Activity, MonCardDay, UnlockGun, lottery, Diamonds, UserGold, UserDiamonds,
                      UserFrozenNumb, UserLockNumb, UserCallNumb, UserLottery)

static_assert(wire::WireSize<Corvane::CMD_GP_RequestUpdateInfo>() == 5);
static_assert(wire::WireSize<Corvane::CMD_GP_ClientUpdate>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_System_click>() == 16);
static_assert(wire::WireSize<Corvane::CMD_GP_Send_SystemClick>() == 36);
// 5 * 8 for the totals, 4 * 64 for the condition arrays, 16 for ClickNum and 15 * 4 for the
// remaining integers: 40 + 256 + 16 + 60 = 372.
static_assert(wire::WireSize<Corvane::CMD_GP_Send_LoginInfoMation>() == 372);
static_assert(wire::WireSize<Corvane::CMD_GP_Send_SignInReq>() == 8);
// The seven single values add up to 40, curSignedDay to 35 * 4 = 140 and dayGift to 10 * 4 = 40,
// which makes 220.
static_assert(wire::WireSize<Corvane::CMD_GP_UserSignInInfo>() == 220);
static_assert(wire::WireSize<Corvane::CMD_GP_GiftResult>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GP_Mission>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GP_PlatformActivity>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_PlatformNotice>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_PlatformGoods>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeGoods>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeRecord>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeAddress>() == 168);
static_assert(wire::WireSize<Corvane::CMD_GP_RedeemCode>() == 68);
static_assert(wire::WireSize<Corvane::CMD_GP_LogonAccounts>() == 201);
// Text accounts for 460 of these bytes: 3 * 66 + 3 * 64 + 38 + 32. The numeric fields add 4 + 2 +
// 1 + 1 + 4 + 4 = 16.
static_assert(wire::WireSize<Corvane::CMD_GP_RegisterAccounts>() == 476);
static_assert(wire::WireSize<Corvane::CMD_GP_LogonSuccess>() == 279);
static_assert(wire::WireSize<Corvane::CMD_GP_LogonFailure>() == 260);
static_assert(wire::WireSize<Corvane::CMD_GP_LogonFinish>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_CommunicationKey>() == 78);
static_assert(wire::WireSize<Corvane::CMD_GP_UpdateNotify>() == 6);
static_assert(wire::WireSize<Corvane::CMD_GP_ModifyLogonPass>() == 136);
static_assert(wire::WireSize<Corvane::CMD_GP_ModifyInsurePass>() == 136);
static_assert(wire::WireSize<Corvane::CMD_GP_UserFaceInfo>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GP_SystemFaceInfo>() == 140);
static_assert(wire::WireSize<Corvane::CMD_GP_CustomFaceInfo>() == 140);
static_assert(wire::WireSize<Corvane::CMD_GP_ModifyMachine>() == 137);
static_assert(wire::WireSize<Corvane::CMD_GP_LockAndUnlock>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GP_UserIndividual>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_QueryIndividual>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_ModifyIndividual>() == 71);
static_assert(wire::WireSize<Corvane::CMD_GP_UserInsureInfo>() == 27);
static_assert(wire::WireSize<Corvane::CMD_GP_UserSaveScore>() == 78);
static_assert(wire::WireSize<Corvane::CMD_GP_UserTakeScore>() == 144);
static_assert(wire::WireSize<Corvane::CMD_GP_UserTransferScore>() == 209);
static_assert(wire::WireSize<Corvane::CMD_GP_UserInsureSuccess>() == 276);
static_assert(wire::WireSize<Corvane::CMD_GP_UserInsureFailure>() == 260);
static_assert(wire::WireSize<Corvane::CMD_GP_UserTakeResult>() == 20);
static_assert(wire::WireSize<Corvane::CMD_GP_QueryInsureInfo>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_OperateFailure>() == 260);
static_assert(wire::WireSize<Corvane::CMD_GP_OperateSuccess>() == 260);
static_assert(wire::WireSize<Corvane::CMD_GP_GameRecordRequest>() == 24);
static_assert(wire::WireSize<Corvane::CMD_GP_UserRequest>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_PayGoods>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GP_UserResult>() == 4);
static_assert(wire::WireSize<Corvane::CMD_GP_UserSuggestion>() == 604);
static_assert(wire::WireSize<Corvane::CMD_GP_RechangeInfo>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeInfo>() == 28);
static_assert(wire::WireSize<Corvane::CMD_GP_SCMission>() == 84);
static_assert(wire::WireSize<Corvane::CMD_GP_GameLocker>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GP_GameBiZhi>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GP_GetGift>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GP_TakeGift>() == 52);
static_assert(wire::WireSize<Corvane::CMD_GP_VIP_INFO>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GP_GiftResultReturn>() == 84);
// 3 * 4 for the ids, 7 * 4 for mailPrize, 2 * 8 for the dates and 80 * 2 for PictureAddress: 12 +
// 28 + 16 + 160 = 216.
static_assert(wire::WireSize<Corvane::CMD_GP_PlatformActivityinfo>() == 216);
static_assert(wire::WireSize<Corvane::CMD_GP_PlatformNoticeinfo>() == 544);
static_assert(wire::WireSize<Corvane::CMD_GP_PlatformGoodsinfo>() == 228);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeGoodsinfo>() == 92);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeRecordinfo>() == 84);
static_assert(wire::WireSize<Corvane::CMD_GP_ExchangeAddressinfo>() == 168);
// Fifteen 32-bit fields and four 64-bit fields, 60 + 32 = 92. CMD_GP_ExchangeGoodsinfo also totals
// 92 from quite different fields, so payload length alone cannot identify a message.
static_assert(wire::WireSize<Corvane::CMD_GP_RedeemCodeinfo>() == 92);
