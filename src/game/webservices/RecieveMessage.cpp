#include "game/webservices/RecieveMessage.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/core/UtilRecords.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HostRecords.h"

namespace {
const std::string kRewardAdSuffix = "RewardAd";
const std::string kInterstitialType = "IntersAd";

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool RecieveMessage::IsRewardAd(const std::string& eventText) {
    HOTFIX_STATIC(RecieveMessage, IsRewardAd, eventText);
    try {
        return EndsWith(Util::FromJson<AdData>(eventText).type, kRewardAdSuffix);
    } catch (const std::exception& e) {
        Modules::LogError(fmt::format("advertisement event could not be read: {}", e.what()));
        return false;
    }
}

void RecieveMessage::AdLoadedSuccess(const std::string& text) {
    HOTFIX(AdLoadedSuccess, text);
    Modules::LogError("AdLoadedSuccess: " + text);
}

void RecieveMessage::AdLoadFailed(const std::string& text) {
    HOTFIX(AdLoadFailed, text);
    Modules::LogError("AdLoadFailed: " + text);
}

void RecieveMessage::AdPlayStart(const std::string& text) {
    HOTFIX(AdPlayStart, text);
    Modules::LogError("AdPlayStart: " + text);
}

void RecieveMessage::AdPlayEnd(const std::string& text) {
    HOTFIX(AdPlayEnd, text);
    Modules::LogError("AdPlayEnd: " + text);
}

void RecieveMessage::AdPlayFailed(const std::string& text) {
    HOTFIX(AdPlayFailed, text);
    Modules::LogError("AdPlayFailed: " + text);
    if (IsRewardAd(text)) GetJavaManager::GetInstance().RewardAdResult(false);
}

void RecieveMessage::AdShow(const std::string& text) {
    HOTFIX(AdShow, text);
    Modules::LogError("AdShow: " + text);
}

void RecieveMessage::AdClosed(const std::string& text) {
    HOTFIX(AdClosed, text);
    Modules::LogError("AdClosed: " + text);
    if (IsRewardAd(text)) GetJavaManager::GetInstance().RewardAdResult(false);
}

void RecieveMessage::AdPlayClicked(const std::string& text) {
    HOTFIX(AdPlayClicked, text);
    Modules::LogError("AdPlayClicked: " + text);
}

void RecieveMessage::GetAdReward(const std::string& text) {
    HOTFIX(GetAdReward, text);
    Modules::LogError("GetAdReward: " + text);
    if (DataManager::Instance) DataManager::Instance->_ad_data = text;
    GetJavaManager::GetInstance().RewardAdResult(true);
}

void RecieveMessage::BannerAdRefreshed(const std::string& text) {
    HOTFIX(BannerAdRefreshed, text);
    Modules::LogError("BannerAdRefreshed: " + text);
}

void RecieveMessage::BannerAdRefreshedFail(const std::string& text) {
    HOTFIX(BannerAdRefreshedFail, text);
    Modules::LogError("BannerAdRefreshedFail: " + text);
}

void RecieveMessage::AdPlayProgress(const std::string& text) {
    HOTFIX(AdPlayProgress, text);
    Modules::LogError("AdPlayProgress: " + text);
}

void RecieveMessage::OnWXBindResult(const std::string& text) {
    HOTFIX(OnWXBindResult, text);
    GetJavaManager::GetInstance().WXBindResult(text);
}

void RecieveMessage::RegisterTokenCallBack(const std::string& text) {
    HOTFIX(RegisterTokenCallBack, text);
    GetJavaManager::GetInstance().RegisterCallBack(text);
}

void RecieveMessage::InsertAdCloseData(const std::string& text) {
    HOTFIX(InsertAdCloseData, text);
    try {
        Util::Json data = Util::GetJsonObject(text);
        std::string type = Util::GetString(Util::Member(data, "type"));
        std::string result = Util::GetString(Util::Member(data, "result"));
        Modules::LogErrorFormat("resultJson = dataType == {0},resultJson = result == {1}", type, result);
        if (type != kInterstitialType) return;
        Modules::LogErrorFormat("InsersAd == {0}", result);
        if (!DataManager::Instance) return;
        DataManager::Instance->_intersAd_data = text;
        DataManager::Instance->AdScreenHis();
    } catch (const std::exception& e) {
        Modules::LogError(fmt::format("interstitial close data could not be read: {}", e.what()));
    }
}

DEFINE_DESCRIPTION(RecieveMessage)
