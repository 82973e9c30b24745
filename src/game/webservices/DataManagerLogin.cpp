// DataManager: the user-information step of the login, the change of day, the play-screen
// objects and the manager's own user-init kinds.
#include <fmt/format.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "game/core/GameApplication.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/MixerScript.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/LoginRecords.h"
#include "game/webservices/Message.h"

using namespace data_steps;

namespace {
constexpr int kActivityLevel = 10;
constexpr int kTrialUsesMin = 1;
constexpr int kTrialUsesMax = 9;
// Children of the home-screen button group, by index (the play-screen template keeps this order).
constexpr int kSbButtonIndex = 2;
constexpr int kShareButtonIndex = 6;

Fruit::GameManager* Screen(const engine::Ref<engine::Component>& gm) {
    return gm.As<Fruit::GameManager>().Get();
}

// The knife manager's object. While the play screen is still hidden its manager has not woken, and
// the placed panel is handed back by the loader.
engine::SceneObject* KnifeManagerObject() {
    if (KnifeManager::Instance) return &KnifeManager::Instance->gameObject();
    engine::SceneObject* knives = nullptr;
    GameApplication::Instance->GetPanel(PosTrans::None, "KnifeManager",
                                        [&knives](engine::Ref<engine::SceneObject> panel) { knives = panel.Get(); });
    if (!knives) throw engine::NullRef("the knife manager is not placed");
    return knives;
}

void ShowPlaced(engine::Ref<engine::SceneObject> panel) {
    if (!panel) return;
    panel->transform().SetLocalScale({1, 1, 1});
    panel->SetActive(true);
}
}  // namespace

void DataManager::GetObj() {
    HOTFIX(GetObj);
    PanelManager* panels = PanelManager::Instance.Get();
    if (engine::SceneObject* obj = panels ? panels->_gameManagerObj.Get() : nullptr)
        if (auto* c = obj->GetComponent<Fruit::GameManager>()) gm = c;
    Fruit::GameManager* screen = Screen(gm);
    ObjectRef group = screen ? screen->_btnGroupObj : nullptr;
    if (!group) return;
    if (engine::SceneObject* c = Child(group, kShareButtonIndex)) _btnOpenSharePanelObj = c;
    if (engine::SceneObject* c = Child(group, kSbButtonIndex)) _btnSBObj = c;
    txBgObj = screen->_txBgObj;
    if (engine::SceneObject* tip = Child(Child(group, kSbButtonIndex), 2)) _timeTip = tip->GetComponent<engine::Text>();
    if (engine::Transform* hint = screen->transform().Find("Canvas/TapToPlaySB")) _startAniObj = &hint->gameObject();
    if (engine::Transform* share = group->transform().Find("ButOpenSharePanel"))
        share->gameObject().SetActive(isShowButShare);
}

void DataManager::DealOnEnable() {
    HOTFIX(DealOnEnable);
}

void DataManager::DealServerData(const std::string& dataStr) {
    HOTFIX(DealServerData, dataStr);
}

void DataManager::GetUserInfo(const std::string& str) {
    HOTFIX(GetUserInfo, str);
    if (Fruit::GameManager* screen = Gm()) gm = screen;
    Modules::LogErrorFormat("DataManagerGetUserInfo == {0}", str);
    Message m(str);
    if (m.status != 200) {
        if (!resetGetUserInfo) {
            resetGetUserInfo = true;
            PostUserInit();
        }
        ShowObj();
        return;
    }
    if (m.DataHas("is_New_day") && Util::GetInt(m.Data("is_New_day")) == 1) DealAcrossTheDay();
    engine::Ref<Fruit::GameManager> screen = gm.As<Fruit::GameManager>();
    if (m.DataHas("user_score")) {
        screen->ScoreCount = Util::GetInt(m.Data("user_score"));
        screen->ScoreSet();
    }
    if (m.DataHas("user_level")) {
        int serverLevel = Util::GetInt(m.Data("user_level"));
        if (serverLevel > 0) engine::Settings::SetInt("Guide", 1);
        engine::Settings::SetInt("LevCount", serverLevel + 1);
        Modules::LogErrorFormat("ServerLevel == {0}", serverLevel + 1);
        // Both level texts: the home screen's start star names the level to play too.
        std::string level = std::to_string(serverLevel + 1);
        if (screen->LevelText) screen->LevelText->text = level;
        if (screen->LevelTextTwo) screen->LevelTextTwo->text = level;
        ObjectRef buttons = screen->_btnGroupObj;
        if (InTutorial()) {
            for (auto* child : KnifeManagerObject()->transform().Children()) {
                child->gameObject().SetName("Knife");
                if (auto* knife = child->gameObject().GetComponent<KnifeScript>()) {
                    knife->gameObject().SetActive(true);
                    knife->Playable = 1;
                    knife->cantPlay = false;
                }
            }
            SetActive(buttons, false);
        } else {
            SetActive(buttons, true);
        }
    }
    if (InTutorial()) {
        Modules::isThreeKnife = true;
        Panels().mixerScript.As<MixerScript>()->InsFruitCon();
    }
    if (m.DataHas("uid")) Modules::_userId = Util::GetInt(m.Data("uid"));
    if (m.DataHas("wx_bang")) Modules::wx_bang = Util::GetInt(m.Data("wx_bang"));
    int level = Level();
    if (level > kActivityLevel && Modules::isHbVersion) GetActInfo();
    if (!engine::Settings::HasKey("SubscribeFinish") && Modules::isHbVersion) {
        engine::Ref<DataManager> self(this);
        GetSuscribeScript([self] {
            if (self) self->HttpPost(WebType::GetMakeDraw, nullptr, "");
        });
    }
    SetChildActive(_btnOpenSharePanelObj, 0, true);
    HttpPost(WebType::GetActiveHb, nullptr, "");
    {
        engine::Ref<DataManager> self(this);
        GetSignPanelData([self] {
            if (self) self->GetSignConf();
        });
    }
    DealWithHbXiShu();
    DealSubscribeBtnShow(level);
    DealSignInBtnShow(level);
    DealActBtnShow(level);
    DealLoopPost();
    DealTxObj();
    DealServerData(m.dataStr);
    ShowObj();
}

void DataManager::DealAcrossTheDay() {
    HOTFIX(DealAcrossTheDay);
    DealAllWeapon();
    engine::Settings::DeleteKey("ad_count");
    Modules::ad_count = 0;
    Modules::_offlineRewardCount = 0;
    engine::Settings::SetInt("OfflineReward", 0);
    engine::Settings::SetInt("SignAdCountTag", 0);
    engine::Settings::SetInt("SignInPanelIsOpen", 0);
    engine::Settings::SetInt("SubscribeAdCount", 0);
}

void DataManager::DealAllWeapon() {
    HOTFIX(DealAllWeapon);
    if (!_knifeParentTrans) return;
    for (auto* child : _knifeParentTrans->Children()) {
        const std::string& n = child->gameObject().GetName();
        int uses = engine::Settings::GetInt("UseKnifeSel" + n, 0);
        if (uses < kTrialUsesMin || uses > kTrialUsesMax) continue;
        engine::Settings::DeleteKey("KnifeSel" + n);
        int number = 0;
        try {
            number = Util::GetInt(n);
        } catch (const std::exception&) {
            continue;
        }
        if (engine::Settings::GetInt("KnifeSel", 0) != number) continue;
        engine::Settings::SetInt("KnifeSel", 0);
        for (auto* k : KnifeManagerObject()->transform().Children())
            if (auto* knife = k->gameObject().GetComponent<KnifeScript>()) knife->KnifeSpriteChange();
    }
}

void DataManager::ShowObj() {
    HOTFIX(ShowObj);
    GameApplication& app = *GameApplication::Instance;
    if (app.bg) app.bg->gameObject().SetActive(false);
    PanelManager& panels = Panels();
    SetActive(panels._loadingObj, false);
    SetActive(panels._backgroundObj, true);
    app.GetPanel(PosTrans::MainCamera, "GameManager", ShowPlaced);
    app.GetPanel(PosTrans::None, "Mixer", ShowPlaced);
    app.GetPanel(PosTrans::None, "KnifeManager", ShowPlaced);
    engine::Ref<GameApplication> self(&app);
    app.GetPanel(PosTrans::GameManagerTrans, "Vignette", [self](ObjectRef vignette) {
        if (!vignette) return;
        vignette->transform().SetLocalPosition({0, 0, 10});
        vignette->transform().SetLocalEulerAngles({0, 0, 90});
        vignette->transform().SetLocalScale({1, 1, 1});
        Panels()._vignetteObj = vignette;
        if (engine::SceneObject* first = Child(vignette, 0))
            if (auto* canvas = first->GetComponent<engine::Canvas>()) canvas->worldCamera = self->mCamera;
    });
}

void DataManager::PostUserInit() {
    HOTFIX(PostUserInit);
    auto form = WebForm::Make();
    form->AddField("uc_token", Modules::_uc_token);
    HttpPost(WebType::UserInit, form, Modules::_uc_token);
}

void DataManager::Init(const std::string& str) {
    HOTFIX(Init, str);
    // The reply carries the login token: nothing of it goes to the log.
    ::UserInit reply = Util::FromJson<::UserInit>(str);
    engine::Settings::SetString("UserInit", str);
    if (!reply.data) return;
    // A reply without a usable login token must not replace the stored one, which the next start
    // logs in with; the chain goes on all the same.
    const std::string& token = reply.data->user_token;
    if (UsableLoginToken(token)) {
        engine::Settings::SetString("token", token);
    } else {
        Modules::LogError("userInit: the reply carries no usable login token");
    }
    Modules::_userId = reply.data->uid;
    HttpPost(WebType::LoadConfigure, nullptr, "");
}

void DataManager::LoadConfigureCallBack(const std::string& str) {
    HOTFIX(LoadConfigureCallBack, str);
    Modules::LogErrorFormat("LoadConfigureCallBack == {0}", str);
    LoadConfigureJson reply = Util::FromJson<LoadConfigureJson>(str);
    if (reply.status != 200) return;
    HttpPost(WebType::UserInfo, nullptr, "");
    if (!reply.data || !reply.data->sys_config) throw std::runtime_error("the configuration reply has no sys_config");
    Modules::_offline_reward_day_num = reply.data->sys_config->default_offline_reward_day_num;
}
