/*
 * Gathers the protocol's record types into one compile-time list, so that generic code can visit
 * each of them without naming them. AllStructures serves purely as a type: its entries are reached
 * by index, for example with std::tuple_element_t, and no tuple object is needed. The list is
 * maintained by hand beside the headers it includes, so a new struct that is not entered here
 * still compiles but is skipped by code that walks the list. Entries follow groups, with the logon
 * records and the service messages in the order in which their own headers declare them.
 */
#pragma once
// Every wire structure of the protocol, and the list of them for code that walks them all.
#include <tuple>

#include "game/socket/WireDatabaseRecords.h"
#include "game/socket/WireGameRecords.h"
#include "game/socket/WireGameRoom.h"
#include "game/socket/WireHallService.h"
#include "game/socket/WireHeader.h"
#include "game/socket/WireLogonServer.h"
#include "game/socket/WireServiceMessages.h"

namespace wire {

// The protocol's structures, as a type list (a tuple type that is never built).
using AllStructures = std::tuple<
    Pardix::SYSTEMTIME, Corvane::CMD_Head_8, Corvane::tagDataDescribe, Corvane::tagGameType, Corvane::tagGameKind,
    Corvane::tagGameNode, Corvane::tagGameServer, Corvane::tagOnLineInfoServer, Corvane::tagTableStatus,
    Corvane::tagUserInfo, Corvane::tagUserInfoHead, Corvane::CMD_GP_RequestUpdateInfo, Corvane::CMD_GP_ClientUpdate,
    Corvane::CMD_GP_System_click, Corvane::CMD_GP_Send_SystemClick, Corvane::CMD_GP_Send_LoginInfoMation,
    Corvane::CMD_GP_Send_SignInReq, Corvane::CMD_GP_UserSignInInfo, Corvane::CMD_GP_GiftResult, Corvane::CMD_GP_Mission,
    Corvane::CMD_GP_PlatformActivity, Corvane::CMD_GP_PlatformNotice, Corvane::CMD_GP_PlatformGoods,
    Corvane::CMD_GP_ExchangeGoods, Corvane::CMD_GP_ExchangeRecord, Corvane::CMD_GP_ExchangeAddress,
    Corvane::CMD_GP_RedeemCode, Corvane::CMD_GP_LogonAccounts, Corvane::CMD_GP_RegisterAccounts,
    Corvane::CMD_GP_LogonSuccess, Corvane::CMD_GP_LogonFailure, Corvane::CMD_GP_LogonFinish,
    Corvane::CMD_GP_CommunicationKey, Corvane::CMD_GP_UpdateNotify, Corvane::CMD_GP_ModifyLogonPass,
    Corvane::CMD_GP_ModifyInsurePass, Corvane::CMD_GP_UserFaceInfo, Corvane::CMD_GP_SystemFaceInfo,
    Corvane::CMD_GP_CustomFaceInfo, Corvane::CMD_GP_ModifyMachine, Corvane::CMD_GP_LockAndUnlock,
    Corvane::CMD_GP_UserIndividual, Corvane::CMD_GP_QueryIndividual, Corvane::CMD_GP_ModifyIndividual,
    Corvane::CMD_GP_UserInsureInfo, Corvane::CMD_GP_UserSaveScore, Corvane::CMD_GP_UserTakeScore,
    Corvane::CMD_GP_UserTransferScore, Corvane::CMD_GP_UserInsureSuccess, Corvane::CMD_GP_UserInsureFailure,
    Corvane::CMD_GP_UserTakeResult, Corvane::CMD_GP_QueryInsureInfo, Corvane::CMD_GP_OperateFailure,
    Corvane::CMD_GP_OperateSuccess, Corvane::CMD_GP_GameRecordRequest, Corvane::CMD_GP_UserRequest,
    Corvane::CMD_GP_PayGoods, Corvane::CMD_GP_UserResult, Corvane::CMD_GP_UserSuggestion, Corvane::CMD_GP_RechangeInfo,
    Corvane::CMD_GP_ExchangeInfo, Corvane::CMD_GP_SCMission, Corvane::CMD_GP_GameLocker, Corvane::CMD_GP_GameBiZhi,
    Corvane::CMD_GP_GetGift, Corvane::CMD_GP_TakeGift, Corvane::CMD_GP_VIP_INFO, Corvane::CMD_GP_GiftResultReturn,
    Corvane::CMD_GP_PlatformActivityinfo, Corvane::CMD_GP_PlatformNoticeinfo, Corvane::CMD_GP_PlatformGoodsinfo,
    Corvane::CMD_GP_ExchangeGoodsinfo, Corvane::CMD_GP_ExchangeRecordinfo, Corvane::CMD_GP_ExchangeAddressinfo,
    Corvane::CMD_GP_RedeemCodeinfo, Corvane::CMD_GH_UserInformation, Corvane::CMD_GH_SafetyBoxVerify,
    Corvane::CMD_GH_LogonRecord, Corvane::CMD_GH_GameRecord, Corvane::CMD_GH_GameRecordRequest,
    Corvane::CMD_GH_MoneyRecord, Corvane::CMD_GH_UserSuggestion, Corvane::CMD_GH_WebUpOrDownPoint,
    Corvane::CMD_GH_GuestRegistQuick, Corvane::CMD_GH_LogonRegVerify, Corvane::CMD_GH_RefrashUserInfo,
    Corvane::CMD_GR_ConfigServer, Corvane::CMD_GR_LogonUserID, Corvane::CMD_GR_LogonSuccess,
    Corvane::CMD_GR_LogonFailure, Corvane::CMD_GR_UserSitDown, Corvane::CMD_GR_UserStandUp, Corvane::CMD_GR_UserScore,
    Corvane::CMD_GR_UserStatus, Corvane::CMD_GR_RequestFailure, Corvane::CMD_GR_C_AccessScore,
    Corvane::CMD_GR_S_AccessScore, Corvane::CMD_GR_S_AccessScoreUpdate, Corvane::CMD_GR_ServerScoreConfig,
    Corvane::CMD_CS_S_GameBiZhi, Corvane::CMD_SC_MailBoxInfo, Corvane::CMD_CS_MailBoxSend,
    Corvane::CMD_CS_MarqueeMessage, Corvane::CMD_CS_CancleMarqueeMsg, Corvane::CMD_CM_SystemMessage,
    Corvane::DBO_GP_UserbankRecord, Corvane::DBO_GP_UserBankRecord, Corvane::DBO_GP_RankingReg,
    Corvane::SUB_GP_System_UserRanking, Corvane::DBO_GP_RechangeInfo, Corvane::DBO_GP_PayGoodsInfo,
    Corvane::DBR_GP_tagUserRelief>;

// Derived from the list, so it follows additions and removals without being edited. As listed it
// is 112: 11 entries up to tagUserInfoHead, 64 logon records, 11 CMD_GH records, 13 CMD_GR
// records, 6 service messages and 7 database and ranking records at the end. Valid indexes are
// thus 0 to 111, and inserting an entry in the middle shifts the index of each later one.
// DBO_GP_UserbankRecord and DBO_GP_UserBankRecord differ only in one capital letter but are two
// distinct types, so both count.
inline constexpr size_t kStructureCount = std::tuple_size_v<AllStructures>;

}  // namespace wire
