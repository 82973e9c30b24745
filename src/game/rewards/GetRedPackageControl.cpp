/*
 * Counts level-up steps and saves the count in the settings, so a round can continue when the
 * panel is opened again. Steps move only the target value; OnUpdate eases the visible slider after
 * it frame by frame. The fifth step swaps the tip for the collect button, and RedPackageSliderLoad
 * starts a new round.
 */
#include "game/rewards/GetRedPackageControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace {
constexpr const char* kLevelTagKey = "LevelTag";

void ShowObject(engine::Component* c, bool show) {
    if (c) c->gameObject().SetActive(show);
}
}  // namespace

void GetRedPackageControl::OnUpdate() {
    if (!RedPackageLevelSlider) return;
    float v = RedPackageLevelSlider->value;
    // The share of the remaining distance covered this frame: 0.02 s gives 0.2. Frames longer than
    // 0.1 s would exceed 1 and overshoot, hence the clamp below.
    float t = engine::Time::deltaTime() * kFollowRate;
    float next = v + (RedPackageSliderValue - v) * std::min(1.0f, t);
    // The easing alone never arrives, and a slider left short of full would take more steps.
    if (std::abs(RedPackageSliderValue - next) < kArriveDistance) next = RedPackageSliderValue;
    RedPackageLevelSlider->SetValue(next);
}

void GetRedPackageControl::ShowStepsLeft(int left) {
    if (TipTxt) TipTxt->text = fmt::format("再升{}级领红包", left);
}

void GetRedPackageControl::ShowReady() {
    if (RedPackageImgObj) RedPackageImgObj->SetActive(false);
    ShowObject(RedPackageAnimator.Get(), true);
    ShowObject(TipTxt.Get(), false);
    ShowObject(GetBtn.Get(), true);
}

// For example, the third step raises LevelTag from 2 to 3 and the target from 0.4 to 0.6, and the
// tip shows 2 steps left.
void GetRedPackageControl::RedPackageSliderSet() {
    if (!RedPackageLevelSlider || RedPackageLevelSlider->value >= 1) return;
    LevelTag += 1;
    engine::Settings::SetInt(kLevelTagKey, LevelTag);
    RedPackageSliderValue += kStep;
    if (LevelTag >= kSteps) {
        // Keeps the stored count at exactly five, because OpenRedPackage recognises a full round
        // by equality and would treat 6 as a fresh start.
        engine::Settings::SetInt(kLevelTagKey, kSteps);
        ShowReady();
    } else {
        ShowStepsLeft(kSteps - LevelTag);
    }
}

void GetRedPackageControl::OpenRedPackage() {
    gameObject().SetActive(true);
    // These are the defaults for an unfinished round; ShowReady reverses both for a full one, so
    // it has to run after them.
    ShowObject(TipTxt.Get(), true);
    ShowObject(GetBtn.Get(), false);
    LevelTag = 0;
    bool stored = engine::Settings::HasKey(kLevelTagKey);
    int tag = engine::Settings::GetInt(kLevelTagKey, 0);
    if (stored && tag < kSteps) {
        ShowStepsLeft(kSteps - tag);
        // Restores the target from the count: a stored 3 gives 0.6 and a tip of 2 steps left.
        RedPackageSliderValue = static_cast<float>(tag) * kStep;
        LevelTag = tag;
    } else if (stored && tag == kSteps) {
        RedPackageSliderValue = 1;
        // Sets the slider directly instead of waiting for the easing, so RedPackageSliderSet
        // refuses further steps at once.
        if (RedPackageLevelSlider) RedPackageLevelSlider->SetValue(1);
        LevelTag = kSteps;
        ShowReady();
    } else {
        ShowStepsLeft(kSteps);
    }
}

void GetRedPackageControl::CloseRedPackage() {
    gameObject().SetActive(false);
    ShowObject(GetBtn.Get(), false);
    LevelTag = 0;
    engine::Settings::SetInt(kLevelTagKey, 0);
}

void GetRedPackageControl::RedPackageSliderLoad() {
    if (RedPackageImgObj) RedPackageImgObj->SetActive(true);
    ShowObject(RedPackageAnimator.Get(), false);
    ShowObject(ClickAnimator.Get(), true);
    ShowObject(ClickAnimator2.Get(), true);
    // Only the target drops here; the visible slider slides back to empty through OnUpdate.
    RedPackageSliderValue = 0;
    isPlay = true;
    LevelTag = 0;
    engine::Settings::SetInt(kLevelTagKey, 0);
    // The timer is given the method's name as text, so renaming DealAnim means changing this
    // string too.
    engine::Timers::Invoke(this, "DealAnim", kHintSeconds);
}

void GetRedPackageControl::DealAnim() {
    ShowObject(ClickAnimator.Get(), false);
    ShowObject(ClickAnimator2.Get(), false);
}

DEFINE_DESCRIPTION(GetRedPackageControl)
