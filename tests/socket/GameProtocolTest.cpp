/*
 * Feeds hand-built reply packets to the game and bank protocol classes and checks the fields, log
 * lines, exceptions or decoded values that result. Public handlers are called directly, while
 * private decoders are found by name through the class's reflected description. Log lines are
 * collected for as long as a collector object lives, so each one is created just before the calls
 * it watches. The first test changes the shared protocol instance; the other game protocol tests
 * build their own object and start from fresh values.
 */
#include <gtest/gtest.h>

#include "engine/scene/Log.h"
#include "game/socket/BankProtocol.h"
#include "game/socket/GameConvert.h"
#include "game/socket/GameProtocol.h"
#include "game/socket/ProtoHelper.h"

using namespace Corvane;
using Pardix::Utility::GameConvert;

namespace {
using Bytes = std::vector<uint8_t>;

Packet Reply(uint32_t sub, Bytes data) {
    Packet p(Packet::Network);
    p.SubCmd = sub;
    p.Data = std::move(data);
    return p;
}

// The private decoders, reached through the class's description.
template <class R, class C>
R Decode(C& object, std::string_view name, const Packet& packet) {
    // Set as soon as a decoder has run, even one that returns an empty optional, so "decoded
    // nothing" stays distinct from "no such decoder".
    std::optional<R> result;
    engine::reflect::ForEachMember<C>([&](const auto& m) {
        using P = std::remove_cvref_t<decltype(m.ptr)>;
        if constexpr (std::is_member_function_pointer_v<P> && std::is_invocable_v<P, C&, const Packet&>) {
            // Nested rather than joined to the condition above, because invoke_result_t is
            // ill-formed for a member that cannot be called with a packet.
            if constexpr (std::is_same_v<std::invoke_result_t<P, C&, const Packet&>, R>)
                if (m.name == name) result = (object.*(m.ptr))(packet);
        }
    });
    // Reached for an unknown name and also for a known one whose return type is not exactly R,
    // such as X where the decoder returns std::optional<X>.
    if (!result) throw std::logic_error("no decoder " + std::string(name));
    return std::move(*result);
}

// Collects log lines from construction to destruction. The sink captures this, so the object must
// stay where it was built and must not be copied: a copy would remove the same sink a second time.
class LogLines {
public:
    LogLines() {
        sink = engine::Log::AddSink([this](engine::LogLevel l, std::string_view t) {
            lines.push_back({l, std::string(t)});
        });
    }
    ~LogLines() { engine::Log::RemoveSink(sink); }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int sink;
};

Bytes UserHead(uint32_t userId) {
    tagUserInfoHead head;
    head.dwUserID = userId;
    head.lScore = 1000;
    return GameConvert::StructToByteArray(head);
}

}  // namespace

TEST(GameProtocol, AGameRatioReplySetsBothFieldsWhenLongEnough) {
    GameProtocol& protocol = *GameProtocol::Instance();
    // These starting values belong to the shared instance, so no test that runs earlier in the
    // process may have changed them.
    EXPECT_EQ(protocol.m_bizhi, 1);
    EXPECT_EQ(protocol.m_serverID, 0u);
    LogLines log;
    // Seven bytes are one short of the two four-byte numbers, and neither field may change.
    protocol.OnConfigResp(Reply(105, Bytes{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], std::make_pair(engine::LogLevel::Warning, std::string("data error!")));
    EXPECT_EQ(protocol.m_bizhi, 1);
    // The server ID comes first, 9; {0xFE, 0xFF, 0xFF, 0xFF} is -2 as a signed number, low byte
    // first.
    protocol.OnConfigResp(Reply(105, Bytes{9, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(protocol.m_serverID, 9u);
    EXPECT_EQ(protocol.m_bizhi, -2);
}

TEST(GameProtocol, UnhandledSubCommandsChangeAndLogNothing) {
    GameProtocol protocol;
    LogLines log;
    // Eight bytes would be enough for a ratio reply, so it is the sub command 104, not the length,
    // that leaves m_bizhi alone.
    protocol.OnConfigResp(Reply(104, Bytes(8, 1)));
    protocol.OnUserResp(Reply(12, {}));
    protocol.OnUserResp(Reply(100, {}));
    protocol.OnLogonResp(Reply(102, {}));
    protocol.OnGameResp(Reply(100, {}));
    protocol.OnCommandResp(Reply(1, {}));
    BankProtocol().ReceiveSubMoneyChange(Reply(404, {}));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(protocol.m_bizhi, 1);
}

TEST(GameProtocol, ShortPayloadsWithALengthCheckOnlyWarn) {
    GameProtocol protocol;
    // Lengths too short for their structure: 8 is one less than the nine bytes of
    // CMD_GR_UserStatus, and 21 one less than the 22 that decode below.
    struct Case {
        const char* decoder;
        size_t length;
        const char* warning;
    } cases[] = {{"OnUserScoreResp", 55, "data error!"},
                 {"OnUserStatusResp", 8, "data error!"},
                 {"OnConfigServerResp", 9, "data error!"},
                 {"OnGetCunQuFenScore", 23, "存取分返回结果_data error!"},
                 {"OnGetCunQuFenScore_Update", 21, "玩家存取分更新_data error!"}};
    for (auto& c : cases) {
        LogLines log;
        Packet p = Reply(0, Bytes(c.length, 1));
        std::string name = c.decoder;
        // The return type is a template argument, so the name has to select it through this chain.
        // The last branch takes whatever name is left; a new row with another return type needs a
        // branch of its own.
        bool decoded =
            name == "OnUserScoreResp"      ? Decode<std::optional<CMD_GR_UserScore>>(protocol, name, p).has_value()
            : name == "OnUserStatusResp"   ? Decode<std::optional<CMD_GR_UserStatus>>(protocol, name, p).has_value()
            : name == "OnConfigServerResp" ? Decode<std::optional<CMD_GR_ConfigServer>>(protocol, name, p).has_value()
            : name == "OnGetCunQuFenScore"
                ? Decode<std::optional<CMD_GR_S_AccessScore>>(protocol, name, p).has_value()
                : Decode<std::optional<CMD_GR_S_AccessScoreUpdate>>(protocol, name, p).has_value();
        EXPECT_FALSE(decoded) << c.decoder;
        ASSERT_EQ(log.lines.size(), 1u) << c.decoder;
        EXPECT_EQ(log.lines[0].second, c.warning);
        EXPECT_EQ(log.lines[0].first, engine::LogLevel::Warning);
    }
    // The deposit update is read in one step, once it is long enough.
    Bytes update(22);
    update[0] = 5;
    auto decoded =
        Decode<std::optional<CMD_GR_S_AccessScoreUpdate>>(protocol, "OnGetCunQuFenScore_Update", Reply(401, update));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->dwUserID, 5u);
}

TEST(GameProtocol, DecodersWithoutACheckFailOnTooFewBytesForANumber) {
    GameProtocol protocol;
    // With no length check there is no warning: the converter's exception passes through the
    // handler to the caller.
    EXPECT_THROW(protocol.OnLogonResp(Reply(101, Bytes{1, 2})), std::out_of_range);
    EXPECT_THROW(BankProtocol().ReceiveSubMoneyChange(Reply(405, Bytes(10))), std::out_of_range);
    // A failure text may end early.
    Bytes failure = {3, 0, 0, 0, 'n', 0, 'o', 0};
    auto decoded = Decode<CMD_GP_LogonFailure>(protocol, "OnLogonFailure", Reply(101, failure));
    EXPECT_EQ(decoded.szDescribeString, "no");
}

TEST(GameProtocol, ASystemMessageIsLoggedEvenWhenEmpty) {
    GameProtocol protocol;
    LogLines log;
    protocol.OnGameResp(Reply(200, Bytes{0, 0, 2, 0, 'h', 0, 'i', 0}));
    // The payload ends after the two numbers, so the text is absent. The line is still logged,
    // with nothing after the colon.
    protocol.OnGameResp(Reply(200, Bytes{0, 0, 0, 0}));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], std::make_pair(engine::LogLevel::Info, std::string("CMD_CM_SystemMessage : hi")));
    EXPECT_EQ(log.lines[1].second, "CMD_CM_SystemMessage : ");
}

TEST(GameProtocol, TableInformationIsReadAsFarAsItGoes) {
    GameProtocol protocol;
    // The count says 3, but the five bytes behind it hold two whole pairs and a lone 9. The second
    // byte of each pair is the status, and the desk ID follows from the position.
    auto desks =
        Decode<std::vector<PardixData::SRoomDeskItem>>(protocol, "OnTableInfo", Reply(100, Bytes{3, 0, 9, 1, 9, 2, 9}));
    ASSERT_EQ(desks.size(), 2u);
    EXPECT_EQ(desks[0].DeskID, 0u);
    EXPECT_EQ(desks[0].Status, 1);
    EXPECT_EQ(desks[1].DeskID, 1u);
    EXPECT_EQ(desks[1].Status, 2);
    EXPECT_TRUE(
        Decode<std::vector<PardixData::SRoomDeskItem>>(protocol, "OnTableInfo", Reply(100, Bytes{0, 0})).empty());
    // A count of 65535 with no desks behind it, and then an empty payload, must both return
    // without throwing.
    protocol.OnStatusResp(Reply(100, Bytes{0xFF, 0xFF}));
    protocol.OnStatusResp(Reply(101, {}));
}

TEST(GameProtocol, AUserWhoEntersTakesTheNicknameDescriptor) {
    GameProtocol protocol;
    auto enter = [&](Bytes payload) {
        return Decode<std::optional<PardixData::PlayerInfo>>(protocol, "OnUserEnterResp", Reply(100, payload));
    };
    Bytes head = UserHead(42);
    auto bare = enter(head);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ID, 42u);
    EXPECT_EQ(bare->Money, 1000);
    EXPECT_FALSE(bare->NickName.has_value());

    Bytes named = head;
    // {8, 0} is the size of the data in bytes and {10, 0} its kind, the nickname. The eight bytes
    // are 'a', 'b' and two zero characters.
    for (int b : {8, 0, 10, 0, 0x61, 0, 0x62, 0, 0, 0, 0, 0}) named.push_back(static_cast<uint8_t>(b));
    EXPECT_EQ(enter(named)->NickName, "ab");

    ByteBuffer descriptors;
    // Kinds 11 and 12 come first and must be stepped over by their size. Of the two descriptors of
    // kind 10, the later one wins.
    ProtoHelper::AppendDescDataString(descriptors, 11, "group");
    ProtoHelper::AppendDescDataString(descriptors, 12, "motto");
    ProtoHelper::AppendDescDataString(descriptors, 10, "first");
    ProtoHelper::AppendDescDataString(descriptors, 10, "last");
    Bytes several = head;
    auto more = descriptors.ToByteArray();
    several.insert(several.end(), more.begin(), more.end());
    EXPECT_EQ(enter(several)->NickName, "last");

    LogLines log;
    // One byte less than the head gives no player and a single log line instead of an exception.
    EXPECT_FALSE(enter(Bytes(head.begin(), head.end() - 1)).has_value());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(BankProtocol, DecodesSuccessAndFailure) {
    BankProtocol bank;
    CMD_GP_UserInsureSuccess success;
    success.dwUserID = 3;
    success.szDescribeString = "ok";
    // Nothing is inspected afterwards: this step passes when decoding a complete success message
    // does not throw.
    bank.ReceiveSubMoneyChange(Reply(405, GameConvert::StructToByteArray(success)));
    // Four bytes without a text are enough for the failure decoder to return true.
    EXPECT_TRUE(Decode<bool>(bank, "AnalysisCheckFailure", Reply(406, Bytes{1, 0, 0, 0})));
    EXPECT_TRUE(BankProtocol::Instance() == BankProtocol::GetInstance());
}
