#pragma once
// The advertisement component of the older reward flow: the revive after a video, closing the
// banner or feed ad, and the ad network's reward event. Its video and banner calls only log.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/webservices/GetJavaManager.h"

class AdController : public engine::Component {
    DESCRIBED(AdController, engine::Component)
public:
    std::string bannerAndroid;
    std::string interAnroid;
    std::string rewardAndroid;
    bool blockAds = false;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardVideoAdId;
    static inline bool checkExist = false;

    // Its own handles of the host activity, the same activity that GetJavaManager calls: jo() is
    // the current activity, javaObject() a new object of its class made on first use (unused).
    static std::string jcalssName() { return GetJavaManager::jcalssName(); }
    static HostActivity& jo() { return s_jo; }
    static HostActivity& javaObject() {
        if (!s_javaObject) s_javaObject = std::make_unique<HostActivity>();
        return *s_javaObject;
    }

    // Messages from the host.
    void waittingForCloseBannerOrFeedAd(const std::string& text);
    void closeVideo(const std::string& text);
    void onAppLovinEventReceived(const std::string& text);

    void showRewardVideo();
    void showFeedAd();
    void showBannerAD();
    engine::Routine closeBannerOrFeedAd();
    void loadRewardVideo() {}
    void hideBannerAd() {}
    void removeBannerAd() {}
    void onInterstitialEvent(const std::string&) {}
    void onInterstitialCloseEvent(const std::string&) {}
    void onRewardedVideoSkippedEvent(const std::string&) {}
    void onRewardedVideoFailedEvent(const std::string&) {}

protected:
    void OnCreate() override;

private:
    static inline HostActivity s_jo;
    static inline std::unique_ptr<HostActivity> s_javaObject;
};

DESCRIBE_SHARED(AdController, bannerAndroid, interAnroid, rewardAndroid, blockAds, bannerAdId, interstitialAdId,
                rewardVideoAdId, checkExist, jcalssName, jo, javaObject, waittingForCloseBannerOrFeedAd, closeVideo,
                onAppLovinEventReceived, showRewardVideo, showFeedAd, showBannerAD, closeBannerOrFeedAd,
                loadRewardVideo, hideBannerAd, removeBannerAd, onInterstitialEvent, onInterstitialCloseEvent,
                onRewardedVideoSkippedEvent, onRewardedVideoFailedEvent)
