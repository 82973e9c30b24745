/*
 * Counts a level's ranking score up and decides what a claim leads to: a plain close or a doubling
 * video. isModify selects the mode when the panel is enabled: with it a countdown claims by
 * itself, without it a claim button appears after a delay. Both closing paths bring the
 * level-complete object back. The number of claims is kept in Settings, so the rising chance of a
 * video carries over between levels and sessions.
 */
#include "game/rewards/AtListPanel.h"

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/Util.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/JinDuHBPanel.h"
#include "game/rewards/PopManager.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

AtListPanel::AtListPanel() {
    HOTFIX_CTOR();
}

namespace {
constexpr float kGetRewardDelay = 2.5f;
constexpr float kCountUpSeconds = 1;
constexpr float kLevCompPopSeconds = 0.3f;
constexpr int kClaimCountDownFrom = 4;
constexpr int kDrawTop = 100;
// Each plain claim after the first raises the chance of a doubling video by this many in a hundred.
constexpr int kChanceStep = 17;
const char* const kRewardCountKey = "GetRewardCount";
}  // namespace

// Claim 1 stays plain, claim 2 doubles for draws up to 17, claim 3 up to 34. Claim 7 works out at
// 102, which is capped at 100, so that claim doubles whatever the draw.
bool AtListPanel::ClaimDoubles(int count, int r) {
    HOTFIX_STATIC(AtListPanel, ClaimDoubles, count, r);
    if (count <= 1 || count > kMostPlainClaims) return false;
    return r <= std::min(kDrawTop, (count - 1) * kChanceStep);
}

// Prefers the object held by the game manager and falls back to the one PanelManager holds. The
// result can be null, so callers check it.
engine::SceneObject* AtListPanel::LevComp() const {
    HOTFIX(LevComp);
    Fruit::GameManager* game = PlayRules::Gm().Get();
    engine::SceneObject* levComp = game ? game->LevComp.Get() : nullptr;
    PanelManager* panels = Placed(PanelManager::Instance);
    return levComp || !panels ? levComp : panels->_levelCompObj.Get();
}

void AtListPanel::OnEnable() {
    HOTFIX(OnEnable);
    Modules::LogFormat("显示冲榜积分的进度 == {0}", Util::FormatDate(Util::DateNow(), "yyyy/MM/dd HH:mm:ss"));
    JinDuHBPanel::OuterCloseIfShown();
    gm = PlayRules::Gm();
    _getRewardCount = engine::Settings::GetInt(kRewardCountKey, 0);
    if (_btnGetRewardObj) _btnGetRewardObj->SetActive(false);
    // The two modes exclude each other: here the claim button comes 2.5 seconds later and the
    // double button shows at once, while in isModify mode SetScore picks the button once the score
    // is known.
    if (!isModify) {
        engine::Timers::Invoke(this, "ShowBtnGetReward", kGetRewardDelay);
        ControlBtn(true);
        if (_countDownTxt) _countDownTxt->gameObject().SetActive(false);
    }
    // The count-up starts from zero at every opening; SetScore animates from this value.
    startValue = 0;
    if (DataManager::Instance) {
        Fruit::GameManager* game = PlayRules::Gm().Get();
        DataManager::Instance->LoadLevelCompPanel(game ? game->LevComp : DataManager::ObjectRef(), nullptr);
    }
    if (isModify) {
        if (_countDownTxt) {
            _countDownTxt->gameObject().SetActive(true);
            _countDownTxt->text.clear();
        }
        countDownCor = engine::StartRoutine(this, CountDownClaim());
    }
}

// Shows 4, 3, 2, 1 for a second each and then claims as if the player had closed the panel.
engine::Routine AtListPanel::CountDownClaim() {
    HOTFIX_ROUTINE(CountDownClaim);
    for (int n = kClaimCountDownFrom; n > 0; --n) {
        if (_countDownTxt) _countDownTxt->text = std::to_string(n) + "秒后自动领取";
        auto wait = engine::WaitSeconds(1);
        co_await wait;
    }
    // Cleared before closing, because ClosePanel can reach StopCor, which would otherwise stop the
    // very routine that is running.
    countDownCor = 0;
    ClosePanel();
}

// Ends the count-up, the countdown and the delayed button together, so none of them acts on a
// hidden panel or carries over into the next opening.
void AtListPanel::OnDisable() {
    HOTFIX(OnDisable);
    _numTween.Kill();
    StopCor();
    engine::Timers::CancelInvoke(this, "ShowBtnGetReward");
}

void AtListPanel::OnUpdate() {
    HOTFIX(OnUpdate);
    if (_scoreTxt) _scoreTxt->text = "积分+" + std::to_string(startValue);
}

// Takes the level's score, adds the item bonus from DataManager and starts the count-up. A score
// of 70 with a bonus of 15 gives 85, which reaches the limit of 81 and offers the double button in
// isModify mode.
void AtListPanel::SetScore(int score, const std::string& rank, const std::string& time) {
    HOTFIX(SetScore, score, rank, time);
    int fruitScore = DataManager::Instance ? DataManager::Instance->ItemRandom : 0;
    _scoreAtList = score + fruitScore;
    if (isModify) ControlBtn(_scoreAtList >= kDoubleButtonFrom);
    if (auto* target = Placed(PopManager::Instance)) target->SetAtListScore(_scoreAtList);
    if (_userRankInfoTxt) _userRankInfoTxt->text = rank;
    if (_timeInfoTxt) _timeInfoTxt->text = time;
    engine::Ref<AtListPanel> self(this);
    // An earlier count-up is stopped first, since two tweens would both write startValue. The new
    // one goes on from the number now shown.
    _numTween.Kill();
    // The tween only moves startValue; OnUpdate turns it into text on each frame.
    _numTween = engine::Tweens::Value(this, static_cast<float>(startValue), static_cast<float>(_scoreAtList),
                                      kCountUpSeconds, [self](float v) {
                                          if (self) self->startValue = static_cast<int>(v);
                                      });
}

void AtListPanel::ControlBtn(bool showDouble) {
    HOTFIX(ControlBtn, showDouble);
    if (_btnDoubleObj) _btnDoubleObj->SetActive(showDouble);
    if (_btnGetObj) _btnGetObj->SetActive(!showDouble);
    Modules::LogFormat("ControlBtn == {0}", showDouble);
}

void AtListPanel::ShowBtnGetReward() {
    HOTFIX(ShowBtnGetReward);
    if (_btnGetRewardObj) _btnGetRewardObj->SetActive(true);
}

void AtListPanel::StopCor() {
    HOTFIX(StopCor);
    // Only the isModify mode starts a countdown, and a zero id means that none is running, so
    // repeated calls do nothing.
    if (isModify && countDownCor) {
        engine::StopRoutine(countDownCor);
        countDownCor = 0;
    }
}

void AtListPanel::ClosePanel() {
    HOTFIX(ClosePanel);
    DealAutoDoulbeScore();
}

// Counts the claim, saves it before the outcome is drawn, and then either plays the doubling video
// or closes plainly.
void AtListPanel::DealAutoDoulbeScore() {
    HOTFIX(DealAutoDoulbeScore);
    _getRewardCount += 1;
    engine::Settings::SetInt(kRewardCountKey, _getRewardCount);
    // The upper bound is exclusive, hence the added one: the draw runs from 1 to 100, as
    // ClaimDoubles expects.
    int r = engine::Random::Range(1, kDrawTop + 1);
    if (_getRewardCount > kMostPlainClaims) return;
    if (ClaimDoubles(_getRewardCount, r))
        AutoDoubleScore();
    else if (_getRewardCount < kMostPlainClaims)
        ClickClosePanel();
}

// Starts the claim schedule over after a video chosen by the draw. DoubleScore called by itself
// leaves the count as it is.
void AtListPanel::AutoDoubleScore() {
    HOTFIX(AutoDoubleScore);
    DoubleScore();
    _getRewardCount = 0;
    engine::Settings::SetInt(kRewardCountKey, 0);
}

// Closes the panel and shows the level-complete object before the video is requested, so the
// player returns to that screen whether or not the video is paid.
void AtListPanel::DoubleScore() {
    HOTFIX(DoubleScore);
    StopCor();
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::AtListPanel, false);
    if (engine::SceneObject* levComp = LevComp()) levComp->SetActive(true);
    // Copied because the callback runs after the panel is hidden; it works without touching this
    // component.
    int score = _scoreAtList;
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-atlist"), [score](bool paid) {
        if (!paid) return;
        if (auto* target = Placed(PopManager::Instance)) target->SetValueLevel(0);
        if (DataManager* dm = DataManager::Instance.Get()) {
            dm->UpdateHbTaskAuto();
            dm->AdHis("atlist");
        }
        GetJavaManager::GetInstance().MobEvent("get_dscore");
        if (DataManager* dm = DataManager::Instance.Get()) dm->UpdateAtListScore(score);
        // The popup gets the doubled total, while DataManager is given the undoubled score.
        if (auto* target = Placed(PopManager::Instance)) target->SetAtListScore(score * 2);
    });
}

void AtListPanel::ClickClosePanel() {
    HOTFIX(ClickClosePanel);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::AtListPanel, false);
    if (engine::SceneObject* levComp = LevComp()) {
        levComp->SetActive(true);
        const auto& children = levComp->transform().Children();
        if (!children.empty()) {
            // Only the first child is animated: it is set to zero size and grows to full size in
            // 0.3 seconds.
            engine::Transform* first = children[0];
            first->SetLocalScale({0, 0, 0});
            engine::Tweens::Scale(first, {1, 1, 1}, kLevCompPopSeconds).SetEase(engine::Ease::Linear);
        }
    }
    GetJavaManager::GetInstance().NativeAdCache();
    // The item bonus is set back to zero after a plain close, so that SetScore does not add it to
    // a later level.
    if (DataManager::Instance) DataManager::Instance->SetItemRandm(0);
}

DEFINE_DESCRIPTION(AtListPanel)
