#include "game/gameplay/LevelComp.h"

#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/gameplay/PlayRules.h"
#include "game/webservices/GameLinks.h"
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
    if (engine::SceneObject* jinDu = PlayRules::PanelObject("_jinDuHBPalObj"); jinDu && jinDu->activeSelf()) {
        if (engine::Component* panel = GameLinks::FindOn(jinDu, "JinDuHBPanel")) GameLinks::CallOn(panel, "OuterClose");
    }
    int finished = engine::Settings::GetInt("LevCount") - 1;
    if (finished <= kReportedLevels) {
        GetJavaManager::GetInstance().MobEvent(Modules::Format("pass_level_{0}", finished));
        if (finished == 1 && !engine::Settings::HasKey("LevelGuide") && _levelGuideObj)
            GameLinks::Call("PanelManager", "PanelShow",
                            {engine::reflect::Value(engine::Ref<engine::Object>(_levelGuideObj.Get())), true});
    }
    Write(_maxCutTxt.Get(), Modules::MaxCutCount);
    Write(_fruitCountTxt.Get(), Modules::levelFruitCount);
    Write(_nowLevel.Get(), finished);
    Write(_nextLevel.Get(), engine::Settings::GetInt("LevCount"));
    // This level's score: the running total stands in the heads-up display.
    Write(_scoreTxt.Get(), finishedLevelScore);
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
    if (engine::Settings::GetInt("LevCount") == 2 && !engine::Settings::HasKey("LevelGuide")) {
        if (_levelGuideObj)
            GameLinks::Call("PanelManager", "PanelShow",
                            {engine::reflect::Value(engine::Ref<engine::Object>(_levelGuideObj.Get())), false});
        engine::Settings::SetInt("LevelGuide", kGuideDismissed);
    }
    GameLinks::Call("ButControlMgr", "GoGame");
}

void LevelComp::ClickGoHome() {
    HOTFIX(ClickGoHome);
    GameLinks::Call("ButControlMgr", "GoHomeClick");
}

void LevelComp::OnDisable() {
    HOTFIX(OnDisable);
    Modules::MaxCutCount = 0;
    Modules::levelFruitCount = 0;
    GetJavaManager& host = GetJavaManager::GetInstance();
    host.NativeAdHide();
    if (_backGroupObj) _backGroupObj->SetActive(false);
    host.NativeAdCache();
    Modules::isVictory = false;
}

DEFINE_DESCRIPTION(LevelComp)
