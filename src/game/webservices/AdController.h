#pragma once
// The advertisement component of the older reward flow: the revive after a video, closing the
// banner or feed ad, and the ad network's reward event. Its video and banner calls only log.
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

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
};

DESCRIBE_SHARED(AdController, bannerAndroid, interAnroid, rewardAndroid, blockAds, bannerAdId, interstitialAdId,
                rewardVideoAdId, checkExist, waittingForCloseBannerOrFeedAd, closeVideo, onAppLovinEventReceived,
                showRewardVideo, showFeedAd, showBannerAD, closeBannerOrFeedAd, loadRewardVideo, hideBannerAd,
                removeBannerAd, onInterstitialEvent, onInterstitialCloseEvent, onRewardedVideoSkippedEvent,
                onRewardedVideoFailedEvent)
