#pragma once
// The social-network component that this edition does not use: a kept-alive singleton whose hooks
// do nothing, one of them called by the interstitial pacing.
#include "engine/scene/Component.h"

class FacebookController : public engine::Component {
    DESCRIBED(FacebookController, engine::Component)
public:
    static inline bool install = false;

    void OnApplicationPause(bool) override {}
    void SetInit() {}
    void FBlogin() {}
    void DealWithFBMenus() {}
    void ShareWithFriends() {}
    void InviteFriends() {}
    void TakeScreenshot() {}
    void GetPictureURL() {}
    void LogGame_startEvent() {}
    void LogGame_endEvent() {}
    void LogGame_end_endlessEvent() {}
    void LogGame_end_levelsEvent() {}
    static void LogAd_shown_interstitialEvent() {}
    void LogOmc_shownEvent() {}
    void LogRewarded_shownEvent() {}

protected:
    void OnCreate() override;
};

DESCRIBE_SHARED(FacebookController, install, SetInit, FBlogin, DealWithFBMenus, ShareWithFriends, InviteFriends,
                TakeScreenshot, GetPictureURL, LogGame_startEvent, LogGame_endEvent, LogGame_end_endlessEvent,
                LogGame_end_levelsEvent, LogAd_shown_interstitialEvent, LogOmc_shownEvent, LogRewarded_shownEvent)
