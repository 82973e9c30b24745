// The three-knife power-up of the knife manager: its panel, the video that unlocks it, and the two
// side knives that join the middle one (which stands at x = 0) for the rest of the level.
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Button.h"
#include "game/core/EventMgr.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {
constexpr float kPanelTween = 0.3f;
constexpr int kVolleyStart = 3;  // from the third knife thrown on, each volley counts from 0
}  // namespace

// Shows or hides the side knives. At the first null entry it hands over to the KnifeShow
// broadcast, which KnifeScript::Show answers on enabled knives only; entries before the null have
// already been changed.
void KnifeManager::ControlTwoKnife(bool isShow) {
    HOTFIX(ControlTwoKnife, isShow);
    for (const auto& knife : knifeList) {
        if (!knife) {
            // A knife already gone: the knives left apply the change themselves.
            EventMgr::Broadcast(GameEvents::KnifeShow, isShow);
            return;
        }
        engine::SceneObject& o = knife->gameObject();
        if (o.activeSelf()) {
            // Position tells the knives apart: the one at x = 0 stays active whatever isShow is.
            if (knife->transform().position().x != 0) o.SetActive(isShow);
        } else if (isShow) {
            o.SetActive(true);
            knife->cantPlay = false;
        } else {
            knife->cantPlay = true;
        }
        // With 1 the knife's next accepted tap throws it; with 0 that tap runs the start-of-game
        // branch of KnifeScript::OnUpdate first.
        knife->Playable = isShow ? 1 : 0;
    }
}

// Called once per throw in three-knife mode. Counting from 0, the first two calls leave
// fruitCutCount alone, and the third and each later call at 3 or more clear it.
void KnifeManager::RecordCount() {
    HOTFIX(RecordCount);
    kinfeCount += 1;
    if (kinfeCount >= kVolleyStart) Modules::fruitCutCount = 0;
}

void KnifeManager::ShowKinfePanel(bool isShow) {
    HOTFIX(ShowKinfePanel, isShow);
    Modules::LogErrorFormat("ShowKinfePanel == {0}", isShow);
    // Locks the knives before the panel is looked up, so a tap meant for the panel throws nothing.
    // Closing passes false and unlocks them.
    SearchKnife(isShow);
    PanelManager* panels = Placed(PanelManager::Instance);
    GameApplication* loader = Placed(GameApplication::Instance);
    if (!panels || !loader) return;
    if (panels->_threeKnifePanelObj) {
        ThreeKnifePanelShow(isShow);
        return;
    }
    // The callback keeps a reference and tests it, because the manager may be gone by the time the
    // panel is delivered.
    engine::Ref<KnifeManager> self(this);
    loader->GetPanel(PosTrans::GameCanvas, "ThreeKnifePanel", [self, isShow](engine::Ref<engine::SceneObject> panel) {
        if (!panel || !self) return;
        GameApplication::Instance->FitToBackground(*panel);
        // Storing the panel here makes later calls take the short path above instead of loading it
        // again.
        PanelManager::Instance->_threeKnifePanelObj = panel;
        self->knifePanelObj = panel;
        self->ThreeKnifePanelShow(isShow);
    });
}

void KnifeManager::ThreeKnifePanelShow(bool isShow) {
    HOTFIX(ThreeKnifePanelShow, isShow);
    if (PanelManager* panels = Placed(PanelManager::Instance); panels && panels->_threeKnifePanelObj)
        knifePanelObj = panels->_threeKnifePanelObj;
    if (!knifePanelObj) return;
    knifePanelObj->SetActive(isShow);
    engine::Transform* body =
        knifePanelObj->transform().childCount() > 0 ? knifePanelObj->transform().GetChild(0) : nullptr;
    GetJavaManager& host = GetJavaManager::GetInstance();
    if (isShow) {
        if (body) {
            // Starting from zero lets the panel body grow to full size over kPanelTween, even if
            // an earlier close left it at another scale.
            body->SetLocalScale({0, 0, 0});
            engine::Tweens::ScaleUniform(body, 1, kPanelTween);
        }
        host.NativeAdShow();
        host.MobEvent("click_3knift");
    } else {
        if (body) engine::Tweens::ScaleUniform(body, 0, kPanelTween);
        host.NativeAdHide();
        host.NativeAdCache();
    }
    if (auto* target = Placed(PanelManager::Instance)) target->PlayAudio(isShow);
}

void KnifeManager::AddKnife() {
    HOTFIX(AddKnife);
    GetJavaManager& host = GetJavaManager::GetInstance();
    host.MobEvent("click_use3knift");
    engine::Ref<KnifeManager> self(this);
    host.RewardAdShow(engine::BuildSettings::Get("ad-three-knife"), [self](bool granted) {
        // Without the reward nothing changes: no task progress, no success event and no extra
        // knives.
        if (!granted || !self) return;
        if (DataManager::Instance) DataManager::Instance->UpdateHbTaskAuto();
        GetJavaManager::GetInstance().MobEvent("use3knife_success");
        if (DataManager::Instance) DataManager::Instance->AdHis("addknife");
        self->DoAddKnife();
    });
}

// Grants the power-up. isThreeKnife is set before any knife is shown, and the closing
// ShowKinfePanel(false) also unlocks the knives through SearchKnife.
void KnifeManager::DoAddKnife() {
    HOTFIX(DoAddKnife);
    DealName();
    Modules::isThreeKnife = true;
    // In a running game the side knives must be ready to throw, so ControlTwoKnife sets Playable
    // to 1. Before the start they are only made visible, and the first tap still starts the game.
    if (Modules::_isGame) {
        ControlTwoKnife(true);
    } else {
        ShowOtherKnife();
    }
    if (btnThreeObj) {
        if (auto* button = btnThreeObj->GetComponent<engine::Button>()) button->interactable = false;
    }
    ShowKinfePanel(false);
}

// Cloned knives carry a time in their names; this gives every direct child of the manager the
// plain name again.
void KnifeManager::DealName() {
    HOTFIX(DealName);
    for (engine::Transform* child : transform().Children()) child->gameObject().SetName("Knife");
}

// Works on the manager's children rather than knifeList, and leaves Playable and cantPlay as they
// are.
void KnifeManager::ShowOtherKnife() {
    HOTFIX(ShowOtherKnife);
    for (engine::Transform* child : transform().Children())
        if (!child->gameObject().activeSelf()) child->gameObject().SetActive(true);
}
