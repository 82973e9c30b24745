/*
 * Forwards game requests to the host activity by method name and routes the host's answers to
 * stored callbacks. Most methods are a single call through jo(). Three requests expect an answer:
 * they first store a callback on the shared instance, then call the host, and the matching result
 * method later runs that callback. Each kind has one slot, so a new request replaces the callback
 * of an earlier one still waiting. The rewarded video also switches DataManager::offLineSend off
 * until its result arrives.
 */
#include "game/webservices/GetJavaManager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/HostBridge.h"
#include "engine/storage/BuildSettings.h"
#include "game/webservices/DataManager.h"

using engine::reflect::Value;

// Holds no state: the method name and arguments go straight to the host bridge, so the strings
// used below must match the host's method names exactly.
void HostActivity::Call(const std::string& method, const std::vector<Value>& args) {
    engine::HostBridge::Call(method, args);
}

std::string GetJavaManager::jcalssName() {
    HOTFIX_STATIC(GetJavaManager, jcalssName);
    return engine::BuildSettings::Get("host-activity-class", "GamePlayerActivity");
}

void GetJavaManager::SetChannel(const std::string& channel) {
    HOTFIX(SetChannel, channel);
    jo().Call("SetChannel", {channel});
}

void GetJavaManager::SetSubChannel(const std::string& channel) {
    HOTFIX(SetSubChannel, channel);
    jo().Call("SetSubChannel", {channel});
}

void GetJavaManager::InitCustomMap(const std::string& maps) {
    HOTFIX(InitCustomMap, maps);
    jo().Call("InitCustomMap", {maps});
}

void GetJavaManager::RewardAdInit() {
    HOTFIX(RewardAdInit);
    jo().Call("RewardAdInit");
}

// The flag and the callback are both set before the host is called, so that an answer arriving
// during the call already finds them. offLineSend stays false until RewardAdResult runs, so each
// shown video needs a result message, also when it fails or is closed early.
void GetJavaManager::RewardAdShow(const std::string& scenario, RewardCallback act) {
    HOTFIX(RewardAdShow, scenario, act);
    // The pause while the video plays must not post an offline-time update.
    DataManager::offLineSend = false;
    // Stored on GetInstance() rather than on this object, because RewardAdResult reads the slot
    // there.
    GetInstance().rewardAct = std::move(act);
    jo().Call("RewardAdShow", {scenario});
}

void GetJavaManager::ControlAdShow(bool isShow) {
    HOTFIX(ControlAdShow, isShow);
    jo().Call("ControlAdShow", {isShow});
}

void GetJavaManager::SetRewardAdExtra(const std::string& json) {
    HOTFIX(SetRewardAdExtra, json);
    jo().Call("SetRewardAdExtra", {json});
}

void GetJavaManager::IntersAdInit() {
    HOTFIX(IntersAdInit);
    jo().Call("IntersAdInit");
}

void GetJavaManager::IntersAdShow(const std::string& scenario) {
    HOTFIX(IntersAdShow, scenario);
    jo().Call("IntersAdShow", {scenario});
}

void GetJavaManager::IntersAdHide() {
    HOTFIX(IntersAdHide);
    jo().Call("IntersAdHide");
}

void GetJavaManager::ShowDownload(const std::string& url) {
    HOTFIX(ShowDownload, url);
    jo().Call("ShowDownload", {url});
}

void GetJavaManager::SetIntersAdExtra(const std::string& json) {
    HOTFIX(SetIntersAdExtra, json);
    jo().Call("SetIntersAdExtra", {json});
}

void GetJavaManager::NativeAdInit() {
    HOTFIX(NativeAdInit);
    jo().Call("NativeAdInit");
}

void GetJavaManager::NativeAdShow() {
    HOTFIX(NativeAdShow);
    jo().Call("NativeAdShow");
}

void GetJavaManager::NativeAdHide() {
    HOTFIX(NativeAdHide);
    jo().Call("NativeAdHide");
}

void GetJavaManager::NativeAdCache() {
    HOTFIX(NativeAdCache);
    jo().Call("NativeAdCache");
}

void GetJavaManager::SplashAdShow() {
    HOTFIX(SplashAdShow);
    jo().Call("SplashAdShow");
}

void GetJavaManager::BannerAdShow() {
    HOTFIX(BannerAdShow);
    jo().Call("BannerAdShow");
}

// Sends one JSON text, with the keys in insertion order, such as {"event":"login","id":...}.
// dump() throws on text that is not valid UTF-8, so the event key must be UTF-8.
void GetJavaManager::MobEvent(const std::string& eventkey) {
    HOTFIX(MobEvent, eventkey);
    nlohmann::ordered_json e;
    e["event"] = eventkey;
    e["id"] = Modules::_userId;
    jo().Call("MobOnEvent", {e.dump()});
}

// The value is sent as a JSON string even when it holds a number: "3" becomes "value":"3". The
// host method differs from the one MobEvent uses.
void GetJavaManager::MobEvenetObj(const std::string& eventkey, const std::string& val) {
    HOTFIX(MobEvenetObj, eventkey, val);
    nlohmann::ordered_json e;
    e["event"] = eventkey;
    e["id"] = Modules::_userId;
    e["value"] = val;
    jo().Call("MobOnEventObj", {e.dump()});
}

// An empty act is allowed: WXBindResult then drops the answer.
void GetJavaManager::BindWechat(TextCallback act) {
    HOTFIX(BindWechat, act);
    GetInstance().bindWxAct = std::move(act);
    jo().Call("BindWx");
}

void GetJavaManager::ShareWX(const std::string& path, const std::string& title, const std::string& wxTip,
                             const std::string& imgUrl) {
    HOTFIX(ShareWX, path, title, wxTip, imgUrl);
    jo().Call("ShareWX", {path, title, wxTip, imgUrl});
}

void GetJavaManager::ShareWXLine(const std::string& path, const std::string& title, const std::string& lineTip,
                                 const std::string& imgUrl) {
    HOTFIX(ShareWXLine, path, title, lineTip, imgUrl);
    jo().Call("ShareWXLine", {path, title, lineTip, imgUrl});
}

// The token does not come back from this call; it reaches act through RegisterCallBack.
void GetJavaManager::GetRegisterToken(TextCallback act) {
    HOTFIX(GetRegisterToken, act);
    GetInstance().mTokenAct = std::move(act);
    jo().Call("GetRegisterToken");
}

// Offline-time updates are allowed again for both outcomes and before the callback runs, so a
// callback that starts another video can switch them off again and have that last.
void GetJavaManager::RewardAdResult(bool getreward) {
    HOTFIX(RewardAdResult, getreward);
    DataManager::offLineSend = true;
    // A copy: the callback may ask for the next video, which replaces the slot.
    RewardCallback act = GetInstance().rewardAct;
    if (act) act(getreward);
}

// Runs a copy, so the callback may start a new bind, which assigns the slot, without destroying
// the function being executed. The result text is passed on unparsed.
void GetJavaManager::WXBindResult(const std::string& result) {
    HOTFIX(WXBindResult, result);
    TextCallback act = GetInstance().bindWxAct;
    if (act) act(result);
}

// Since the slot keeps its callback, a second token message runs the same callback again; it has
// to tolerate repeats.
void GetJavaManager::RegisterCallBack(const std::string& token) {
    HOTFIX(RegisterCallBack, token);
    TextCallback act = GetInstance().mTokenAct;
    if (act) act(token);
}

DEFINE_DESCRIPTION(HostActivity)
DEFINE_DESCRIPTION(GetJavaManager)
