#pragma once
// A text that counts a remaining time down once a second (days, hours, minutes and seconds, or
// seconds alone) and runs an action at zero. A time of a day or more is shown but not counted.
#include <functional>
#include <string>

#include "engine/script/Hotfix.h"
#include "engine/widgets/Text.h"

class CountDown : public engine::Component {
    PATCHABLE(CountDown, engine::Component)
public:
    static constexpr int kSecondsPerDay = 86400;
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kSecondsPerMinute = 60;

    CountDown();

    engine::Ref<engine::Text> mMyText;
    std::string mPreTxt;
    bool mIsShowDay = true;
    bool mIsShowHour = true;
    bool mIsJustSecond = false;
    std::function<void()> myAct;
    int leftTime = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    int second = 0;

    void Init(int left, std::function<void()> act);
    void ShowTime();
    void DoCountDown();
    void WakeUp();
};

DESCRIBE_SHARED(CountDown, mMyText, mPreTxt, mIsShowDay, mIsShowHour, mIsJustSecond, myAct, leftTime, day, hour, min,
                second, Init, ShowTime, DoCountDown, WakeUp)
