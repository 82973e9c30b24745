/*
 * Keeps three views of the same progress: LevelTag as the count, RedPackageSliderValue as the
 * target and the slider widget as what is shown. OpenRedPackage restores them from storage,
 * RedPackageSliderSet advances them and CloseRedPackage clears the count.
 */
#pragma once
// The level-up red packet: a slider that fills one fifth per level-up step and offers the red packet
// after five steps.
#include "engine/graphics/Animator.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

class GetRedPackageControl : public engine::Component {
    DESCRIBED(GetRedPackageControl, engine::Component)
public:
    // kSteps times kStep must stay 1 (5 x 0.2), because a full slider is tested against 1.
    static constexpr int kSteps = 5;
    static constexpr float kStep = 0.2f;
    // Per second; multiplied by the frame time it gives the share of the gap closed in that frame.
    static constexpr float kFollowRate = 10;
    static constexpr float kArriveDistance = 1e-4f;
    static constexpr float kHintSeconds = 2;

    // Where the slider is heading, which can differ from the slider's own value while it eases.
    float RedPackageSliderValue = 0;
    engine::Ref<engine::Slider> RedPackageLevelSlider;
    engine::Ref<engine::Animator> RedPackageAnimator;
    engine::Ref<engine::Animator> ClickAnimator;
    engine::Ref<engine::Animator> ClickAnimator2;
    engine::Ref<engine::Text> TipTxt;
    engine::Ref<engine::Button> GetBtn;
    engine::Ref<engine::SceneObject> RedPackageImgObj;
    int LevelTag = 0;
    bool isPlay = false;

    void OpenRedPackage();
    void RedPackageSliderSet();
    void CloseRedPackage();
    void RedPackageSliderLoad();
    void DealAnim();

protected:
    void OnUpdate() override;

private:
    void ShowReady();
    void ShowStepsLeft(int left);
};

DESCRIBE_SHARED(GetRedPackageControl, RedPackageSliderValue, RedPackageLevelSlider, RedPackageAnimator, ClickAnimator,
                ClickAnimator2, TipTxt, GetBtn, RedPackageImgObj, LevelTag, isPlay, OpenRedPackage, RedPackageSliderSet,
                CloseRedPackage, RedPackageSliderLoad, DealAnim, OnUpdate)
