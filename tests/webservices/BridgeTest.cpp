/*
 * Checks both directions between the game and its host. Calls out go through GetJavaManager to a
 * host stub that records each as one line of text. Messages back are posted to the object that
 * carries RecieveMessage, arrive when a frame runs, and end in the callbacks held by the manager
 * or in DataManager's static state. The last test replaces the manager's accessors through their
 * patch slots and checks what callers then receive.
 */
#include "WebFixture.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/RecieveMessage.h"

using namespace webtest;
using engine::reflect::Value;

namespace {

class BridgeTest : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        // Joins the method and its arguments with bars, as in ShareWX|u|t|c|i, so one comparison
        // covers names, values and order. Each call is answered with an empty Value.
        engine::HostBridge::SetHost([this](std::string_view method, const std::vector<Value>& args) -> Value {
            std::string call(method);
            for (const auto& a : args) call += "|" + a.ToText();
            calls.push_back(call);
            return {};
        });
        // Messages are addressed by object name, so the object must carry exactly this one.
        engine::SceneObject::Create(RecieveMessage::kObjectName).AddComponent<RecieveMessage>();
    }
    void Message(const std::string& method, const std::string& text) {
        engine::HostBridge::Post(RecieveMessage::kObjectName, method, text);
        // Post does not deliver by itself; the frame does, so a test can check the result right
        // after this returns.
        Frames(1);
    }
    GetJavaManager& bridge = GetJavaManager::GetInstance();
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(BridgeTest, HostMethodsAndAnalyticsTexts) {
    Modules::_userId = 42;
    bridge.MobEvent("redEnvelope_show ");
    bridge.MobEvenetObj("getcashNum", "30");
    bridge.ShareWX("u", "t", "c", "i");
    bridge.ControlAdShow(false);
    bridge.jo().Call("PostLuckCashPreview", {7});
    // The trailing space belongs to the event name and must survive. The user id set above is
    // added to both analytics texts.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(MobOnEvent|{"event":"redEnvelope_show ","id":42})",
                                               R"(MobOnEventObj|{"event":"getcashNum","id":42,"value":"30"})",
                                               "ShareWX|u|t|c|i", "ControlAdShow|False", "PostLuckCashPreview|7"}));
}

TEST_F(BridgeTest, OnlyTheLatestRewardCallbackIsCalledAndItStaysInItsSlot) {
    std::vector<std::string> got;
    bridge.RewardAdShow("a", [&](bool paid) { got.push_back(std::string("first ") + (paid ? "T" : "F")); });
    // Replaces the first callback, although both requests still reach the host.
    bridge.RewardAdShow("b", [&](bool paid) { got.push_back(std::string("second ") + (paid ? "T" : "F")); });
    EXPECT_EQ(calls, (std::vector<std::string>{"RewardAdShow|a", "RewardAdShow|b"}));
    Message("AdClosed", R"({"type":"IntersAd"})");  // not a rewarded video: only logged
    // xRewardAd counts just as RewardAd does, so the type is not compared as a whole. Each of the
    // two reports false to the callback that is still in the slot.
    Message("AdPlayFailed", R"({"type":"xRewardAd"})");
    Message("AdClosed", R"({"type":"RewardAd"})");
    Message("AdClosed", "not json");
    EXPECT_EQ(got, (std::vector<std::string>{"second F", "second F"}));
    EXPECT_TRUE(Logged("AdClosed: not json"));
    // Emptying the slot also drops the lambda, which refers to the local list.
    bridge.rewardAct = nullptr;
    DataManager::offLineSend = false;
    Message("GetAdReward", "R");
    EXPECT_TRUE(DataManager::offLineSend);  // an empty slot only sets the flag
}

TEST_F(BridgeTest, LinkAndTokenTextsReachTheirCallbacksUnchanged) {
    std::vector<std::string> links, tokens;
    bridge.BindWechat([&](const std::string& t) { links.push_back(t); });
    bridge.GetRegisterToken([&](const std::string& t) { tokens.push_back(t); });
    // Neither kind of text is checked on the way: a bare word and an empty string arrive as they
    // were sent, and judging them is left to the callback.
    Message("OnWXBindResult", "BindFail");
    Message("OnWXBindResult", R"({"success":true})");
    Message("RegisterTokenCallBack", "");
    Message("RegisterTokenCallBack", R"({"token":"REG-x"})");
    EXPECT_EQ(links, (std::vector<std::string>{"BindFail", R"({"success":true})"}));
    EXPECT_EQ(tokens, (std::vector<std::string>{"", R"({"token":"REG-x"})"}));
    // The token reaches its callback but must not show up in the log.
    EXPECT_FALSE(Logged("REG-x", engine::LogLevel::Info));
    EXPECT_FALSE(Logged("REG-x"));
}

// A patched accessor hands out the object that its patch returns first; a patch that returns no
// such object fails at the call, as any patch error does.
TEST_F(BridgeTest, APatchedAccessorHandsOutThePatchsFirstResult) {
    auto& instanceSlot = engine::reflect::SlotOf<&GetJavaManager::GetInstance>;
    auto& joSlot = engine::reflect::SlotOf<&GetJavaManager::jo>;
    auto& javaObjectSlot = engine::reflect::SlotOf<&GetJavaManager::javaObject>;
    // Both objects are held here, so the references taken through the patched accessors stay valid
    // after the slots are cleared.
    auto other = std::make_shared<GetJavaManager>();
    auto activity = std::make_shared<HostActivity>();
    Value joSelf;
    instanceSlot.Set([&](std::span<const Value>) -> engine::reflect::ValueList {
        // The extra 1 shows that results after the first are ignored.
        return {Value(engine::reflect::Boxed{other, &engine::reflect::InfoOf<GetJavaManager>()}), Value(1)};
    });
    joSlot.Set([&](std::span<const Value> args) -> engine::reflect::ValueList {
        joSelf = args.empty() ? Value() : args[0];
        return {Value(engine::reflect::Boxed{activity, &engine::reflect::InfoOf<HostActivity>()})};
    });
    // A number is not a boxed HostActivity, so the accessor throws an error that names it.
    javaObjectSlot.Set([](std::span<const Value>) -> engine::reflect::ValueList { return {Value(7)}; });
    GetJavaManager& got = GetJavaManager::GetInstance();
    HostActivity& jo = got.jo();
    std::string failure;
    try {
        GetJavaManager::javaObject();
    } catch (const engine::script::ScriptError& e) {
        failure = e.what();
    }
    // The slots outlive the test and their lambdas refer to its locals, so they are cleared before
    // any check that could leave early.
    instanceSlot.Clear();
    joSlot.Clear();
    javaObjectSlot.Clear();
    EXPECT_EQ(&got, other.get());
    EXPECT_EQ(&jo, activity.get());
    ASSERT_EQ(joSelf.GetKind(), Value::Kind::Boxed);
    EXPECT_EQ(joSelf.AsBoxed().ptr.get(), other.get());  // the patch receives the object first
    EXPECT_EQ(failure, "the patch of GetJavaManager.javaObject returned no HostActivity");
    EXPECT_EQ(&GetJavaManager::GetInstance(), &GetJavaManager::instance);  // unpatched again
}
