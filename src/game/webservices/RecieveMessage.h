#pragma once
// The receiver of the host activity's messages: advertisement events, the WeChat binding result,
// the registration token and the interstitial close data. It hands the awaited ones to the bridge.
#include <string>

#include "engine/script/Hotfix.h"
#include "game/core/SingletonOne.h"

class RecieveMessage : public SingletonOne<RecieveMessage> {
    PATCHABLE(RecieveMessage, SingletonOne<RecieveMessage>)
public:
    // The name of the scene object that carries the receiver, agreed with the host.
    static constexpr const char* kObjectName = "RecieveMessage";

    RecieveMessage() { HOTFIX_CTOR(); }

    void AdLoadedSuccess(const std::string& text);
    void AdLoadFailed(const std::string& text);
    void AdPlayStart(const std::string& text);
    void AdPlayEnd(const std::string& text);
    void AdPlayFailed(const std::string& text);
    void AdShow(const std::string& text);
    void AdClosed(const std::string& text);
    void AdPlayClicked(const std::string& text);
    void GetAdReward(const std::string& text);
    void BannerAdRefreshed(const std::string& text);
    void BannerAdRefreshedFail(const std::string& text);
    void AdPlayProgress(const std::string& text);
    void OnWXBindResult(const std::string& text);
    void RegisterTokenCallBack(const std::string& text);
    void InsertAdCloseData(const std::string& text);

    // Whether an advertisement event's type names a rewarded video (false when it cannot be read).
    static bool IsRewardAd(const std::string& eventText);
};

DESCRIBE_SHARED(RecieveMessage, AdLoadedSuccess, AdLoadFailed, AdPlayStart, AdPlayEnd, AdPlayFailed, AdShow, AdClosed,
                AdPlayClicked, GetAdReward, BannerAdRefreshed, BannerAdRefreshedFail, AdPlayProgress, OnWXBindResult,
                RegisterTokenCallBack, InsertAdCloseData, IsRewardAd)
