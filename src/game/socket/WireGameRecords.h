/*
 * Describes the game list as records that refer to each other by number, along with the state of
 * tables and users. A kind carries a TypeID, a node a KindID, and a room both a KindID and a
 * NodeID, so the hierarchy lies in these values and not in pointers. The user comes in two
 * layouts, one with its texts inside and one without. Field widths add up without padding, and the
 * checks at the end fix each total.
 */
#pragma once
// Wire records of games, rooms, tables and users.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Corvane {

// Argument of ProtoHelper.InitGameTypeItem.
struct tagGameType {
    static constexpr bool kWide = true;
    uint16_t JoinID = 0;
    uint16_t SortID = 0;
    uint16_t TypeID = 0;
    FixedText<32> TypeName;
};

// Argument of ProtoHelper.InitGameKindItem.
struct tagGameKind {
    // TypeID comes before JoinID here, while tagGameType starts with JoinID; the leading numbers
    // of the two records are not interchangeable.
    static constexpr bool kWide = true;
    uint16_t TypeID = 0;
    uint16_t JoinID = 0;
    uint16_t SortID = 0;
    uint16_t KindID = 0;
    uint16_t GameID = 0;
    uint32_t OnlineCount = 0;
    uint32_t FullCount = 0;
    FixedText<32> KindName;
    FixedText<32> ProcessName;
};

// Argument of ProtoHelper.InitGameNodeItem.
struct tagGameNode {
    static constexpr bool kWide = true;
    uint16_t KindID = 0;
    uint16_t JoinID = 0;
    uint16_t SortID = 0;
    uint16_t NodeID = 0;
    FixedText<32> NodeName;
};

// Record object; argument of ProtoHelper.InitGameRoomItem.
struct tagGameServer {
    static constexpr bool kWide = true;
    static constexpr bool kHeldByReference = true;
    // The five 2-byte numbers take 10 bytes, so OnlineCount starts at byte 10, off a 4-byte
    // boundary. Copying the struct's memory as it stands would not give this layout.
    uint16_t KindID = 0;
    uint16_t NodeID = 0;
    uint16_t SortID = 0;
    uint16_t ServerID = 0;
    uint16_t ServerPort = 0;
    uint32_t OnlineCount = 0;
    uint32_t FullCount = 0;
    FixedText<32> ServerAddr;
    FixedText<32> ServerName;
    int64_t lServerScore = 0;
    int64_t lMinServerScore = 0;
    uint32_t dwAgent = 0;
};

// Record object.
struct tagOnLineInfoServer {
    static constexpr bool kWide = true;
    static constexpr bool kHeldByReference = true;
    // Signed, unlike ServerID in tagGameServer: the bits of 40000 read here as -25536, so convert
    // to uint16_t before comparing the two.
    int16_t wServerID = 0;
    int32_t dwOnLineCount = 0;
    int32_t dwTotalOnLineCount = 0;
};

struct tagTableStatus {
    static constexpr bool kWide = false;
    // Two bytes wide despite the cb prefix, which stands for single bytes in the user records
    // below.
    uint16_t cbTableLock = 0;
    uint16_t cbPlayStatus = 0;
};

struct tagUserInfo {
    static constexpr bool kWide = true;
    // The user number comes first here, but second in tagUserInfoHead, where dwGameID leads. Code
    // that handles both must go by field name, not by position.
    uint32_t dwUserID = 0;
    uint32_t dwGameID = 0;
    uint32_t dwGroupID = 0;
    FixedText<32> szNickName;
    FixedText<32> szGroupName;
    FixedText<32> szUnderWrite;
    // Four bytes wide despite the w prefix; narrowing it to 16 bits would shift every later field
    // by two bytes.
    uint32_t wFaceID = 0;
    uint32_t dwCustomID = 0;
    uint8_t cbGender = 0;
    uint8_t cbMemberOrder = 0;
    uint8_t cbMasterOrder = 0;
    // The three single bytes before it put this field at byte 215, an odd position.
    uint16_t wTableID = 0;
    uint16_t wChairID = 0;
    uint8_t cbUserStatus = 0;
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

// Decoded by the user-enter handler, followed by descriptor strings; argument of ProtoHelper.InitPlayerInfo.
struct tagUserInfoHead {
    // The record has no text of its own, so kWide does not affect its size.
    static constexpr bool kWide = false;
    uint32_t dwGameID = 0;
    uint32_t dwUserID = 0;
    uint32_t dwGroupID = 0;
    uint32_t wFaceID = 0;
    uint32_t dwCustomID = 0;
    uint8_t cbGender = 0;
    uint8_t cbMemberOrder = 0;
    uint8_t cbMasterOrder = 0;
    uint16_t wTableID = 0;
    uint16_t wChairID = 0;
    uint8_t cbUserStatus = 0;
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

}  // namespace com::Drovik::Pardix::Services::Corvane

// The lists repeat the fields in declaration order, and a new field needs an entry here as well as
// a new total below.
DESCRIBE_UNREGISTERED(Corvane::tagGameType, JoinID, SortID, TypeID, TypeName)
DESCRIBE_UNREGISTERED(Corvane::tagGameKind, TypeID, JoinID, SortID, KindID, GameID, OnlineCount, FullCount, KindName,
                      ProcessName)
DESCRIBE_UNREGISTERED(Corvane::tagGameNode, KindID, JoinID, SortID, NodeID, NodeName)
DESCRIBE_UNREGISTERED(Corvane::tagGameServer, KindID, NodeID, SortID, ServerID, ServerPort, OnlineCount, FullCount,
                      ServerAddr, ServerName, lServerScore, lMinServerScore, dwAgent)
DESCRIBE_UNREGISTERED(Corvane::tagOnLineInfoServer, wServerID, dwOnLineCount, dwTotalOnLineCount)
DESCRIBE_UNREGISTERED(Corvane::tagTableStatus, cbTableLock, cbPlayStatus)
DESCRIBE_UNREGISTERED(Corvane::tagUserInfo, dwUserID, dwGameID, dwGroupID, szNickName, szGroupName, szUnderWrite,
                      wFaceID, dwCustomID, cbGender, cbMemberOrder, cbMasterOrder, wTableID, wChairID, cbUserStatus,
                      lScore, lGrade, lInsure, dwWinCount, dwLostCount, dwDrawCount, dwFleeCount, dwUserMedal,
                      dwExperience, lLoveLiness)
DESCRIBE_UNREGISTERED(Corvane::tagUserInfoHead, dwGameID, dwUserID, dwGroupID, wFaceID, dwCustomID, cbGender,
                      cbMemberOrder, cbMasterOrder, wTableID, wChairID, cbUserStatus, lScore, lGrade, lInsure,
                      dwWinCount, dwLostCount, dwDrawCount, dwFleeCount, dwUserMedal, dwExperience, lLoveLiness)

static_assert(wire::WireSize<Corvane::tagGameType>() == 70);
// 5 * 2 + 2 * 4 + 2 * 64 = 146.
static_assert(wire::WireSize<Corvane::tagGameKind>() == 146);
static_assert(wire::WireSize<Corvane::tagGameNode>() == 72);
// 10 + 8 + 128 + 16 + 4 = 166; kHeldByReference adds nothing, as it is static.
static_assert(wire::WireSize<Corvane::tagGameServer>() == 166);
static_assert(wire::WireSize<Corvane::tagOnLineInfoServer>() == 10);
static_assert(wire::WireSize<Corvane::tagTableStatus>() == 4);
// The three texts take 192 bytes; the other 80 are the same fields that make up tagUserInfoHead.
static_assert(wire::WireSize<Corvane::tagUserInfo>() == 272);
// 20 + 3 + 4 + 1 + 24 + 28 = 80.
static_assert(wire::WireSize<Corvane::tagUserInfoHead>() == 80);
