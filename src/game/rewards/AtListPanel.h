#pragma once
// The ranking-score popup at the end of a won level during a ranking activity: it counts the level's
// ranking score up, shows the player's rank texts and offers to double the score with a video.
#include <string>

#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"

class AtListPanel : public engine::Component {
    PATCHABLE(AtListPanel, engine::Component)
public:
    AtListPanel();
    // From this score on the auto-claim mode offers the double button.
    static constexpr int kDoubleButtonFrom = 81;
    // Claims after which a doubling video comes at the latest.
    static constexpr int kMostPlainClaims = 7;

    int _scoreAtList = 0;
    int startValue = 0;
    engine::Ref<engine::Text> _scoreTxt;
    engine::Ref<engine::Text> _userRankInfoTxt;
    engine::Ref<engine::Text> _timeInfoTxt;
    engine::Ref<engine::SceneObject> _btnGetRewardObj;
    engine::Ref<engine::SceneObject> _btnDoubleObj;
    engine::Ref<engine::SceneObject> _btnGetObj;
    engine::Ref<engine::Text> _countDownTxt;
    bool isModify = false;
    engine::Ref<engine::Component> gm;
    int _getRewardCount = 0;
    engine::RoutineId countDownCor = 0;
    engine::Tween _numTween;

    void SetScore(int score, const std::string& rank, const std::string& time);
    void DoubleScore();
    void ClosePanel();
    void ClickClosePanel();
    void AutoDoubleScore();
    void ControlBtn(bool showDouble);
    void ShowBtnGetReward();
    void StopCor();
    // The claim schedule: whether claim number `count` with the draw `r` (1 to 100) doubles.
    static bool ClaimDoubles(int count, int r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void DealAutoDoulbeScore();
    engine::Routine CountDownClaim();
    engine::SceneObject* LevComp() const;
};

DESCRIBE_SHARED(AtListPanel, _scoreAtList, startValue, _scoreTxt, _userRankInfoTxt, _timeInfoTxt, _btnGetRewardObj,
                _btnDoubleObj, _btnGetObj, _countDownTxt, isModify, gm, _getRewardCount, countDownCor, _numTween,
                SetScore, DoubleScore, ClosePanel, ClickClosePanel, AutoDoubleScore, ControlBtn, ShowBtnGetReward,
                StopCor, ClaimDoubles, LevComp, OnEnable, OnDisable, OnUpdate, DealAutoDoulbeScore, CountDownClaim)
