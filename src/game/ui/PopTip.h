#pragma once
// The toast tip: one text box on top of its canvas that shows a message for 1.6 s (or a given
// time) and hides itself. Also a plain timer with a completion action, for click locks.
#include <functional>
#include <map>
#include <string>

#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"
#include "game/core/SingletonOne.h"

class PopTip : public SingletonOne<PopTip> {
    PATCHABLE(PopTip, SingletonOne<PopTip>)
public:
    static constexpr float kShowSeconds = 1.6f;

    PopTip() { HOTFIX_CTOR(); }

    engine::Ref<engine::SceneObject> _popTip;  // the box, shown and hidden
    engine::Ref<engine::Text> _tipTxt;
    float timeCount = 0;  // what the tip timers animate; it means nothing
    engine::Tween _popTween;
    engine::Tween _popTimeTween;
    std::string changKey;
    int changeValue = 0;
    int changeTime = 0;
    std::map<std::string, int> totalStr;

    void ShowPop(const std::string& tipTxt);
    void ShowPopTime(const std::string& tipTxt, float durTime);
    void DealData(const std::string& changeKey, int changeValue, int changeTime);
    // A timer of changeTime whole seconds that calls act at its end. Timers run independently.
    void TweenControl(const std::string& changeKey, int changeValue, int changeTime, std::function<void()> act);

protected:
    void OnEnable() override;
};

DESCRIBE_SHARED(PopTip, _popTip, _tipTxt, timeCount, _popTween, _popTimeTween, changKey, changeValue, changeTime,
                totalStr, ShowPop, ShowPopTime, DealData, TweenControl, OnEnable)
