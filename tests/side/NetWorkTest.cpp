// The cash-reward client: one instance across scenes, the preview handed to the host activity, the
// claim with the preview's values, and the replies that are logged and dropped.
#include "SideFixture.h"
#include "game/webservices/NetWork.h"

using namespace side;

namespace {

// Runs the NetWork component against a local server and looks for results in three places: the
// requests the server noted, the calls that reached the host and the log. SetUp sets the base
// address before a component exists and clears the static Instance, which would otherwise carry
// over between tests. The requests run as routines, so the tests step a few frames before they
// look.
class NetWorkTest : public SideTest {
protected:
    void SetUp() override {
        SideTest::SetUp();
        engine::BuildSettings::Set(NetWork::kBaseSetting, server.Base());
        NetWork::Instance = nullptr;
    }
    void TearDown() override {
        NetWork::Instance = nullptr;
        SideTest::TearDown();
    }
    NetWork& Make(const std::string& name = "NetWork") {
        return engine::SceneObject::Create(name).AddComponent<NetWork>();
    }
    LoopbackServer server;
};

TEST_F(NetWorkTest, ASecondInstanceRemovesItsOwnObject) {
    NetWork& first = Make("First");
    // An empty scene is loaded in between, so First must outlive a scene change, and Second is
    // made in a scene that does not own the first instance.
    engine::Scene::Current().LoadScene([] {});
    Frames(1);
    Make("Second");
    Frames(1);
    EXPECT_EQ(NetWork::Instance.Get(), &first);
    EXPECT_TRUE(engine::Scene::Current().Find("First"));
    EXPECT_FALSE(engine::Scene::Current().Find("Second"));
}

TEST_F(NetWorkTest, ThePreviewGoesToTheHostAndItsValuesToTheClaim) {
    server.Set("/v1/CashRewardPreview", R"({"signId": "S-9", "cash": 2.5})");
    NetWork& net = Make();
    net.GetCashRewardPreview();
    Frames(3);
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0].method, "showRedPacketWithCash");
    EXPECT_EQ(host[0].args.at(0).AsText(), "S-9");
    EXPECT_DOUBLE_EQ(host[0].args.at(1).AsNumber(), 2.5);
    EXPECT_EQ(server.Log().at(0).method, "POST");
    // The preview is posted without fields; the claim below is the request that carries them.
    EXPECT_TRUE(server.Log().at(0).form.empty());
    EXPECT_EQ(Logged("signId  == S-9", engine::LogLevel::Info), 1);
    EXPECT_EQ(Logged("cash  ==  2.5", engine::LogLevel::Info), 1);

    // The claim sends the signId and cash that the preview's reply left in the component, so it
    // has to wait for that reply.
    net.GetCashBonusRewardDo();
    Frames(3);
    ASSERT_EQ(server.Log().size(), 2u);
    EXPECT_EQ(server.Log()[1].target, "/v1/CashRewardPreview");
    using Form = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(server.Log()[1].form, (Form{{"signId", "S-9"}, {"cash", "2.5"}, {"title", "现金红包"}}));
    // The claim gets the same reply body as the preview, yet the host is not called a second time.
    EXPECT_EQ(host.size(), 1u);
}

TEST_F(NetWorkTest, TheCashIsPostedAndLoggedInItsGeneralForm) {
    // 0.3 has no exact binary form, and with 17 digits it would come out as 0.29999999999999999.
    // The short form must reach both the log and the posted field.
    server.Set("/v1/CashRewardPreview", R"({"signId": "S-1", "cash": 0.3})");
    NetWork& net = Make();
    net.GetCashRewardPreview();
    Frames(3);
    EXPECT_EQ(Logged("cash  ==  0.3", engine::LogLevel::Info), 1);
    net.GetCashBonusRewardDo();
    Frames(3);
    ASSERT_EQ(server.Log().size(), 2u);
    using Form = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(server.Log()[1].form, (Form{{"signId", "S-1"}, {"cash", "0.3"}, {"title", "现金红包"}}));
}

TEST_F(NetWorkTest, APreviewWithoutItsMembersTakesTheDefaults) {
    server.Set("/v1/CashRewardPreview", R"({"other": 1})");
    NetWork& net = Make();
    net.GetCashRewardPreview();
    Frames(3);
    // Both values fall back, to "-1" and 1, and the host is still called with them.
    EXPECT_EQ(net.signId, "-1");
    EXPECT_DOUBLE_EQ(net.cash, 1);
    ASSERT_EQ(host.size(), 1u);
    EXPECT_DOUBLE_EQ(host[0].args.at(1).AsNumber(), 1);
}

TEST_F(NetWorkTest, FailedAndEmptyRepliesAreLoggedAndGoNoFurther) {
    NetWork& net = Make();
    // An empty address is refused in the routine's first step, so the message is there before a
    // frame has run.
    engine::StartRoutine(&net, net.CashRewardPreview(""));
    EXPECT_EQ(Logged("URL不能为空"), 1);
    server.Set("/v1/CashRewardPreview", "down", 500);
    net.GetCashRewardPreview();
    Frames(3);
    EXPECT_EQ(Logged("访问失败：", engine::LogLevel::Info), 1);
    server.Set("/v1/CashRewardPreview", "");
    net.GetCashRewardPreview();
    Frames(3);
    EXPECT_EQ(Logged("返回值为空"), 1);
    EXPECT_TRUE(host.empty());
    // The two requests are the one answered with 500 and the one with an empty body; the empty
    // address never led to one.
    EXPECT_EQ(server.Log().size(), 2u);
}

TEST_F(NetWorkTest, HistoryAndRankingAreFetchedAndLogged) {
    server.Set("/history", R"({"items": []})");
    server.Set("/ranking", R"({"weeks": [1]})");
    NetWork& net = Make();
    // Without an address this call sends nothing, which is why three calls leave two requests in
    // the server's log.
    net.CashHistoryList();
    engine::StartRoutine(&net, net.CashHistoryList(server.Base() + "/history"));
    engine::StartRoutine(&net, net.RankingList(server.Base() + "/ranking"));
    Frames(3);
    ASSERT_EQ(server.Log().size(), 2u);
    EXPECT_EQ(server.Log()[0].method, "GET");
    EXPECT_EQ(Logged(R"({"items": []})", engine::LogLevel::Info), 1);
    EXPECT_EQ(Logged(R"({"weeks": [1]})", engine::LogLevel::Info), 1);
}

}  // namespace
