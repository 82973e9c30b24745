/*
 * Lays out the payloads for account checks, history queries, suggestions and guest registration.
 * All are wide, so a text of N units takes 2 * N bytes, and numbers lie next to it without
 * padding. The dw prefix says nothing about a field here: it stands before texts, single bytes and
 * 64-bit values alike, so take the width from the declared type.
 */
#pragma once
// Payloads of the hall services: user information, records, suggestions and registration.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Corvane {

struct CMD_GH_UserInformation {
    static constexpr bool kWide = true;
    FixedText<0> dwName;
    FixedText<0> dwIdentification;
    FixedText<0> dwCellPhone;
    FixedText<0> dwIM;
    uint32_t dwLogoID = 0;
    FixedText<0> dwPlace;
};

struct CMD_GH_SafetyBoxVerify {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // Holds 33 units, while the field of the same name in CMD_GH_GuestRegistQuick holds 50; the
    // two are not interchangeable on the wire.
    FixedText<33> dwMD5Pass;
};

struct CMD_GH_LogonRecord {
    static constexpr bool kWide = true;
    uint64_t dwTmlogonTime = 0;
    uint32_t dwLogonIP = 0;
};

struct CMD_GH_GameRecord {
    static constexpr bool kWide = true;
    uint64_t dwEndTime = 0;
    uint32_t dwGameKind = 0;
    // Signed and 64 bits wide, at byte 12 behind an 8-byte and a 4-byte field.
    int64_t dwAmount = 0;
    uint32_t dwAllCount = 0;
};

struct CMD_GH_GameRecordRequest {
    static constexpr bool kWide = true;
    uint32_t dwGameKind = 0;
    uint32_t dwPage = 0;
    uint32_t dwPageSize = 0;
    // Comes last, at byte 12, whereas CMD_GH_GameRecord starts with its time.
    uint64_t dwTime = 0;
};

struct CMD_GH_MoneyRecord {
    static constexpr bool kWide = true;
    uint64_t dwCreateDate = 0;
    uint32_t dwSender = 0;
    uint32_t dwReceiver = 0;
    uint32_t dwChangeType = 0;
    int64_t dwAmount = 0;
};

struct CMD_GH_UserSuggestion {
    static constexpr bool kWide = true;
    FixedText<50> dwType;
    // The largest text here, 804 bytes; dwCellPhone follows it at byte 904.
    FixedText<402> dwUserSuggestion;
    FixedText<13> dwCellPhone;
};

struct CMD_GH_WebUpOrDownPoint {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    int64_t dwMoney = 0;
};

struct CMD_GH_GuestRegistQuick {
    static constexpr bool kWide = true;
    // This one byte shifts all the texts to odd positions: dwName starts at byte 1 and dwNickName
    // at byte 41.
    uint8_t dwBoy = 0;
    FixedText<20> dwName;
    FixedText<20> dwNickName;
    FixedText<50> dwMD5Pass;
    FixedText<128> dwToken;
    FixedText<128> dwCPUID;
    FixedText<20> dwReferrerID;
};

struct CMD_GH_LogonRegVerify {
    static constexpr bool kWide = true;
    int32_t dwType = 0;
    // 61 units, against 20 for dwName in the guest registration.
    FixedText<61> dwName;
};

struct CMD_GH_RefrashUserInfo {
    static constexpr bool kWide = true;
    int64_t dwUserScore = 0;
};

}  // namespace com::Drovik::Pardix::Services::Corvane

// Its texts have no fixed length and take no bytes, so only dwLogoID is on the wire.
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_UserInformation, dwName, dwIdentification, dwCellPhone, dwIM, dwLogoID, dwPlace)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_SafetyBoxVerify, dwUserID, dwMD5Pass)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_LogonRecord, dwTmlogonTime, dwLogonIP)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_GameRecord, dwEndTime, dwGameKind, dwAmount, dwAllCount)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_GameRecordRequest, dwGameKind, dwPage, dwPageSize, dwTime)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_MoneyRecord, dwCreateDate, dwSender, dwReceiver, dwChangeType, dwAmount)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_UserSuggestion, dwType, dwUserSuggestion, dwCellPhone)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_WebUpOrDownPoint, dwUserID, dwMoney)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_GuestRegistQuick, dwBoy, dwName, dwNickName, dwMD5Pass, dwToken, dwCPUID,
                      dwReferrerID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_LogonRegVerify, dwType, dwName)
DESCRIBE_UNREGISTERED(Corvane::CMD_GH_RefrashUserInfo, dwUserScore)

static_assert(wire::WireSize<Corvane::CMD_GH_UserInformation>() == 4);
// 4 + 33 * 2 = 70.
static_assert(wire::WireSize<Corvane::CMD_GH_SafetyBoxVerify>() == 70);
static_assert(wire::WireSize<Corvane::CMD_GH_LogonRecord>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GH_GameRecord>() == 24);
// Three 4-byte numbers and an 8-byte time: 12 + 8 = 20.
static_assert(wire::WireSize<Corvane::CMD_GH_GameRecordRequest>() == 20);
static_assert(wire::WireSize<Corvane::CMD_GH_MoneyRecord>() == 28);
// (50 + 402 + 13) * 2 = 930.
static_assert(wire::WireSize<Corvane::CMD_GH_UserSuggestion>() == 930);
static_assert(wire::WireSize<Corvane::CMD_GH_WebUpOrDownPoint>() == 12);
// 1 + (20 + 20 + 50 + 128 + 128 + 20) * 2 = 733.
static_assert(wire::WireSize<Corvane::CMD_GH_GuestRegistQuick>() == 733);
// 4 + 61 * 2 = 126.
static_assert(wire::WireSize<Corvane::CMD_GH_LogonRegVerify>() == 126);
static_assert(wire::WireSize<Corvane::CMD_GH_RefrashUserInfo>() == 8);
