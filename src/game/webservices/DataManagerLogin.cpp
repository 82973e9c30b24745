// DataManager: the user-information step of the login, the change of day, the play-screen
// objects and the manager's own user-init kinds.
#include <fmt/format.h>

#include "game/core/UtilRecords.h"
#include "game/gameplay/GameManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/GameLinks.h"
#include "game/webservices/LoginRecords.h"
#include "game/webservices/Message.h"

using namespace data_steps;
using engine::reflect::Value;

namespace {
constexpr int kActivityLevel = 10;
constexpr int kTrialUsesMin = 1;
constexpr int kTrialUsesMax = 9;
// Children of the home-screen button group, by index (the play-screen template keeps this order).
constexpr int kSbButtonIndex = 2;
constexpr int kShareButtonIndex = 6;

engine::SceneObject* GameObjectField(const engine::Ref<engine::Component>& gm, const char* field) {
    return gm ? GameLinks::ObjectOf(GameLinks::GetOn(gm.Get(), field)) : nullptr;
}
}  // namespace

void DataManager::GetObj() {
    HOTFIX(GetObj);
    if (engine::Component* found = GameLinks::ComponentOf(GameLinks::Get("PanelManager", "_gameManagerObj"))) {
        gm = found;
    } else if (engine::SceneObject* obj = GameLinks::ObjectOf(GameLinks::Get("PanelManager", "_gameManagerObj"))) {
        if (engine::Component* c = GameLinks::FindOn(obj, "GameManager")) gm = c;
    }
    engine::Ref<engine::SceneObject> group = GameObjectField(gm, "_btnGroupObj");
    if (!group) return;
    if (engine::SceneObject* c = Child(group, kShareButtonIndex)) _btnOpenSharePanelObj = c;
    if (engine::SceneObject* c = Child(group, kSbButtonIndex)) _btnSBObj = c;
    txBgObj = GameObjectField(gm, "_txBgObj");
    if (engine::SceneObject* tip = Child(Child(group, kSbButtonIndex), 2)) _timeTip = GameLinks::FindOn(tip, "Text");
    if (engine::Transform* hint = gm->gameObject().transform().Find("Canvas/TapToPlaySB"))
        _startAniObj = &hint->gameObject();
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
    if (engine::Component* c = GameLinks::ComponentOf(GameLinks::Get("PanelManager", "gm"))) gm = c;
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
    if (m.DataHas("user_score") && gm) {
        GameLinks::SetOn(gm.Get(), "ScoreCount", Value(Util::GetInt(m.Data("user_score"))));
        GameLinks::CallOn(gm.Get(), "ScoreSet");
    }
    if (m.DataHas("user_level")) {
        int serverLevel = Util::GetInt(m.Data("user_level"));
        if (serverLevel > 0) engine::Settings::SetInt("Guide", 1);
        engine::Settings::SetInt("LevCount", serverLevel + 1);
        Modules::LogErrorFormat("ServerLevel == {0}", serverLevel + 1);
        // Both level texts: the home screen's start star names the level to play too.
        if (auto* screen = dynamic_cast<Fruit::GameManager*>(gm.Get())) {
            std::string level = std::to_string(serverLevel + 1);
            if (screen->LevelText) screen->LevelText->text = level;
            if (screen->LevelTextTwo) screen->LevelTextTwo->text = level;
        }
        engine::Ref<engine::SceneObject> buttons = GameObjectField(gm, "_btnGroupObj");
        if (InTutorial()) {
            if (engine::SceneObject* knives = engine::Scene::Current().FindByPath("KnifeManager")) {
                for (auto* child : knives->transform().Children()) {
                    child->gameObject().SetName("Knife");
                    if (engine::Component* knife = GameLinks::FindOn(&child->gameObject(), "KnifeScript")) {
                        knife->gameObject().SetActive(true);
                        GameLinks::SetOn(knife, "Playable", Value(1));
                        GameLinks::SetOn(knife, "cantPlay", Value(false));
                    }
                }
            }
            SetActive(buttons, false);
        } else {
            SetActive(buttons, true);
        }
    }
    if (InTutorial()) {
        Modules::isThreeKnife = true;
        GameLinks::Call("MixerScript", "InsFruitCon");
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
        if (engine::SceneObject* knives = engine::Scene::Current().FindByPath("KnifeManager"))
            for (auto* k : knives->transform().Children())
                if (engine::Component* knife = GameLinks::FindOn(&k->gameObject(), "KnifeScript"))
                    GameLinks::CallOn(knife, "KnifeSpriteChange");
    }
}

void DataManager::ShowObj() {
    HOTFIX(ShowObj);
    if (engine::SceneObject* bg = GameLinks::ObjectOf(GameLinks::Get("GameApplication", "bg"))) bg->SetActive(false);
    if (engine::SceneObject* loading = GameLinks::ObjectOf(GameLinks::Get("PanelManager", "_loadingObj")))
        loading->SetActive(false);
    if (engine::SceneObject* back = GameLinks::ObjectOf(GameLinks::Get("PanelManager", "_backgroundObj")))
        back->SetActive(true);
    auto show = [](engine::SceneObject* panel) {
        if (!panel) return;
        panel->transform().SetLocalScale({1, 1, 1});
        panel->SetActive(true);
    };
    GameLinks::GetPanel(LinkedPosTrans::MainCamera, "GameManager", show);
    GameLinks::GetPanel(LinkedPosTrans::None, "Mixer", show);
    GameLinks::GetPanel(LinkedPosTrans::None, "KnifeManager", show);
    GameLinks::GetPanel(LinkedPosTrans::GameManagerTrans, "Vignette", [](engine::SceneObject* vignette) {
        if (!vignette) return;
        vignette->transform().SetLocalPosition({0, 0, 10});
        vignette->transform().SetLocalEulerAngles({0, 0, 90});
        vignette->transform().SetLocalScale({1, 1, 1});
        GameLinks::Set("PanelManager", "_vignetteObj", Value(engine::Ref<engine::Object>(vignette)));
        if (engine::SceneObject* first = Child(vignette, 0))
            if (engine::Component* canvas = GameLinks::FindOn(first, "Canvas"))
                GameLinks::SetOn(canvas, "worldCamera", GameLinks::Get("GameApplication", "mCamera"));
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
    // logs in with.
    const std::string& token = reply.data->user_token;
    if (!UsableLoginToken(token)) {
        Modules::LogError("userInit: the reply carries no usable login token");
        return;
    }
    engine::Settings::SetString("token", token);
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
