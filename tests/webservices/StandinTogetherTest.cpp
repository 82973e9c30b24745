// The game's client and bridge against the stand-in server and host, as the app wires them.
#include <nlohmann/json.hpp>

#include "Neighbours.h"
#include "WebFixture.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/ForData.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/RecieveMessage.h"
#include "standin/host/StandinHost.h"
#include "standin/server/ApiServer.h"

using namespace webtest;

namespace {

// The server, the settings and the temporary folder last for the whole test while Start rebuilds
// only the scene, so calling Start twice in one test behaves like closing and reopening the app.
class StandinTogether : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        // The same kSecret goes to the server here and to the client's build settings in
        // WebTest::SetUp; the two must agree. The returned address is set as api-url before any
        // test starts the login.
        base = server.Start(folder / "standin",
                            std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets/standin/api.yaml", kSecret);
        engine::BuildSettings::Set("api-url", base);
        standin::StandinHost::Install({folder / "standin-host.json", RecieveMessage::kObjectName, 3.0, 2.0});
        engine::SceneObject::Create(RecieveMessage::kObjectName).AddComponent<RecieveMessage>();
    }
    void TearDown() override {
        // The host and the server stop before the base class closes the settings and deletes the
        // folder, because both were given paths inside it.
        standin::StandinHost::Uninstall();
        server.Stop();
        WebTest::TearDown();
    }
    // One start of the game's login: the registration token from the host, then the chain.
    void Start() {
        engine::Scene::Current().Clear();
        engine::SceneObject::Create(RecieveMessage::kObjectName).AddComponent<RecieveMessage>();
        engine::SceneObject::Create("HttpTool").AddComponent<HttpTool>();
        engine::SceneObject::Create("ForData").AddComponent<ForData>();
        Startup::Place();
        engine::SceneObject& dm = engine::SceneObject::Create("DataManager");
        dm.SetActive(false);
        dm.AddComponent<DataManager>();
        Startup::Keep("DataManager", dm);
        // The token must be stored before DataInit begins the login chain, so both happen in this
        // order inside the callback.
        GetJavaManager::GetInstance().GetRegisterToken([](const std::string& text) {
            Modules::_uc_token = Util::Member(Util::GetJsonObject(text), "token").get<std::string>();
            ForData::Instance->DataInit();
        });
        // 200 steps of 1/60 s give the callback and the chained requests about 3.3 s of game time
        // to finish.
        Frames(200);
    }
    standin::ApiServer server;
    std::string base;
};

}  // namespace

TEST_F(StandinTogether, LogsInOnceAndASecondStartSkipsUserInitAndKeepsTheLevel) {
    engine::Log::ResetFaultCount();
    Start();
    ASSERT_TRUE(engine::Settings::HasKey("LevCount")) << AllLog();
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 1);
    EXPECT_EQ(server.RequestCount("/user/userInit"), 1);
    EXPECT_FALSE(engine::Settings::GetString("token").empty());
    // 4 differs from the 1 a first login leaves, so the check after the second start can tell a
    // kept level from a rewritten one.
    engine::Settings::SetInt("LevCount", 4);
    DataManager::Instance->ItemRandom = 25;
    auto form = WebForm::Make();
    form->AddField("user_level", "3");
    form->AddField("user_score", "25");
    DataManager::Instance->HttpPost(WebType::UpdateLevel, form, "325");
    Frames(3);

    // A later start: the stored login token goes straight to the configuration; the level stays.
    DataManager::Instance = nullptr;
    // These static pointers outlive the scene objects that Start clears, so they are reset before
    // the new components are made.
    ForData::Instance = nullptr;
    HttpTool::Instance = nullptr;
    Start();
    EXPECT_EQ(server.RequestCount("/user/userInit"), 1);
    // The configuration is loaded once per start, so two starts give 2, while userInit stays at 1.
    EXPECT_EQ(server.RequestCount("/configure/loadconfigure"), 2);
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 4);
    EXPECT_EQ(engine::Log::FaultCount(), 0);
    std::string log = AllLog();
    EXPECT_EQ(log.find(engine::Settings::GetString("token")), std::string::npos);
    EXPECT_EQ(log.find(Modules::_uc_token), std::string::npos);
}

TEST_F(StandinTogether, AWatchedPlaceholderVideoPaysThenClosesThroughTheBridge) {
    std::vector<bool> results;
    GetJavaManager::GetInstance().RewardAdShow("placement", [&](bool paid) { results.push_back(paid); });
    EXPECT_TRUE(engine::Scene::Current().IsPaused());
    Frames(200);
    // One video calls the callback twice, first with true for the payment and then with false for
    // the close, so a caller must not take the last value as the result.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine::Scene::Current().IsPaused());
    EXPECT_TRUE(DataManager::offLineSend);
}
