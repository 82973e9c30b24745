/*
 * Gives the layouts for entering a room, taking and leaving a seat, and following scores and user
 * states. Some are decoded from replies chosen by sub command, others by a handler of their own,
 * as noted at the structs. Seats are addressed by a table and a chair number, users by dwUserID.
 * The totals checked at the end count field widths without padding, so several records have sizes
 * that no aligned struct would have.
 */
#pragma once
// Request and reply payloads of a game room.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Corvane {

// Decoded from the reply with sub command 101 (SUB_GR_CONFIG_SERVER).
struct CMD_GR_ConfigServer {
    static constexpr bool kWide = false;
    uint16_t wTableCount = 0;
    uint16_t wChairCount = 0;
    uint16_t wServerType = 0;
    // Starts at byte 6, right after three 2-byte fields.
    uint32_t dwServerRule = 0;
};

struct CMD_GR_LogonUserID {
    static constexpr bool kWide = true;
    uint32_t dwPlazaVersion = 0;
    uint32_t dwFrameVersion = 0;
    uint32_t dwProcessVersion = 0;
    uint32_t dwUserID = 0;
    // 33 units take 66 bytes in a wide record; CMD_GR_UserSitDown uses the same length for its
    // password.
    FixedText<33> szPassword;
    FixedText<33> szMachineID;
    // Lies behind both texts, at byte 148, so changing either text length moves it.
    uint16_t wKindID = 0;
};

struct CMD_GR_LogonSuccess {
    static constexpr bool kWide = true;
    uint32_t dwUserRight = 0;
    uint32_t dwMasterRight = 0;
};

struct CMD_GR_LogonFailure {
    static constexpr bool kWide = true;
    uint32_t lErrorCode = 0;
    // Takes 256 bytes, half the room that CMD_GR_RequestFailure gives to its text of the same
    // name.
    FixedText<128> szDescribeString;
};

struct CMD_GR_UserSitDown {
    static constexpr bool kWide = true;
    uint16_t wTableID = 0;
    uint16_t wChairID = 0;
    FixedText<33> szPassword;
};

struct CMD_GR_UserStandUp {
    static constexpr bool kWide = true;
    uint16_t wTableID = 0;
    uint16_t wChairID = 0;
    // A single byte after two 2-byte fields, which gives the record its odd size of 5.
    uint8_t cbForceLeave = 0;
};

// Decoded from the reply with sub command 101 (SUB_GR_USER_SCORE).
struct CMD_GR_UserScore {
    // CMD_GR_ConfigServer is decoded from sub command 101 too, so the sub command alone does not
    // tell which of the two records a reply holds.
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    int64_t lScore = 0;
    int64_t lGrade = 0;
    int64_t lInsure = 0;
    uint32_t dwWinCount = 0;
    uint32_t dwLostCount = 0;
    uint32_t dwDrawCount = 0;
    uint32_t dwFleeCount = 0;
    uint32_t dwUserMedal = 0;
    uint32_t dwExperience = 0;
    uint32_t lLoveLiness = 0;
};

// Decoded from the reply with sub command 102 (SUB_GR_USER_STATUS).
struct CMD_GR_UserStatus {
    static constexpr bool kWide = true;
    // Same leading field as CMD_GR_UserScore, but followed by the seat; the record ends with a
    // single state byte, giving 4 + 2 + 2 + 1 = 9.
    uint32_t dwUserID = 0;
    uint16_t TableID = 0;
    uint16_t ChairID = 0;
    uint8_t UserStatus = 0;
};

// Decoded from the reply with sub command 103 (SUB_GR_REQUEST_FAILURE).
struct CMD_GR_RequestFailure {
    static constexpr bool kWide = true;
    uint32_t lErrorCode = 0;
    FixedText<256> szDescribeString;
};

struct CMD_GR_C_AccessScore {
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    // A 64-bit amount directly behind a 4-byte number, so it starts at byte 4 on the wire.
    int64_t lScore = 0;
};

// Decoded by the score deposit and withdrawal handler.
struct CMD_GR_S_AccessScore {
    static constexpr bool kWide = true;
    // A flag of two bytes, not one. It pushes dwUserID to byte 2 and the two scores to bytes 8 and
    // 16.
    uint16_t bSuccess = 0;
    uint32_t dwUserID = 0;
    uint16_t wChairID = 0;
    int64_t lTotalScore = 0;
    int64_t lAccessScore = 0;
};

// Decoded in one step by the score update handler.
struct CMD_GR_S_AccessScoreUpdate {
    // Has the fields of CMD_GR_S_AccessScore without bSuccess, so everything lies two bytes
    // earlier. Decoding one as the other would misread every field.
    static constexpr bool kWide = true;
    uint32_t dwUserID = 0;
    uint16_t wChairID = 0;
    int64_t lTotalScore = 0;
    int64_t lAccessScore = 0;
};

// Decoded from the reply with sub command 106 (SUB_GR_CONFIG_SERVER_SCORE).
struct CMD_GR_ServerScoreConfig {
    static constexpr bool kWide = true;
    int64_t lMaxPointScore = 0;
    int64_t lMinPointScore = 0;
    int64_t lAddPointScore = 0;
    int64_t lConvertScore = 0;
};

}  // namespace com::Drovik::Pardix::Services::Corvane

// The lists keep the declaration order. Exchanging lTotalScore and lAccessScore in one of them
// would pass the size checks, as both are 8 bytes wide.
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_ConfigServer, wTableCount, wChairCount, wServerType, dwServerRule)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_LogonUserID, dwPlazaVersion, dwFrameVersion, dwProcessVersion, dwUserID,
                      szPassword, szMachineID, wKindID)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_LogonSuccess, dwUserRight, dwMasterRight)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_LogonFailure, lErrorCode, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_UserSitDown, wTableID, wChairID, szPassword)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_UserStandUp, wTableID, wChairID, cbForceLeave)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_UserScore, dwUserID, lScore, lGrade, lInsure, dwWinCount, dwLostCount,
                      dwDrawCount, dwFleeCount, dwUserMedal, dwExperience, lLoveLiness)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_UserStatus, dwUserID, TableID, ChairID, UserStatus)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_RequestFailure, lErrorCode, szDescribeString)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_C_AccessScore, dwUserID, lScore)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_S_AccessScore, bSuccess, dwUserID, wChairID, lTotalScore, lAccessScore)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_S_AccessScoreUpdate, dwUserID, wChairID, lTotalScore, lAccessScore)
DESCRIBE_UNREGISTERED(Corvane::CMD_GR_ServerScoreConfig, lMaxPointScore, lMinPointScore, lAddPointScore, lConvertScore)

static_assert(wire::WireSize<Corvane::CMD_GR_ConfigServer>() == 10);
// 16 + 66 + 66 + 2 = 150.
static_assert(wire::WireSize<Corvane::CMD_GR_LogonUserID>() == 150);
static_assert(wire::WireSize<Corvane::CMD_GR_LogonSuccess>() == 8);
static_assert(wire::WireSize<Corvane::CMD_GR_LogonFailure>() == 260);
static_assert(wire::WireSize<Corvane::CMD_GR_UserSitDown>() == 70);
static_assert(wire::WireSize<Corvane::CMD_GR_UserStandUp>() == 5);
// 4 + 3 * 8 + 7 * 4 = 56.
static_assert(wire::WireSize<Corvane::CMD_GR_UserScore>() == 56);
static_assert(wire::WireSize<Corvane::CMD_GR_UserStatus>() == 9);
// 4 + 256 * 2 = 516.
static_assert(wire::WireSize<Corvane::CMD_GR_RequestFailure>() == 516);
static_assert(wire::WireSize<Corvane::CMD_GR_C_AccessScore>() == 12);
static_assert(wire::WireSize<Corvane::CMD_GR_S_AccessScore>() == 24);
// 4 + 2 + 8 + 8 = 22, two less than the record with bSuccess.
static_assert(wire::WireSize<Corvane::CMD_GR_S_AccessScoreUpdate>() == 22);
static_assert(wire::WireSize<Corvane::CMD_GR_ServerScoreConfig>() == 32);
