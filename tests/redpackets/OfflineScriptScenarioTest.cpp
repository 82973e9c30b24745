// The offline-reward popup, which nothing in the shipped game opens, reached through a signed panel
// script that posts the offline-reward query: the popup shows the server's time away, and its video
// adds the bonus on the server and on the bar.
#include <fstream>

#include "RedPacketScenario.h"
#include "game/rewards/OfflineRewardPanel.h"
#include "game/rewards/PopManager.h"
#include "game/webservices/WebType.h"
#include "signing/ScriptSigning.h"

namespace redpackets {
namespace {

constexpr std::time_t kAway = 2 * 3600 + 5 * 60;

// The task panel's script as a content update would replace it: the shipped one, plus a start that
// posts the offline-reward query.
std::string PostingScript() {
    std::ifstream in(std::string(PULPSTRIKE_SOURCE_DIR) + "/assets/scripts/TaskPanel.lua");
    std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return shipped + "\nfunction awake() self.uiView:mDataManager():HttpPost(" +
           std::to_string(static_cast<int>(WebType::OfflineRwardInfo)) + ", nil, '') end\n";
}

TEST_F(RedPacketScenario, SignedScriptOpensTheOfflinePopupWhoseVideoAddsTheBonusOnTheServer) {
    // The game went to the background two hours and five minutes ago.
    int pauses = server.RequestCount("/user/updateOffLine");
    DataManager::Instance->HttpPost(WebType::UpdateOffLine, nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/user/updateOffLine") > pauses; }));
    Frames(5);
    Later(kAway);

    auto keys = signing::MakeKeyPair(std::filesystem::path(PULPSTRIKE_BUILD_DIR) / "content-work" / "signing");
    std::string code = PostingScript();
    auto signedCode =
        signing::Sign(keys.privateKey, std::span(reinterpret_cast<const uint8_t*>(code.data()), code.size()));
    std::filesystem::path file = engine::Profile::FilesFolder() / "Lua_1" / "TaskPanel.lua";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(signedCode.data()), static_cast<std::streamsize>(signedCode.size()));

    OpenTaskPanel();
    auto popup = [] { return Panels()->_offlineRewardPalObj.Get(); };
    ASSERT_TRUE(RunUntil([&] { return Shown(popup()); }));
    Frames(60);
    OfflineRewardPanel* panel = popup()->GetComponent<OfflineRewardPanel>();
    EXPECT_EQ(panel->_friendTipTxt->text, "您已离线<color=#33cc66>2小时</color><color=#33cc66>5分钟</color>");
    EXPECT_EQ(panel->_percentTxt->text, "+10.00%");
    Frames(120);  // the dismiss buttons follow
    Shot("OfflineRewardPanel");

    Tap(Under(popup(), "Body/WatchButton"));
    ASSERT_TRUE(RunUntil([&] { return !Shown(popup()); }));
    ASSERT_TRUE(RunUntil([&] { return Logged("UpdateHbTaskByPersentCallBack ==") > 0; }));
    Frames(30);
    EXPECT_EQ(Book("red_packets")["progress"].value("1", 0.0), 10.0);
    EXPECT_NEAR(PopManager::Instance->_hbSlider->value, 0.1f, 1e-3f);
}

}  // namespace
}  // namespace redpackets
