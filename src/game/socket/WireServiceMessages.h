/*
 * Defines the payloads for the game ratio, mail, marquee and system messages, each with a field
 * list and a compile-time check of its packed size. The records hold data only; the code that
 * receives or sends them gives their type, flag and length values meaning.
 */
#pragma once
// Payloads of the manager service, mail box, marquee and system messages.
#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Corvane {

// Decoded from the reply with sub command 105 (SUB_GR_CONFIG_GAME_BIZHI)which keeps both fields as the room's server id
// and game ratio.
struct CMD_CS_S_GameBiZhi {
    static constexpr bool kWide = false;
    uint32_t dwServerID = 0;
    // An integer, so any scaling of the ratio has to be agreed between sender and reader.
    // CMD_GP_GameBiZhi has the same two fields.
    int32_t fBiZhi = 0;
};

// Argument of ProtoHelper.InitMailBoxItem.
struct CMD_SC_MailBoxInfo {
    static constexpr bool kWide = true;
    int32_t mailID = 0;
    int32_t isRead = 0;
    int32_t mailType = 0;
    int32_t giftType = 0;
    int32_t giftIndex = 0;
    // Six integers at offset 20, ahead of both texts, which begin at 44 and 104.
    FixedArray<int32_t, 6> mailBoxPropInfo;
    FixedText<30> title;
    FixedText<200> mailBoxTextInfo;
};

struct CMD_CS_MailBoxSend {
    static constexpr bool kWide = true;
    int32_t mailID = 0;
    int32_t userID = 0;
    int32_t isRead = 0;
};

struct CMD_CS_MarqueeMessage {
    static constexpr bool kWide = true;
    // The 64-bit start time comes first, then one 32-bit id and six 16-bit values, so szMessage
    // starts at offset 24.
    uint64_t MsgStartTime = 0;
    int32_t MsgNumberID = 0;
    uint16_t MsgType = 0;
    uint16_t MsgID = 0;
    uint16_t MsgFlag = 0;
    uint16_t MsgPlayCount = 0;
    uint16_t MsgInterval = 0;
    uint16_t MsgPlayTime = 0;
    FixedText<128> szMessage;
};

struct CMD_CS_CancleMarqueeMsg {
    static constexpr bool kWide = true;
    int32_t dwMarqueeMsgID = 0;
};

// Decoded from the reply with sub command 200 (SUB_GF_MESSAGE)which logs szString.
struct CMD_CM_SystemMessage {
    static constexpr bool kWide = true;
    uint16_t wType = 0;
    // The declared text capacity is fixed and does not follow this value. It can hold up to 65535,
    // so bound it before using it as an index into szString.
    uint16_t wLength = 0;
    FixedText<1024> szString;
};

}  // namespace com::Drovik::Pardix::Services::Corvane

// Same contract as for the logon records: names and order must match the structs above.
DESCRIBE_UNREGISTERED(Corvane::CMD_CS_S_GameBiZhi, dwServerID, fBiZhi)
DESCRIBE_UNREGISTERED(Corvane::CMD_SC_MailBoxInfo, mailID, isRead, mailType, giftType, giftIndex, mailBoxPropInfo,
                      title, mailBoxTextInfo)
DESCRIBE_UNREGISTERED(Corvane::CMD_CS_MailBoxSend, mailID, userID, isRead)
DESCRIBE_UNREGISTERED(Corvane::CMD_CS_MarqueeMessage, MsgStartTime, MsgNumberID, MsgType, MsgID, MsgFlag, MsgPlayCount,
                      MsgInterval, MsgPlayTime, szMessage)
DESCRIBE_UNREGISTERED(Corvane::CMD_CS_CancleMarqueeMsg, dwMarqueeMsgID)
DESCRIBE_UNREGISTERED(Corvane::CMD_CM_SystemMessage, wType, wLength, szString)

static_assert(wire::WireSize<Corvane::CMD_CS_S_GameBiZhi>() == 8);
// 5 * 4 + 6 * 4 + 30 * 2 + 200 * 2 = 504.
static_assert(wire::WireSize<Corvane::CMD_SC_MailBoxInfo>() == 504);
static_assert(wire::WireSize<Corvane::CMD_CS_MailBoxSend>() == 12);
static_assert(wire::WireSize<Corvane::CMD_CS_MarqueeMessage>() == 280);
static_assert(wire::WireSize<Corvane::CMD_CS_CancleMarqueeMsg>() == 4);
static_assert(wire::WireSize<Corvane::CMD_CM_SystemMessage>() == 2052);
