#pragma once
// The level-complete panel: the finished and next level, the score, the best combo and the fruit
// count; its buttons go on to the next level or home.
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Text.h"

class LevelComp : public engine::Component {
    PATCHABLE(LevelComp, engine::Component)
public:
    static constexpr int kReportedLevels = 20;  // pass events are sent for the first levels only
    static constexpr int kGuideDismissed = 10;  // stored "LevelGuide" once the hint was closed
    static constexpr float kAdDelay = 0.5f;
    static constexpr float kButtonsDelay = 2;

    engine::Ref<engine::Text> _nowLevel;
    engine::Ref<engine::Text> _nextLevel;
    engine::Ref<engine::Text> _scoreTxt;
    engine::Ref<engine::SceneObject> _backGroupObj;
    engine::Ref<engine::Text> _maxCutTxt;
    engine::Ref<engine::Text> _fruitCountTxt;
    engine::Ref<engine::Text> _levelTipTxt;
    engine::Ref<engine::SceneObject> _levelGuideObj;
    // What the level just finished earned, as its level post sent it; the cup sets it at the level
    // end, before the level score goes back to 0. The panel's "本关得分" shows it.
    static inline int finishedLevelScore = 0;

    LevelComp();

    void NativeAdShow();
    void ShowBackTxtBtn();
    void ClickNextLevel();
    void ClickGoHome();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

DESCRIBE_SHARED(LevelComp, _nowLevel, _nextLevel, _scoreTxt, _backGroupObj, _maxCutTxt, _fruitCountTxt, _levelTipTxt,
                _levelGuideObj, OnEnable, OnDisable, NativeAdShow, ShowBackTxtBtn, ClickNextLevel, ClickGoHome)
