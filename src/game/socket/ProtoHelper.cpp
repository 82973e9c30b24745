#include "game/socket/ProtoHelper.h"

#include <stdexcept>

#include "game/socket/CommonDefine.h"
#include "game/socket/GameConvert.h"
#include "game/socket/RecordCopy.h"
#include "game/socket/TextEncoding.h"
#include "game/socket/WireHeader.h"

namespace com::Drovik::Pardix::Services::Corvane {

using records::CopyAllFields;
using Utility::GameConvert;

namespace {
constexpr int kDescribeHeadSize = 4;
}  // namespace

uint16_t ProtoHelper::ReadDescDataString(ByteBuffer& buffer, std::string& text) {
    if (buffer.RemainLength() <= kDescribeHeadSize) return CommonDefine::DTP_NULL;
    auto head = GameConvert::ByteToStruct<tagDataDescribe>(buffer.PopByteArray(kDescribeHeadSize));
    if (head.wDataDescribe == CommonDefine::DTP_NULL) return CommonDefine::DTP_NULL;
    text = text::Utf16LeToUtf8(buffer.PopByteArray(head.wDataSize), true);
    return head.wDataDescribe;
}

bool ProtoHelper::AppendDescDataString(ByteBuffer& buffer, uint16_t type, const std::string& text) {
    std::vector<uint8_t> bytes = text::Utf16ToLeBytes(text::Utf8ToUtf16(text));
    if (bytes.size() > 0xFFFF)
        throw std::length_error("descriptor text of " + std::to_string(bytes.size()) +
                                " bytes is too long for its size");
    if (static_cast<int64_t>(bytes.size()) + kDescribeHeadSize > ByteBuffer::MAX_LENGTH - buffer.Length())
        throw std::invalid_argument("the descriptor does not fit the byte buffer");
    tagDataDescribe head;
    head.wDataSize = static_cast<uint16_t>(bytes.size());
    head.wDataDescribe = type;
    buffer.PushByteArray(GameConvert::StructToByteArray(head));
    buffer.PushByteArray(bytes);
    return true;
}

Data::PlayerInfo ProtoHelper::InitPlayerInfo(const tagUserInfoHead& head) {
    Data::PlayerInfo player;
    player.ID = head.dwUserID;
    player.HeadID = head.wFaceID;
    player.Money = head.lScore;
    player.BankMoney = head.lInsure;
    player.DeskNO = head.wTableID;
    player.DeskStation = head.wChairID;
    player.UserState = head.cbUserStatus;
    player.Gender = head.cbGender;
    player.VipLevel = head.cbMemberOrder;
    player.WinCount = head.dwWinCount;
    player.LostCount = head.dwLostCount;
    player.DrawCount = head.dwDrawCount;
    player.lAccessScore = 0;
    return player;
}

Data::UserInfo ProtoHelper::InitUserInfo(const CMD_GP_LogonSuccess& logon) {
    Data::UserInfo user;
    user.UserID = logon.dwUserID;
    user.HeadId = logon.wFaceID;
    user.Account = logon.szAccounts;
    user.NickName = logon.szNickName;
    user.CurMoney = logon.lUserScore;
    user.CurBank = logon.lUserInsure;
    user.Gender = logon.cbGender;
    user.MoorMachine = logon.cbMoorMachine;
    records::CopySameNamed(user, logon);  // VIPLevel, TitleLevel, dwLoveLiness
    user.Agent = logon.dwAgent;
    user.CutRoomID = logon.dwLockServerID;
    user.CutGameID = logon.dwLockNodeID;
    user.DeskNO = CommonDefine::INVALID_TABLE;
    user.DeskStation = CommonDefine::INVALID_CHAIR;
    return user;
}

Data::SGameRoomItem ProtoHelper::InitGameRoomItem(const tagGameServer& server) {
    Data::SGameRoomItem room;
    room.ID = server.ServerID;
    room.SortID = server.SortID;
    room.GameNameID = server.KindID;
    room.NodeID = server.NodeID;
    room.ServiceIP = server.ServerAddr;
    room.ServicePort = server.ServerPort;
    room.Name = server.ServerName;
    room.OnlineCnt = server.OnlineCount;
    room.FullCount = server.FullCount;
    room.Agent = server.dwAgent;
    // The room keeps the low 32 bits of its scores.
    room.BasePoint = static_cast<uint32_t>(server.lServerScore);
    room.LessMoney2Enter = static_cast<uint32_t>(server.lMinServerScore);
    room.HostType = Data::Scene;
    room.AutoSit = false;
    room.IsEducate = false;
    return room;
}

Data::SGameKindItem ProtoHelper::InitGameKindItem(const tagGameKind& kind) {
    Data::SGameKindItem item;
    item.ID = kind.KindID;
    item.KindID = kind.TypeID;
    item.JoinID = kind.JoinID;
    item.SortID = kind.SortID;
    item.Name = kind.KindName;
    return item;
}

Data::SGameTypeItem ProtoHelper::InitGameTypeItem(const tagGameType& type) {
    Data::SGameTypeItem item;
    item.ID = type.TypeID;
    item.Name = type.TypeName;
    return item;
}

Data::SGameNodeItem ProtoHelper::InitGameNodeItem(const tagGameNode& node) {
    Data::SGameNodeItem item;
    records::CopySameNamed(item, node);
    item.Name = node.NodeName;
    return item;
}

Data::RelisfItem ProtoHelper::InitRelisfInfo(const CMD_GP_PlatformActivityinfo& activity) {
    Data::RelisfItem item;
    item.ActivityID = activity.ActivityID;
    item.GiftType = activity.GiftType;
    item.GiftTime = activity.GiftTime;
    item.ActivityBeginDate = activity.ActivityBeginDate;
    item.ActivityendDate = activity.ActivityendDate;
    item.PictureAddress = activity.PictureAddress;
    // The activity's prizes are an array and the record holds one number: it stays 0.
    return item;
}

Data::UserInfoTwo ProtoHelper::InitUserInfoTwo(const CMD_GP_Send_LoginInfoMation& info) {
    return CopyAllFields<Data::UserInfoTwo>(info);
}

UserSignInInfo ProtoHelper::InitUserSignInInfo(const CMD_GP_UserSignInInfo& info) {
    return CopyAllFields<UserSignInInfo>(info);
}

Data::UserGiftshow ProtoHelper::InitGiftshowinfo(const CMD_GP_GiftResultReturn& gift) {
    return CopyAllFields<Data::UserGiftshow>(gift);
}

Data::UserMissionshow ProtoHelper::InitMissionshowinfo(const CMD_GP_SCMission& mission) {
    return CopyAllFields<Data::UserMissionshow>(mission);
}

Data::UserAvtivity1 ProtoHelper::InitUserAvtivity1(const CMD_GP_PlatformActivityinfo& activity) {
    return CopyAllFields<Data::UserAvtivity1>(activity);
}

Data::UserAvtivity2 ProtoHelper::InitUserAvtivity2(const CMD_GP_PlatformActivityinfo& activity) {
    return CopyAllFields<Data::UserAvtivity2>(activity);
}

Data::UserAvtivity3 ProtoHelper::InitUserAvtivity3(const CMD_GP_PlatformActivityinfo& activity) {
    return CopyAllFields<Data::UserAvtivity3>(activity);
}

Data::LotteryItem ProtoHelper::InitLotteryIteminfo(const CMD_GP_PlatformGoodsinfo& goods) {
    return CopyAllFields<Data::LotteryItem>(goods);
}

Data::ExchangeGoods ProtoHelper::InitExchangeinfo(const CMD_GP_ExchangeGoodsinfo& exchange) {
    return CopyAllFields<Data::ExchangeGoods>(exchange);
}

Data::ExchangeAddress ProtoHelper::InitExchangeAddress(const CMD_GP_ExchangeAddressinfo& address) {
    return CopyAllFields<Data::ExchangeAddress>(address);
}

Data::ExchangeGoodItem ProtoHelper::InitExchangeGoodInfo(const CMD_GP_ExchangeRecordinfo& record) {
    return CopyAllFields<Data::ExchangeGoodItem>(record);
}

Data::NoticeItem ProtoHelper::InitNoticeInfo(const CMD_GP_PlatformNoticeinfo& notice) {
    return CopyAllFields<Data::NoticeItem>(notice);
}

Data::RedeemCodeinfo ProtoHelper::InitredeemCodeinfo(const CMD_GP_RedeemCodeinfo& code) {
    return CopyAllFields<Data::RedeemCodeinfo>(code);
}

Data::SGameBankItem ProtoHelper::InitGameBankItem(const DBO_GP_UserbankRecord& record) {
    return CopyAllFields<Data::SGameBankItem>(record);
}

Data::SGameRankingItem ProtoHelper::InitGameRankingItem(const SUB_GP_System_UserRanking& ranking) {
    return CopyAllFields<Data::SGameRankingItem>(ranking);
}

Data::UserGiftInfo ProtoHelper::InitGiftItem(const CMD_GP_TakeGift& gift) {
    return CopyAllFields<Data::UserGiftInfo>(gift);
}

UserMailBoxInfo ProtoHelper::InitMailBoxItem(const CMD_SC_MailBoxInfo& mail) {
    return CopyAllFields<UserMailBoxInfo>(mail);
}

Data::UserRelief ProtoHelper::InitReliefInfo(const DBR_GP_tagUserRelief& relief) {
    return CopyAllFields<Data::UserRelief>(relief);
}

ClickNum ProtoHelper::InitClickNum() {
    return ClickNum{1};
}

LotteryNum ProtoHelper::InitLotteryNum() {
    return LotteryNum{1};
}

LotteryNum ProtoHelper::InitLotteryNum(int _num) {
    return LotteryNum{_num};
}

}  // namespace com::Drovik::Pardix::Services::Corvane
