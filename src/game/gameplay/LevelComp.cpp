/*
 * Fills the level-complete panel when it is enabled and clears the level's totals when it is
 * disabled. The cup has raised the stored "LevCount" before it opens the panel, so the finished
 * level is LevCount - 1. The ad and the buttons follow later through named timers, and the button
 * handlers hand over to ButControlMgr.
 */
#include "game/gameplay/LevelComp.h"

#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/JinDuHBPanel.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {
void Write(engine::Text* text, int value) {
    if (text) text->text = std::to_string(value);
}
}  // namespace

LevelComp::LevelComp() {
    HOTFIX_CTOR();
}

void LevelComp::OnEnable() {
    HOTFIX(OnEnable);
    JinDuHBPanel::OuterCloseIfShown();
    // After level 4 the store holds 5: the panel shows 4 as finished and 5 as next.
    int finished = engine::Settings::GetInt("LevCount") - 1;
    if (finished <= kReportedLevels) {
        GetJavaManager::GetInstance().MobEvent(Modules::Format("pass_level_{0}", finished));
        // The hint opens after level 1 while no "LevelGuide" is stored; ClickNextLevel closes it
        // and stores the key, which keeps it from coming back.
        if (finished == 1 && !engine::Settings::HasKey("LevelGuide") && _levelGuideObj)
            if (auto* target = Placed(PanelManager::Instance)) target->PanelShow(_levelGuideObj, true);
    }
    Write(_maxCutTxt.Get(), Modules::MaxCutCount);
    Write(_fruitCountTxt.Get(), Modules::levelFruitCount);
    Write(_nowLevel.Get(), finished);
    Write(_nextLevel.Get(), engine::Settings::GetInt("LevCount"));
    // This level's score: the running total stands in the heads-up display.
    Write(_scoreTxt.Get(), finishedLevelScore);
    // The buttons start hidden and appear two seconds after opening, 1.5 s later than the ad call.
    if (_backGroupObj) _backGroupObj->SetActive(false);
    engine::Timers::Invoke(this, "NativeAdShow", kAdDelay);
    engine::Timers::Invoke(this, "ShowBackTxtBtn", kButtonsDelay);
}

void LevelComp::NativeAdShow() {
    HOTFIX(NativeAdShow);
    GetJavaManager::GetInstance().NativeAdShow();
}

void LevelComp::ShowBackTxtBtn() {
    HOTFIX(ShowBackTxtBtn);
    if (_backGroupObj) _backGroupObj->SetActive(true);
}

void LevelComp::ClickNextLevel() {
    HOTFIX(ClickNextLevel);
    Modules::LogErrorFormat("ClickNextLevel == {0}", engine::Settings::GetInt("LevCount") - 1);
    // A stored level of 2 means level 1 was just finished, the same case in which OnEnable opens
    // the hint.
    if (engine::Settings::GetInt("LevCount") == 2 && !engine::Settings::HasKey("LevelGuide")) {
        if (PanelManager* panels = Placed(PanelManager::Instance); panels && _levelGuideObj)
            panels->PanelShow(_levelGuideObj, false);
        engine::Settings::SetInt("LevelGuide", kGuideDismissed);
    }
    if (auto* target = Placed(ButControlMgr::Instance)) target->GoGame();
}

void LevelComp::ClickGoHome() {
    HOTFIX(ClickGoHome);
    if (auto* target = Placed(ButControlMgr::Instance)) target->GoHomeClick();
}

void LevelComp::OnDisable() {
    HOTFIX(OnDisable);
    // OnEnable has already copied these totals into the texts, so the next level can count from 0.
    Modules::MaxCutCount = 0;
    Modules::levelFruitCount = 0;
    GetJavaManager& host = GetJavaManager::GetInstance();
    host.NativeAdHide();
    if (_backGroupObj) _backGroupObj->SetActive(false);
    host.NativeAdCache();
    Modules::isVictory = false;
}

DEFINE_DESCRIPTION(LevelComp)
