#pragma once
// The miss panel after a lost run: a six-second ring runs down while the player may revive by
// video; the give-up button shows after two seconds; an empty ring ends the run.
#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"

class KnifeMissed : public engine::Component {
    PATCHABLE(KnifeMissed, engine::Component)
public:
    static constexpr float kRingSeconds = 6;
    static constexpr float kNativeAdDelay = 0.5f;
    static constexpr float kGiveUpDelay = 2;

    KnifeMissed();

    engine::Ref<engine::SceneObject> _backGroupObj;
    engine::Ref<engine::Image> _fillAniImg;
    engine::Tween fillAniTweener;
    float _fillAmount = 1;

    void OnUpdate() override;
    void ShowNativeAd();
    void ShowAgainObj();
    void ClickAgain();
    void ClickWatchVideo();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

DESCRIBE_SHARED(KnifeMissed, _backGroupObj, _fillAniImg, fillAniTweener, _fillAmount, OnUpdate, ShowNativeAd,
                ShowAgainObj, ClickAgain, ClickWatchVideo, OnEnable, OnDisable)
