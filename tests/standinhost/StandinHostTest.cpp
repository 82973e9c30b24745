/*
 * Drives StandinHost through HostBridge::Call and checks what comes back to the scene. The fixture
 * puts a Receiver and a Watcher on the object whose name it hands to StandinHost::Install; answers
 * land in the Receiver's static lists, pause and focus calls in the Watcher's. A test makes a
 * call, runs scene frames to let time pass, then compares the lists. Script calls are made before
 * the bridge call they affect and choose how it turns out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "standin/host/StandinHost.h"

using namespace engine;
using standin::StandinHost;

namespace {

// Stands where the game's message receiver stands, and keeps what arrives and when.
class Receiver : public Component {
    DESCRIBED(Receiver, Component)
public:
    static inline std::vector<std::string> got;
    // Runs parallel to got: entry i tells whether the scene was paused when message i arrived.
    static inline std::vector<bool> pausedWhenGot;
    void Note(const std::string& what) {
        got.push_back(what);
        pausedWhenGot.push_back(Scene::Current().IsPaused());
    }
    void GetAdReward(const std::string& t) { Note("GetAdReward " + t); }
    void AdClosed(const std::string& t) { Note("AdClosed " + t); }
    void AdPlayFailed(const std::string& t) { Note("AdPlayFailed " + t); }
    // Left out of got, so the sizes the tests expect count rewards, ends, failures and answers but
    // no start message.
    void AdPlayStart(const std::string&) {}
    void InsertAdCloseData(const std::string& t) { Note("InsertAdCloseData " + t); }
    void OnWXBindResult(const std::string& t) { Note("OnWXBindResult " + t); }
    void RegisterTokenCallBack(const std::string& t) { Note("RegisterTokenCallBack " + t); }
};

// Counts the pause and focus calls that the game would get.
class Watcher : public Component {
    DESCRIBED(Watcher, Component)
public:
    static inline std::vector<std::string> calls;
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
};

}  // namespace

DESCRIBE(Receiver, GetAdReward, AdClosed, AdPlayFailed, AdPlayStart, InsertAdCloseData, OnWXBindResult,
         RegisterTokenCallBack)
DESCRIBE(Watcher)

namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side apart, and the file gets a
        // folder of its own so that TearDown can delete the whole parent folder.
        stateFile = std::filesystem::temp_directory_path() / ("standin-host-" + std::to_string(getpid())) / "host.json";
        HostBridge::Install();
        SceneObject& o = SceneObject::Create("RecieveMessage");
        o.AddComponent<Receiver>();
        o.AddComponent<Watcher>();
        // The name must equal the one given to SceneObject::Create above, or the answers would
        // miss the Receiver. The 3.0 and 2.0 fit the waits in the tests: a rewarded video is
        // unanswered after 2.5 seconds and done after 3.5, an interstitial is done after 2.2.
        StandinHost::Install({stateFile, "RecieveMessage", 3.0, 2.0});
    }
    void TearDown() override {
        StandinHost::Uninstall();
        Scene::Current().Clear();
        std::filesystem::remove_all(stateFile.parent_path());
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 2.5 seconds gives 150 frames and 0.1 gives 6.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Scene::Current().Frame(1.0f / 60);
    }
    std::filesystem::path stateFile;
};

bool StartsWith(const std::string& s, const std::string& p) {
    // A backward search from position 0 can match only at the very start, which makes this a
    // prefix test.
    return s.rfind(p, 0) == 0;
}

}  // namespace

TEST_F(HostTest, AWatchedVideoPausesTheGameThenPaysAndCloses) {
    HostBridge::Call("RewardAdShow", {std::string("placement-1")});
    EXPECT_TRUE(Scene::Current().IsPaused());
    EXPECT_EQ(Watcher::calls, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_EQ(StandinHost::Showing().kind, StandinHost::Placeholder::Kind::RewardedVideo);
    EXPECT_NE(StandinHost::Showing().label.find("stand-in"), std::string::npos);
    // These 150 frames fall short of the 3.0 seconds given at Install; the 60 after them make 210
    // and pass its 180.
    Seconds(2.5);
    EXPECT_TRUE(Receiver::got.empty());
    Seconds(1);
    ASSERT_EQ(Receiver::got.size(), 2u);
    EXPECT_TRUE(StartsWith(Receiver::got[0], "GetAdReward "));
    EXPECT_TRUE(StartsWith(Receiver::got[1], "AdClosed {\"type\":\"RewardAd\""));
    EXPECT_FALSE(Scene::Current().IsPaused());
    EXPECT_EQ(Watcher::calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(HostTest, AVideoClosedEarlyOrFailingOnlyReportsItsEnd) {
    HostBridge::Call("RewardAdShow", {std::string("p")});
    Seconds(1);
    // Ends the first video one second in; the second closes early by script and the third fails by
    // script. Three entries in got at the end therefore mean that none of them paid a reward.
    StandinHost::CloseEarly();
    Seconds(0.1);
    StandinHost::ScriptVideo(StandinHost::VideoAnswer::CloseEarly);
    HostBridge::Call("RewardAdShow", {std::string("p")});
    Seconds(3.5);
    StandinHost::ScriptVideo(StandinHost::VideoAnswer::Fail);
    HostBridge::Call("RewardAdShow", {std::string("p")});
    // A failed video leaves the game running as soon as the call returns, before its message is
    // looked for.
    EXPECT_FALSE(Scene::Current().IsPaused());
    Seconds(0.1);
    ASSERT_EQ(Receiver::got.size(), 3u);
    EXPECT_TRUE(StartsWith(Receiver::got[0], "AdClosed "));
    EXPECT_TRUE(StartsWith(Receiver::got[1], "AdClosed "));
    EXPECT_TRUE(StartsWith(Receiver::got[2], "AdPlayFailed {\"type\":\"RewardAd\""));
}

TEST_F(HostTest, AnInterstitialEndsInItsCloseData) {
    HostBridge::Call("IntersAdShow", {std::string("inter")});
    EXPECT_TRUE(Scene::Current().IsPaused());
    Seconds(2.2);
    ASSERT_EQ(Receiver::got.size(), 1u);
    EXPECT_TRUE(StartsWith(Receiver::got[0], "InsertAdCloseData {\"type\":\"IntersAd\""));
    // The game is running again by the time the message arrives.
    EXPECT_FALSE(Receiver::pausedWhenGot[0]);
}

TEST_F(HostTest, AnswersArriveInALaterFrameAndTheTokenIsMadeOncePerProfile) {
    HostBridge::Call("GetRegisterToken");
    EXPECT_TRUE(Receiver::got.empty());
    Scene::Current().Frame(1.0f / 60);
    ASSERT_EQ(Receiver::got.size(), 1u);
    std::string first = StandinHost::DeviceFields();
    EXPECT_EQ(Receiver::got[0], "RegisterTokenCallBack " + first);
    for (auto key : {"\"token\"", "\"channel\"", "\"DEVICEBRAND\"", "\"deviceId\"", "\"model\"", "\"platform\"",
                     "\"network\"", "\"metrics\""})
        EXPECT_NE(first.find(key), std::string::npos) << key;
    StandinHost::Uninstall();
    StandinHost::Install({stateFile, "RecieveMessage", 3.0, 2.0});
    // Both installs are given the same stateFile, so equal fields show that the token was kept and
    // not made again.
    EXPECT_EQ(StandinHost::DeviceFields(), first);
    StandinHost::ScriptToken("");
    HostBridge::Call("GetRegisterToken");
    Scene::Current().Frame(1.0f / 60);
    EXPECT_EQ(Receiver::got.back(), "RegisterTokenCallBack ");
}

TEST_F(HostTest, AccountLinkingSucceedsOrFailsAsScriptedOrAsTheDialogAnswers) {
    StandinHost::ScriptBind(StandinHost::BindAnswer::Fail);
    // The scripted failure is used up by the first of the two calls, so the second succeeds; one
    // frame delivers both answers in call order.
    HostBridge::Call("BindWx");
    HostBridge::Call("BindWx");
    Scene::Current().Frame(1.0f / 60);
    ASSERT_EQ(Receiver::got.size(), 2u);
    EXPECT_EQ(Receiver::got[0], "OnWXBindResult Fail");
    EXPECT_NE(Receiver::got[1].find("\"success\":true"), std::string::npos);
    EXPECT_NE(Receiver::got[1].find("\"token\":"), std::string::npos);

    int drawn = 0;
    StandinHost::SetDrawHook([&](const StandinHost::Placeholder&) { ++drawn; });
    HostBridge::Call("BindWx");
    // With a draw hook set, the link waits for the dialog: 30 frames go by, the hook is called,
    // and got stays at 2 until AnswerBind.
    Seconds(0.5);
    EXPECT_EQ(StandinHost::Showing().kind, StandinHost::Placeholder::Kind::BindDialog);
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(Receiver::got.size(), 2u);
    StandinHost::AnswerBind(false);
    Scene::Current().Frame(1.0f / 60);
    EXPECT_EQ(Receiver::got.back(), "OnWXBindResult Fail");
}

TEST_F(HostTest, OtherCallsAreLoggedAndTheDownloadPageShownAsAnAddress) {
    for (auto m : {"BannerAdShow", "NativeAdShow", "NativeAdHide", "NativeAdCache", "MobOnEvent", "ShareWX", "Vibrate"})
        HostBridge::Call(m, {std::string("x")});
    HostBridge::Call("ShowDownload", {std::string("https://example.invalid/app.apk")});
    Seconds(1.5);  // a share leaves the game for a second, as a phone's share sheet does
    EXPECT_TRUE(Receiver::got.empty());
    EXPECT_FALSE(Scene::Current().IsPaused());
    EXPECT_EQ(StandinHost::DownloadAddress(), "https://example.invalid/app.apk");
    // Seven calls from the loop and ShowDownload make eight.
    EXPECT_EQ(StandinHost::Calls().size(), 8u);
}
