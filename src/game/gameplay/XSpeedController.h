#pragma once
// The speed-boost bar: a rewarded video starts a boost of two minutes that runs down on the bar,
// standing still while the menu intro plays.
#include "engine/graphics/Animator.h"
#include "engine/widgets/Image.h"

class XSpeedController : public engine::Component {
    DESCRIBED(XSpeedController, engine::Component)
public:
    static constexpr const char* kPausedState = "ManiMenuIntro";
    // The purpose of the rewarded video that starts a boost (Modules.typeReward).
    static constexpr int kBoostReward = 2;

    float timeShow = 120;
    engine::Ref<engine::Image> process;
    engine::Ref<engine::Animator> myAni;
    float runProcess = 0;
    bool startRun = false;

    void CallWatchAd();
    void CallStart();
    void OnUpdate() override;

private:
    void PlayOwn(const char* state);
};

DESCRIBE_SHARED(XSpeedController, timeShow, process, myAni, runProcess, startRun, CallWatchAd, CallStart, OnUpdate)
