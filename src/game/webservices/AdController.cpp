/*
 * Keeps one advertisement object across scene loads and turns host messages into game actions: a
 * closed video revives the player, and an approved reward event grants the reward. Banner and feed
 * ads are closed by a call to the host activity, either at once or after a delay.
 */
#include "game/webservices/AdController.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Modules.h"
#include "game/gameplay/KnifeScript.h"
#include "game/webservices/GetJavaManager.h"

namespace {
constexpr double kCloseBannerDelaySeconds = 5;
const char* const kRewardApproved = "REWARDAPPROVEDINFO";

void LogCallLines() {
    Modules::Log("调用java中OnShowVideoAd方法");
    Modules::Log("调用结束");
}
}  // namespace

void AdController::OnCreate() {
    // The flag is static, so it outlives a scene: the first object sets it and persists, and one
    // created later finds it set and removes itself.
    if (checkExist) {
        engine::Scene::Current().Destroy(&gameObject());
    } else {
        checkExist = true;
        gameObject().DontDestroyOnLoad();
    }
    bannerAdId = bannerAndroid;
    interstitialAdId = interAnroid;
    rewardVideoAdId = rewardAndroid;
}

void AdController::waittingForCloseBannerOrFeedAd(const std::string&) {
    jo().Call("CloseBannerOrFeedAD");
}

void AdController::closeVideo(const std::string&) {
    // Cleared before RebornMe, so the revive runs with the game no longer marked as over.
    Modules::isGameOver = false;
    // A revive that was paid for goes on even when no knife is showing to be freed.
    if (auto* knife = engine::Scene::Current().FindObjectOfType<KnifeScript>()) knife->cantPlay = false;
    Modules::Log("closeVideo: revive");
    Modules::RebornMe();
    ++Modules::countTimeRebornCoin;
    Modules::Log("closeVideo: done");
}

void AdController::onAppLovinEventReceived(const std::string& text) {
    // The marker may stand anywhere in the text, but its case must match.
    if (text.find(kRewardApproved) != std::string::npos) Modules::RewardVideo();
}

void AdController::showRewardVideo() {
    // This flag is tested here alone; the feed and banner calls do not look at it.
    if (blockAds) return;
    LogCallLines();
}

void AdController::showFeedAd() {
    LogCallLines();
}

void AdController::showBannerAD() {
    LogCallLines();
}

engine::Routine AdController::closeBannerOrFeedAd() {
    auto wait = engine::WaitSeconds(kCloseBannerDelaySeconds);
    // Control returns to the caller here, and the host is called five seconds later.
    co_await wait;
    Modules::Log("CloseBannerOrFeedAD");
    jo().Call("CloseBannerOrFeedAD");
    Modules::Log("CloseBannerOrFeedAD done");
}

DEFINE_DESCRIPTION(AdController)
