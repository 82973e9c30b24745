/*
 * Splits a number of seconds into fields, shows them in a text and lowers them with a repeating
 * timer. Init fills the fields and starts the timer; each tick of DoCountDown borrows from the
 * next larger field and redraws through ShowTime.
 */
#include "game/ui/CountDown.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/time/Timers.h"

CountDown::CountDown() {
    HOTFIX_CTOR();
}

void CountDown::Init(int left, std::function<void()> act) {
    HOTFIX(Init, left, act);
    myAct = std::move(act);
    leftTime = left;
    if (!mIsJustSecond) {
        // With days shown, 93784 becomes 1 day and 02:03:04. With days and hours both off, 3725
        // stays 62 minutes and 5 seconds.
        if (mIsShowDay) {
            mIsShowHour = true;
            day = left / kSecondsPerDay;
        }
        if (mIsShowHour) {
            if (day > 0) left -= day * kSecondsPerDay;
            hour = left / kSecondsPerHour;
        }
        left -= hour * kSecondsPerHour;
        min = left / kSecondsPerMinute;
        left %= kSecondsPerMinute;
    }
    second = left;
    ShowTime();
    // Without the cancel, a second Init would leave two timers counting at once.
    engine::Timers::CancelInvoke(this, "DoCountDown");
    if (day <= 0) engine::Timers::InvokeRepeating(this, "DoCountDown", 1, 1);
}

void CountDown::ShowTime() {
    HOTFIX(ShowTime);
    if (!mMyText) return;
    if (!mMyText->gameObject().activeSelf()) mMyText->gameObject().SetActive(true);
    if (mIsJustSecond)
        mMyText->text = fmt::format("{0}{1}", mPreTxt, second);
    else if (day > 0)
        mMyText->text = fmt::format("{0}{1}天{2:02}:{3:02}:{4:02}", mPreTxt, day, hour, min, second);
    else if (hour > 0 || mIsShowHour)
        mMyText->text = fmt::format("{0}{1:02}:{2:02}:{3:02}", mPreTxt, hour, min, second);
    else
        mMyText->text = fmt::format("{0}{1:02}:{2:02}", mPreTxt, min, second);
}

void CountDown::DoCountDown() {
    HOTFIX(DoCountDown);
    if (second > 0) {
        --second;
    } else if (min > 0) {
        --min;
        second = 59;
    } else if (hour > 0) {
        --hour;
        min = 59;
        second = 59;
    } else {
        // Stopped before the action, so an action that calls Init keeps its new timer. Starting
        // from 5, the fifth tick shows 0 and the sixth gets here.
        engine::Timers::CancelInvoke(this, "DoCountDown");
        if (myAct) myAct();
    }
    ShowTime();
}

void CountDown::WakeUp() {
    HOTFIX(WakeUp);
    if (!enabled()) SetEnabled(true);
}

DEFINE_DESCRIPTION(CountDown)
