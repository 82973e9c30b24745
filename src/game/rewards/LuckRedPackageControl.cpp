/*
 * Show fills in the amount, hides the close button and starts two things side by side: a timer
 * that calls ShowBtn, and the CountDown routine that writes the seconds left. Both take their
 * length from kCountDownSeconds, so the button appears as the digits run out.
 */
#include "game/rewards/LuckRedPackageControl.h"

#include "engine/time/Timers.h"
#include "game/core/Modules.h"
#include "game/rewards/BarNumbers.h"
#include "game/rewards/RewardTexts.h"

void LuckRedPackageControl::Show(const std::string& amount) {
    if (CloseBtn) CloseBtn->gameObject().SetActive(false);
    gameObject().SetActive(true);
    bool ok = false;
    float yuan = reward_texts::ReadNumber(amount, &ok);
    // A bad amount is only logged; the panel still opens and counts down, so the close button
    // still comes.
    if (!ok) Modules::LogError("LuckRedPackageControl: the amount is no number: " + amount);
    if (GetRedPackageTxt) GetRedPackageTxt->text = "￥" + BarNumbers::Fixed2(yuan);
    engine::Timers::Invoke(this, "ShowBtn", kCountDownSeconds);
    engine::StartRoutine(this, CountDown());
}

engine::Routine LuckRedPackageControl::CountDown() {
    if (TimeTxt) TimeTxt->gameObject().SetActive(true);
    for (int s = kCountDownSeconds; s >= 1; --s) {
        if (TimeTxt) TimeTxt->text = std::to_string(s);
        auto second = engine::WaitSeconds(1);
        co_await second;
    }
    if (TimeTxt) TimeTxt->gameObject().SetActive(false);
}

void LuckRedPackageControl::ShowBtn() {
    if (CloseBtn) CloseBtn->gameObject().SetActive(true);
}

void LuckRedPackageControl::Hide() {
    gameObject().SetActive(false);
}

DEFINE_DESCRIPTION(LuckRedPackageControl)
