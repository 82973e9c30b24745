#include "Neighbours.h"
#include "WebFixture.h"
#include "engine/storage/Digest.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/ForData.h"
#include "game/webservices/HttpTool.h"

using namespace webtest;

namespace {

const char* const kUserInit = R"({"status":200,"msg":"ok","data":{"uid":42,"user_token":"LT-secret-77"}})";
const char* const kConfigure = R"({"status":200,"data":{"sys_config":{"default_offline_reward_day_num":3,
    "show_hongbao_status":true,"total_amount":800,
    "default_screen":[{"id":1,"type":"a","weight":2,"delay":0,"one_ignore":true}],
    "default_hongbao_xishu":[{"level":0,"xishu":1},{"level":50,"xishu":2}]}}})";
const char* const kUserInfo = R"({"status":200,"data":{"uid":42,"user_level":5,"user_score":10,"wx_bang":"1",
    "is_New_day":0,"user_ad_max":true}})";

std::string UpperMd5(const std::string& s) {
    std::string h = engine::Digest::Md5Hex(s);
    for (auto& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return h;
}

// The server's own check of a request: the signature over the signing text, token, nonce and time.
bool SignedAsTheServerExpects(const Received& r, const std::string& postStr) {
    auto h = [&](const char* n) { return r.headers.count(n) ? r.headers.at(n) : std::string(); };
    return h("signature") == UpperMd5(postStr + h("token") + h("nonce") + h("noncestime") + kSecret);
}

class LoginChain : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        engine::BuildSettings::Set("api-url", api.Base());
        api.Answer("/user/userInit", kUserInit);
        api.Answer("/configure/loadconfigure", kConfigure);
        api.Answer("/user/userInfo", kUserInfo);
        for (auto path :
             {"/user/getActiveHb", "/sign/getSignConf", "/user/getMakeDraw", "/article/getArticleShareTimes"})
            api.Answer(path, R"({"status":200,"data":{}})");
        engine::SceneObject::Create("HttpTool").AddComponent<HttpTool>();
        engine::SceneObject::Create("ForData").AddComponent<ForData>();
        // The start-up places the manager's panel hidden; the chain shows it.
        Startup::Place();
        engine::SceneObject& dm = engine::SceneObject::Create("DataManager");
        dm.SetActive(false);
        dm.AddComponent<DataManager>();
        Startup::Keep("DataManager", dm);
        Modules::_uc_token = "REG-token-9";
    }
    FakeApi api;
};

}  // namespace

TEST_F(LoginChain, FirstStartTradesTheRegistrationTokenAndAppliesConfigurationAndUser) {
    engine::Settings::SetInt("CloseKnifeMissCount", 3);
    engine::Log::ResetFaultCount();
    ForData::Instance->DataInit();
    Frames(59);
    EXPECT_TRUE(api.Log().empty());  // the chain's first request waits a whole second
    Frames(120);
    auto log = api.Log();
    ASSERT_GE(log.size(), 3u) << AllLog();
    EXPECT_EQ(log[0].path, "/user/userInit");
    EXPECT_EQ(log[1].path, "/configure/loadconfigure");
    EXPECT_EQ(log[2].path, "/user/userInfo");
    EXPECT_EQ(log[0].fields["uc_token"], "REG-token-9");
    EXPECT_EQ(log[0].headers["token"], "");
    EXPECT_EQ(log[1].headers["token"], "LT-secret-77");
    for (auto& r : log)
        EXPECT_TRUE(SignedAsTheServerExpects(r, r.path == "/user/userInit" ? "REG-token-9" : "")) << r.path;

    EXPECT_EQ(engine::Settings::GetString("token"), "LT-secret-77");
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 6);
    EXPECT_EQ(engine::Settings::GetInt("Guide"), 1);
    EXPECT_EQ(Modules::_userId, 42);
    EXPECT_EQ(Modules::wx_bang, 1);
    EXPECT_TRUE(Modules::user_ad_max);
    EXPECT_EQ(Modules::_offline_reward_day_num, 3);
    EXPECT_EQ(Modules::total_amount, 800);
    ASSERT_TRUE(DataManager::Instance);
    ASSERT_EQ(DataManager::Instance->InsertDataList.size(), 1u);
    EXPECT_TRUE(DataManager::Instance->InsertDataList[0].one_ignore);
    // The tiers reached the bar while its play screen is still hidden, and the level's tier was
    // chosen from them.
    ASSERT_EQ(Startup::Bar().BeiList.size(), 2u);
    EXPECT_EQ(Startup::Bar().BeiList[1].xishu, 2);
    EXPECT_EQ(Startup::Bar().BeiLv, 1);
    EXPECT_FALSE(Logged("报错了="));
    // The manager's start read the stored pop-up counter.
    EXPECT_EQ(Modules::_closeKnifeMissCount, 3);
    // The user-information step asked for the active red packet and started the share-counter poll;
    // the sign-in and reservation requests wait for their panels, which this scene does not have.
    auto paths = api.Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/user/getActiveHb"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/article/getArticleShareTimes"), paths.end());
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "/sign/getSignConf"), paths.end());

    std::string all = AllLog();
    EXPECT_EQ(all.find("LT-secret-77"), std::string::npos);
    EXPECT_EQ(all.find("REG-token-9"), std::string::npos);
    EXPECT_EQ(engine::Log::FaultCount(), 0);
}

TEST_F(LoginChain, AStoredLoginTokenSkipsUserInitAndAnEmptyOneDoesNot) {
    engine::Settings::SetString("token", "LT-old");
    ForData::Instance->DataInit();
    Frames(180);
    auto paths = api.Paths();
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "/configure/loadconfigure");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/user/userInit"), 0);
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 6);
}

TEST_F(LoginChain, AFailedUserInformationRunsTheChainOnceMoreFromUserInit) {
    engine::Settings::SetString("token", "");
    api.Answer("/user/userInfo", R"({"status":500,"errorMsg":"busy"})");
    ForData::Instance->DataInit();
    Frames(400);
    auto paths = api.Paths();
    EXPECT_EQ(paths[0], "/user/userInit");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/user/userInit"), 2);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/user/userInfo"), 2);
    EXPECT_FALSE(engine::Settings::HasKey("LevCount"));
}

TEST_F(LoginChain, AMalformedConfigurationStillLetsTheUserInformationLeave) {
    engine::Settings::SetString("token", "LT-old");
    api.Answer("/configure/loadconfigure", R"({"status":200,"data":{"sys_config":{"show_hongbao_status":true}}})");
    engine::Log::ResetFaultCount();
    ForData::Instance->DataInit();
    Frames(180);
    auto paths = api.Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/user/userInfo"), paths.end());
    EXPECT_TRUE(Logged("reply of /configure/loadconfigure could not be handled"));
    EXPECT_EQ(engine::Log::FaultCount(), 0);
}

// A reply cut short inside the token, or with a token where a number belongs: the log names the
// request and how its reply failed, and quotes none of it.
TEST_F(LoginChain, AFailedLoginReplyIsLoggedWithoutItsText) {
    for (const char* reply : {R"({"status":200,"data":{"uid":42,"user_token":"LT-secret-77)",
                              R"({"status":"LT-secret-77","data":{"uid":42}})"}) {
        engine::Settings::SetString("token", "");
        api.Answer("/user/userInit", reply);
        ForData::Instance->DataInit();
        Frames(120);
        EXPECT_TRUE(Logged("reply of /user/userInit could not be handled")) << reply;
        EXPECT_EQ(AllLog().find("LT-secret"), std::string::npos) << reply;
    }
}

// The one re-run after a failed user-information reply logs in again with a stored token in place:
// a user-init reply whose token is empty or too long for a header keeps that token.
TEST_F(LoginChain, AUserInitTokenThatCannotBeUsedKeepsTheStoredOne) {
    api.Answer("/user/userInfo", R"({"status":500,"errorMsg":"busy"})");
    for (const std::string& bad : {std::string(), std::string(5000, 'x')}) {
        SCOPED_TRACE(bad.size());
        api.Answer("/user/userInit", R"({"status":200,"data":{"uid":42,"user_token":")" + bad + R"("}})");
        engine::Settings::SetString("token", "LT-old");
        ForData::Instance->resetGetUserInfo = false;
        ForData::Instance->DataInit();
        Frames(400);
        auto paths = api.Paths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "/user/userInit"), 1);
        EXPECT_EQ(engine::Settings::GetString("token"), "LT-old");
        EXPECT_TRUE(Logged("userInit: the reply carries no usable login token"));
        EXPECT_EQ(api.Log().back().headers["token"], "LT-old");
        api.received.clear();
    }
}

// The manager's own user-init goes on to the configuration when the reply's token cannot be used,
// and keeps the stored one.
TEST_F(LoginChain, TheManagersUserInitGoesOnWithoutAUsableToken) {
    api.Answer("/user/userInit", R"({"status":200,"data":{"uid":43,"user_token":""}})");
    api.Answer("/user/userInfo", R"({"status":500,"errorMsg":"busy"})");
    engine::Settings::SetString("token", "LT-old");
    ForData::Instance->ShowObj();
    ASSERT_TRUE(DataManager::Instance);
    engine::Log::ResetFaultCount();
    DataManager::Instance->PostUserInit();
    Frames(10);
    auto paths = api.Paths();
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "/user/userInit");
    EXPECT_EQ(paths[1], "/configure/loadconfigure");
    EXPECT_EQ(api.Log()[1].headers["token"], "LT-old");
    EXPECT_EQ(engine::Settings::GetString("token"), "LT-old");
    EXPECT_EQ(Modules::_userId, 43);
    EXPECT_EQ(engine::Log::FaultCount(), 0);
}
