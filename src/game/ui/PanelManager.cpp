/*
 * Opens and closes panels by type and decides what follows. Show finds the panel's object, and
 * PanelShow switches it, informs the knife manager and plays the sound. RuleOf then tells Show
 * whether to write the data manager's label and whether a close may bring an interstitial.
 * DealInsertAd settles the latter from a rule held by the data manager and a close count kept in
 * the settings. InsertTween is shared by the panel types, so a newly delayed interstitial replaces
 * one that is still waiting.
 */
#include "game/ui/PanelManager.h"

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Tweens.h"
#include "game/core/Placed.h"
#include "game/gameplay/KnifeManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {

// What closing (or opening) a typed panel does besides showing it.
struct TypeRule {
    const char* label = nullptr;  // the interstitial label of DataManager
    bool labelOnShow = false;     // the label is written on opening too
    int pacingRule = 0;           // the pacing rule of a close; 0: none
    // The settings key that counts the closes. It and scenario must be set whenever pacingRule is
    // not 0, because Show then uses both without testing them.
    const char* counter = nullptr;
    std::string (*scenario)() = nullptr;
};

TypeRule RuleOf(PanelManager::PanelType type) {
    using T = PanelManager::PanelType;
    switch (type) {
        case T::TaskPanel:
            return {"WithDrawalView", false, 8, PanelManager::WithDrawalViewCloseCountCon,
                    &PanelManager::WithDrawalViewscenario};
        case T::WorldHeroPanel:
            return {"ShangBang", true, 3, PanelManager::SBActivityCloseCountCon, &PanelManager::SBActivityscenario};
        case T::Subscribe:
            return {"SubscribeView", false, 7, PanelManager::SubscribeViewCloseCountCon,
                    &PanelManager::SubscribeViewscenesrio};
        case T::SignInPanel:
            return {"SignIn", false, 1, PanelManager::SignInCloseCountCon, &PanelManager::SignInscenario};
        case T::SharePanel:
            return {"MiaoTi", true, 2, PanelManager::ShareWxCloseCountCon, &PanelManager::ShareWxscenario};
        // The remaining types get a null label and pacing rule 0, so Show writes no label and
        // considers no interstitial for them.
        default:
            return {};
    }
}

}  // namespace

// RuleOf stores the address of a getter like this one rather than its text, so the build setting
// is read only when a close needs it.
std::string PanelManager::SignInscenario() {
    HOTFIX_STATIC(PanelManager, SignInscenario);
    return engine::BuildSettings::Get("ad-sign-in");
}
std::string PanelManager::ShareWxscenario() {
    HOTFIX_STATIC(PanelManager, ShareWxscenario);
    return engine::BuildSettings::Get("ad-share-wx");
}
std::string PanelManager::SBActivityscenario() {
    HOTFIX_STATIC(PanelManager, SBActivityscenario);
    return engine::BuildSettings::Get("ad-sb-activity");
}
std::string PanelManager::Skillscenario() {
    HOTFIX_STATIC(PanelManager, Skillscenario);
    return engine::BuildSettings::Get("ad-skill");
}
std::string PanelManager::WithDrawalscenario() {
    HOTFIX_STATIC(PanelManager, WithDrawalscenario);
    return engine::BuildSettings::Get("ad-withdrawal");
}
std::string PanelManager::SubscribeViewscenesrio() {
    HOTFIX_STATIC(PanelManager, SubscribeViewscenesrio);
    return engine::BuildSettings::Get("ad-subscribe-view");
}
std::string PanelManager::WithDrawalViewscenario() {
    HOTFIX_STATIC(PanelManager, WithDrawalViewscenario);
    return engine::BuildSettings::Get("ad-withdrawal-view");
}

void PanelManager::OnStart() {
    HOTFIX(OnStart);
    _myAudioSource = gameObject().GetComponent<engine::AudioSource>();
}

void PanelManager::Show(PanelType type, bool isShow) {
    HOTFIX(Show, type, isShow);
    ObjectRef panel;
    switch (type) {
        case PanelType::TaskPanel:
            panel = _taskPalObj;
            break;
        case PanelType::WorldHeroPanel:
            panel = _worldHeroPalObj;
            break;
        case PanelType::JinDuHBPanel:
            panel = _jinDuHBPalObj;
            break;
        case PanelType::KnifeShopPanel:
            panel = _knifeShopObj;
            break;
        case PanelType::AtListPanel:
            panel = _atListPalObj;
            break;
        case PanelType::OfflineRewardPanel:
            panel = _offlineRewardPalObj;
            break;
        case PanelType::Subscribe:
            panel = _subscribe;
            break;
        case PanelType::SignInPanel:
            panel = _signInPalObj;
            break;
        case PanelType::GuidePanel:
            panel = _guidePalObj;
            break;
        case PanelType::ActStartView:
            panel = _actStartViewObj;
            break;
        case PanelType::SharePanel:
            panel = _sharePanelObj;
            break;
        case PanelType::MyWallet:
            panel = _myWalletObj;
            break;
        default:
            // Returning here also skips the sound, the knife search and the change of _panelShow.
            return;  // TreeKinfe, RedBoom and unknown values
    }
    // A panel opened goes to the front of its canvas, over the reward effects that an earlier
    // flight brought forward (their coins would otherwise fly over it).
    if (isShow && panel) panel->transform().SetAsLastSibling();
    // A panel that is not placed is only logged in there; the events, the label and the pacing
    // below still follow.
    PanelShow(panel, isShow);

    if (type == PanelType::JinDuHBPanel && isShow) GetJavaManager::GetInstance().MobEvent("redEnvelope_show ");
    if (type == PanelType::SignInPanel) {
        Modules::LogError("显示签到界面");
        if (isShow) GetJavaManager::GetInstance().MobEvent("pop_signView");
    }
    TypeRule rule = RuleOf(type);
    // Subscribe, for example, writes its label on closing only, while SharePanel writes it on
    // opening as well. Without a data manager no label is written.
    if (rule.label && (!isShow || rule.labelOnShow) && DataManager::Instance)
        DataManager::Instance->_intersAd_type = rule.label;
    if (rule.pacingRule != 0 && !isShow) DealInsertAd(rule.pacingRule, rule.counter, rule.scenario());
}

void PanelManager::PanelShow(ObjectRef obj, bool isShow) {
    HOTFIX(PanelShow, obj, isShow);
    // Holds the direction of the latest call, not a count of open panels.
    _panelShow = isShow;
    if (obj) {
        obj->SetActive(isShow);
    } else {
        Modules::LogError("PanelShow: the panel is not placed yet");
    }
    if (auto* target = Placed(KnifeManager::Instance)) target->SearchKnife(isShow);
    PlayAudio(isShow);
}

void PanelManager::PlayAudio(bool isShow) {
    HOTFIX(PlayAudio, isShow);
    // Entry 0 is the opening sound and entry 1 the closing one. A shorter list, an empty entry or
    // a missing source means silence.
    size_t index = isShow ? 0 : 1;
    if (!_myAudioSource || index >= _listAudios.size() || !_listAudios[index]) return;
    _myAudioSource->PlayOneShot(_listAudios[index].Get());
}

std::shared_ptr<InsertData> PanelManager::GetInsertData(int id) {
    HOTFIX(GetInsertData, id);
    if (!DataManager::Instance) return nullptr;  // no rules received yet
    // The caller gets a copy, so later changes to the list do not affect it. If an id occurs
    // twice, the first entry wins.
    for (const InsertData& rule : DataManager::Instance->InsertDataList)
        if (rule.id == id) return std::make_shared<InsertData>(rule);
    return nullptr;
}

void PanelManager::DealInsertAd(int id, const std::string& CloseCountCon, const std::string& scenario) {
    HOTFIX(DealInsertAd, id, CloseCountCon, scenario);
    Modules::LogErrorFormat("id == {0},CloseCountCon == {1},scenario == {2}", id, CloseCountCon, scenario);
    std::shared_ptr<InsertData> rule = GetInsertData(id);
    Modules::LogErrorFormat("_insertData == {0}", !rule);
    // Without a rule the close is not counted, so the first close that finds one is still treated
    // as the first.
    if (!rule) return;
    // A missing count or one below 1 marks the first close. It skips both the roll and the delay:
    // the interstitial is shown at once, or left out if the rule has one_ignore set. Either way
    // the count becomes 1, so the next close takes the path below.
    if (!engine::Settings::HasKey(CloseCountCon) || engine::Settings::GetInt(CloseCountCon) < 1) {
        Modules::LogError(std::to_string(id) + "第一次进来");
        if (!rule->one_ignore) GetJavaManager::GetInstance().IntersAdShow(scenario);
        engine::Settings::SetInt(CloseCountCon, 1);
        return;
    }
    // Counted before the roll, so closes that show nothing are included.
    engine::Settings::SetInt(CloseCountCon, engine::Settings::GetInt(CloseCountCon) + 1);
    int randomNum = engine::Random::Range(1, 101);
    Modules::LogErrorFormat("randomNum == {0}", randomNum);
    // The weight works as a percentage: with 30, a roll of 30 passes and 31 does not. A weight of
    // 0 stops every roll, since rolls start at 1.
    if (randomNum > rule->weight) return;
    // Reached only after a passed roll, so a close that fails it leaves an interstitial already
    // waiting in place.
    InsertTween.Kill();
    // The tween serves as a timer that can be killed, which is why its setter does nothing. The
    // rule's delay is in milliseconds: 1500 waits 1.5 s.
    InsertTween = engine::Tweens::Value(this, 0, 1, static_cast<float>(rule->delay) / 1000.0f, [](float) {});
    // The scenario is captured by value because the caller's string may be gone when the delay
    // ends.
    InsertTween.OnComplete([scenario] { GetJavaManager::GetInstance().IntersAdShow(scenario); });
}

void PanelManager::LoadPanel() {
    HOTFIX(LoadPanel);
}

DEFINE_DESCRIPTION(PanelManager)
