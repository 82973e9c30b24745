#include <gtest/gtest.h>

#include "game/socket/CommonDefine.h"
#include "game/socket/MainCommand.h"
#include "game/socket/ProtoHelper.h"
#include "game/socket/SubCommand.h"

using namespace Corvane;
namespace Data = PardixData;

namespace {
using Bytes = std::vector<uint8_t>;
}

TEST(ProtoHelper, WritesAndReadsDescriptors) {
    ByteBuffer buffer;
    EXPECT_TRUE(ProtoHelper::AppendDescDataString(buffer, CommonDefine::DTP_GR_NICK_NAME, "AB"));
    EXPECT_EQ(buffer.ToByteArray(), (Bytes{4, 0, 10, 0, 0x41, 0, 0x42, 0}));
    std::string text;
    EXPECT_EQ(ProtoHelper::ReadDescDataString(buffer, text), 10);
    EXPECT_EQ(text, "AB");
    EXPECT_EQ(ProtoHelper::ReadDescDataString(buffer, text), 0);
}

TEST(ProtoHelper, DescriptorReadingEdgeCases) {
    struct Case {
        const char* name;
        Bytes bytes;
        uint16_t type;
        std::string text;
        int position;
    } cases[] = {
        {"four bytes left", {0, 0, 5, 0}, 0, "kept", 0},
        {"text cut at NUL", {12, 0, 10, 0, 'A', 0, 'B', 0, 'C', 0, 0, 0, 0, 0, 0, 0}, 10, "ABC", 16},
        {"text without NUL", {4, 0, 11, 0, 'x', 0, 'y', 0}, 11, "xy", 8},
        {"end of list", {20, 0, 0, 0, 1, 2, 3}, 0, "kept", 4},
        {"size beyond the bytes", {40, 0, 12, 0, 'q', 0}, 12, "", 4},
    };
    for (auto& c : cases) {
        ByteBuffer buffer(c.bytes);
        std::string text = "kept";
        EXPECT_EQ(ProtoHelper::ReadDescDataString(buffer, text), c.type) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(buffer.Position(), c.position) << c.name;
    }
}

TEST(ProtoHelper, RefusesADescriptorThatItsSizeOrTheBufferCannotHold) {
    ByteBuffer buffer;
    EXPECT_THROW(ProtoHelper::AppendDescDataString(buffer, 1, std::string(40000, 'a')), std::length_error);
    EXPECT_THROW(ProtoHelper::AppendDescDataString(buffer, 1, std::string(8191, 'a')), std::invalid_argument);
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_TRUE(ProtoHelper::AppendDescDataString(buffer, 1, std::string(8190, 'a')));
    EXPECT_EQ(buffer.Length(), ByteBuffer::MAX_LENGTH);
}

TEST(ProtoHelper, FactoriesThatChooseAndRename) {
    tagUserInfoHead head;
    head.dwGameID = 99;
    head.dwUserID = 7;
    head.wFaceID = 3;
    head.lScore = -20;
    head.lInsure = 500;
    head.wTableID = 4;
    head.wChairID = 2;
    head.cbUserStatus = 5;
    head.cbGender = 1;
    head.cbMemberOrder = 6;
    head.dwWinCount = 10;
    head.dwLostCount = 11;
    head.dwDrawCount = 12;
    auto player = ProtoHelper::InitPlayerInfo(head);
    EXPECT_EQ(player.ID, 7u);
    EXPECT_EQ(player.HeadID, 3u);
    EXPECT_EQ(player.Money, -20);
    EXPECT_EQ(player.BankMoney, 500);
    EXPECT_EQ(player.DeskNO, 4);
    EXPECT_EQ(player.DeskStation, 2);
    EXPECT_EQ(player.UserState, 5);
    EXPECT_EQ(player.Gender, 1);
    EXPECT_EQ(player.VipLevel, 6u);
    EXPECT_EQ(player.WinCount + player.LostCount + player.DrawCount, 33u);
    EXPECT_FALSE(player.NickName.has_value());

    CMD_GP_LogonSuccess logon;
    logon.dwUserID = 8;
    logon.wFaceID = 2;
    logon.szAccounts = "acc";
    logon.szNickName = "nick";
    logon.lUserScore = 100;
    logon.lUserInsure = 50;
    logon.cbGender = 0;
    logon.cbMoorMachine = 1;
    logon.VIPLevel = 3;
    logon.TitleLevel = 4;
    logon.dwLoveLiness = 5;
    logon.dwAgent = 6;
    logon.dwLockServerID = -1;
    logon.dwLockNodeID = 9;
    auto user = ProtoHelper::InitUserInfo(logon);
    EXPECT_EQ(user.UserID, 8u);
    EXPECT_EQ(user.HeadId, 2u);
    EXPECT_EQ(user.Account, "acc");
    EXPECT_EQ(user.NickName, "nick");
    EXPECT_EQ(user.CurMoney, 100);
    EXPECT_EQ(user.CurBank, 50);
    EXPECT_EQ(user.MoorMachine, 1u);
    EXPECT_EQ(user.VIPLevel, 3);
    EXPECT_EQ(user.TitleLevel, 4);
    EXPECT_EQ(user.dwLoveLiness, 5u);
    EXPECT_EQ(user.Agent, 6u);
    EXPECT_EQ(user.CutRoomID, -1);
    EXPECT_EQ(user.CutGameID, 9u);
    EXPECT_EQ(user.DeskNO, 65535);
    EXPECT_EQ(user.DeskStation, 65535);
    user.SetSitInfo(1, 1);
    EXPECT_EQ(user.LastDeskNO, 65535);
    EXPECT_EQ(user.LastDeskStation, 65535);

    tagGameServer server;
    server.KindID = 1;
    server.NodeID = 2;
    server.SortID = 3;
    server.ServerID = 4;
    server.ServerPort = 5;
    server.OnlineCount = 6;
    server.FullCount = 7;
    server.ServerAddr = "10.1.1.1";
    server.ServerName = "room";
    server.lServerScore = (int64_t{1} << 32) + 10;
    server.lMinServerScore = -1;
    server.dwAgent = 8;
    auto room = ProtoHelper::InitGameRoomItem(server);
    EXPECT_EQ(room.ID, 4u);
    EXPECT_EQ(room.GameNameID, 1u);
    EXPECT_EQ(room.NodeID, 2u);
    EXPECT_EQ(room.SortID, 3u);
    EXPECT_EQ(room.ServicePort, 5u);
    EXPECT_EQ(room.OnlineCnt, 6u);
    EXPECT_EQ(room.FullCount, 7u);
    EXPECT_EQ(room.ServiceIP, "10.1.1.1");
    EXPECT_EQ(room.Name, "room");
    EXPECT_EQ(room.BasePoint, 10u);
    EXPECT_EQ(room.LessMoney2Enter, 0xFFFFFFFFu);
    EXPECT_EQ(room.Agent, 8u);
    EXPECT_EQ(room.HostType, Data::Scene);
    EXPECT_TRUE(room.Desks.empty());

    tagGameKind kind;
    kind.TypeID = 1;
    kind.JoinID = 2;
    kind.SortID = 3;
    kind.KindID = 4;
    kind.KindName = "kind";
    auto k = ProtoHelper::InitGameKindItem(kind);
    EXPECT_EQ(k.ID, 4u);
    EXPECT_EQ(k.KindID, 1u);
    EXPECT_EQ(k.JoinID, 2u);
    EXPECT_EQ(k.SortID, 3u);
    EXPECT_EQ(k.Name, "kind");

    tagGameType type;
    type.TypeID = 5;
    type.TypeName = "type";
    EXPECT_EQ(ProtoHelper::InitGameTypeItem(type).ID, 5u);
    EXPECT_EQ(ProtoHelper::InitGameTypeItem(type).Name, "type");

    tagGameNode node;
    node.KindID = 1;
    node.JoinID = 2;
    node.SortID = 3;
    node.NodeID = 4;
    node.NodeName = "node";
    auto n = ProtoHelper::InitGameNodeItem(node);
    EXPECT_EQ(n.KindID + n.JoinID + n.SortID + n.NodeID, 10u);
    EXPECT_EQ(n.Name, "node");

    CMD_GP_PlatformActivityinfo activity;
    activity.ActivityID = 1;
    activity.mailPrize = FixedArray<int32_t, 7>::Make({1, 2, 3, 4, 5, 6, 7});
    activity.PictureAddress = "p";
    auto relief = ProtoHelper::InitRelisfInfo(activity);
    EXPECT_EQ(relief.ActivityID, 1);
    EXPECT_EQ(relief.mailPrize, 0);
    EXPECT_EQ(relief.PictureAddress, "p");
}

TEST(ProtoHelper, SameNamedFactoriesCopyEveryFieldAndShareArrays) {
    CMD_GP_PlatformActivityinfo activity;
    activity.ActivityID = 1;
    activity.GiftType = 2;
    activity.GiftTime = 3;
    activity.mailPrize = FixedArray<int32_t, 7>::Make();
    activity.ActivityBeginDate = 4;
    activity.ActivityendDate = 5;
    activity.PictureAddress = "pic";
    auto a = ProtoHelper::InitUserAvtivity2(activity);
    EXPECT_EQ(a.ActivityID + a.GiftType + a.GiftTime, 6);
    EXPECT_EQ(a.ActivityBeginDate, 4);
    EXPECT_EQ(a.ActivityendDate, 5);
    EXPECT_EQ(a.PictureAddress, "pic");
    EXPECT_EQ(a.mailPrize.get(), activity.mailPrize.get());

    DBR_GP_tagUserRelief relief;
    relief.dwUserID = 1;
    relief.ReliefGold = 2;
    relief.ReliefConstraint = 3;
    relief.ReceiveTimes = 4;
    relief.ReceiveTotalTimes = 5;
    relief.UserGold = 6;
    auto r = ProtoHelper::InitReliefInfo(relief);
    EXPECT_EQ(r.dwUserID, 1);
    EXPECT_EQ(r.reliefGold, 2);
    EXPECT_EQ(r.reliefConstraint, 3);
    EXPECT_EQ(r.receiveTimes, 4);
    EXPECT_EQ(r.receiveTotalTimes, 5);
    EXPECT_EQ(r.userGold, 6);

    CMD_SC_MailBoxInfo mail;
    mail.mailID = 9;
    mail.title = "hi";
    mail.mailBoxPropInfo = FixedArray<int32_t, 6>::Make();
    mail.mailBoxTextInfo = "text";
    auto m = ProtoHelper::InitMailBoxItem(mail);
    EXPECT_EQ(m.mailID, 9);
    EXPECT_EQ(m.title, "hi");
    EXPECT_EQ(m.mailBoxTextInfo, "text");
    EXPECT_EQ(m.mailBoxPropInfo.get(), mail.mailBoxPropInfo.get());

    CMD_GP_Send_LoginInfoMation info;
    info.TimeLength = 1;
    info.IsSendMany = 2;
    info.ClickNum = FixedArray<int32_t, 4>::Make();
    info.ConditionShenPingNaum = FixedArray<int64_t, 8>::Make();
    auto two = ProtoHelper::InitUserInfoTwo(info);
    EXPECT_EQ(two.TimeLength, 1);
    EXPECT_EQ(two.IsSendMany, 2);
    EXPECT_EQ(two.ClickNum.get(), info.ClickNum.get());
    EXPECT_EQ(two.ConditionShenPingNaum.get(), info.ConditionShenPingNaum.get());

    CMD_GP_RedeemCodeinfo code;
    code.dwUserID = 4000000000u;
    code.UserLottery = -3;
    auto c = ProtoHelper::InitredeemCodeinfo(code);
    EXPECT_EQ(c.dwUserID, 4000000000u);
    EXPECT_EQ(c.UserLottery, -3);

    SUB_GP_System_UserRanking ranking;
    ranking.NickName = "top";
    ranking.TempNum = 77;
    auto rank = ProtoHelper::InitGameRankingItem(ranking);
    EXPECT_EQ(rank.NickName, "top");
    EXPECT_EQ(rank.TempNum, 77);

    EXPECT_EQ(ProtoHelper::InitClickNum().num, 1);
    EXPECT_EQ(ProtoHelper::InitLotteryNum().num, 1);
    EXPECT_EQ(ProtoHelper::InitLotteryNum(5).num, 5);
}

TEST(ProtocolConstants, SharedValuesAndOddCodes) {
    EXPECT_EQ(CommonDefine::INVALID_CHAIR, 65535);
    EXPECT_EQ(CommonDefine::INVALID_TABLE, 65535);
    EXPECT_EQ(SubCommand::SUB_GP_RELIEF_RESULT, 4189);
    EXPECT_EQ(SubCommand::SUB_GP_LOGON_INGORMATION, 106);
    EXPECT_EQ(MainCommand::MDM_MB_LOGON, MainCommand::MDM_GF_FRAME);
    static_assert(std::is_same_v<decltype(SubCommand::SUB_WEB_FROZEN_ACCOUNT), const int32_t>);
    EXPECT_EQ(CommonDefine::DTP_GP_CDN, CommonDefine::DTP_GP_UI_NICKNAME);
}
