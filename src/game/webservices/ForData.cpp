/*
 * Runs the start-up requests as a chain in which each reply starts the next step. Without a stored
 * login token it begins with UserInit, otherwise directly with LoadConfigure, whose reply requests
 * the user information and applies the configuration. HttpTool and DataManager may not exist yet
 * when a step needs them, so PollUntil repeats a check until they do. The callbacks hold a
 * reference to ForData and test it, because they can run after the object is gone.
 */
#include "game/webservices/ForData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "engine/time/Tweens.h"
#include "game/core/GameApplication.h"
#include "game/core/UtilRecords.h"
#include "game/rewards/PopManager.h"
#include "game/webservices/ConfigRecords.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/Message.h"

namespace {
constexpr int kGuideDone = 10;
// The steps of the chain's waits.
constexpr float kHttpToolWaitSeconds = 1.0f;
constexpr float kDataManagerWaitSeconds = 0.5f;

// A repeating timer of `step` seconds: at the end of every step it asks `waiting` and, once that
// answers false, stops and runs `then`. Each timer stops itself, also when its field has since been
// given a newer one, and before `then`, so a `then` that fails does not run again.
engine::Tween PollUntil(engine::Object* owner, float& value, float step, std::function<bool()> waiting,
                        std::function<void()> then) {
    // The step handler needs the timer that owns it, which does not exist yet, so an empty slot is
    // shared now and filled after the creation. The slot is weak because a strong one would let
    // the timer keep itself alive.
    auto own = std::make_shared<std::weak_ptr<engine::detail::TweenCore>>();
    engine::Tween timer = engine::Tweens::To(owner, value, 1, step).SetLoops(-1).OnStepComplete([own, waiting, then] {
        // The first check comes at the end of the first step, so even an object that is ready is
        // used only after a full step.
        if (waiting()) return;
        engine::Tween(own->lock()).Kill();
        then();
    });
    *own = timer.Core();
    return timer;
}

bool WaitingForDataManager() {
    if (DataManager::Instance) return false;
    Modules::LogError("DataManager.Instance依旧 为空");
    return true;
}

bool HasLoginToken() {
    return !engine::Settings::GetString("token", "").empty();
}
}  // namespace

ForData::ForData() {
    HOTFIX_CTOR();
}

void ForData::OnCreate() {
    HOTFIX(OnCreate);
    SingletonOne<ForData>::OnCreate();
    // The base class settles which object is the instance; a duplicate must not go on to write the
    // setting.
    if (Instance.Get() != this) return;
    // Besides the value, the mere presence of this key matters: InTutorial is false as soon as
    // Guide exists.
    engine::Settings::SetInt("Guide", kGuideDone);
}

void ForData::DataInit() {
    HOTFIX(DataInit);
    if (!Modules::_uc_token.empty()) Modules::LogError("Fordata ++ DataInit");
    InitPost(Modules::_uc_token);
}

void ForData::InitPost(const std::string& token) {
    HOTFIX(InitPost, token);
    // Kept so that PostUserInit can repeat the login later without being given the token again.
    uc_token = token;
    if (!HasLoginToken()) {
        auto form = WebForm::Make();
        form->AddField("uc_token", token);
        ForDataHttpPost(ForDataWebType::UserInit, form, token);
    } else {
        ForDataHttpPost(ForDataWebType::LoadConfigure, nullptr, "");
    }
}

void ForData::ForDataHttpPost(ForDataWebType kind, std::shared_ptr<WebForm> form, const std::string& postStr) {
    HOTFIX(ForDataHttpPost, kind, form, postStr);
    // The user information is posted at once through HttpPost, without the wait that the other
    // kinds go through.
    if (kind == ForDataWebType::UserInfo) {
        engine::Ref<ForData> self(this);
        HttpTool::Callback handler = [self](const std::string& reply) {
            if (self) self->GetUserInfo(reply);
        };
        HttpPost(EnumExtension::GetDescription(kind), std::move(form), postStr, std::move(handler));
        return;
    }
    if (kind == ForDataWebType::UserInit) Modules::LogError("ForDataWebType.UserInit");
    WaitForHttpTool(kind, std::move(form), postStr);
}

void ForData::WaitForHttpTool(ForDataWebType kind, std::shared_ptr<WebForm> form, const std::string& postStr) {
    HOTFIX(WaitForHttpTool, kind, form, postStr);
    // Every kind other than UserInit is handled as LoadConfigure here, in the log text, the reply
    // handler and the timer field, so a new kind would need its own case.
    bool userInit = kind == ForDataWebType::UserInit;
    engine::Ref<ForData> self(this);
    auto waiting = [userInit] {
        if (HttpTool::Instance) return false;
        Modules::LogError(fmt::format("{} HttpTool.Instance依旧 为空", userInit ? "UserInit" : "LoadConfigure"));
        return true;
    };
    auto post = [self, kind, form, postStr, userInit] {
        if (!self) return;
        Modules::LogError("httpTool.Instance 不为空");
        HttpTool::Callback handler;
        if (userInit) {
            handler = [self](const std::string& reply) {
                if (self) self->InitCallBack(reply);
            };
        } else {
            handler = [self](const std::string& reply) {
                if (self) self->LoadConfigureCallBack(reply);
            };
        }
        // The instance can be used unchecked because PollUntil calls this directly after the
        // waiting test has found it.
        HttpTool::Instance->Post(EnumExtension::GetDescription(kind), postStr, form, handler);
    };
    (userInit ? tUserInit : tPostLoadConfigure) =
        PollUntil(this, timeCountUserInit, kHttpToolWaitSeconds, waiting, post);
}

// Logs in without looking at the stored token, unlike InitPost, so it also works when a token is
// present but the user information was refused.
void ForData::PostUserInit() {
    HOTFIX(PostUserInit);
    auto form = WebForm::Make();
    form->AddField("uc_token", uc_token);
    ForDataHttpPost(ForDataWebType::UserInit, form, uc_token);
}

void ForData::InitCallBack(const std::string& str) {
    HOTFIX(InitCallBack, str);
    // The reply carries the login token: nothing of it goes to the log.
    Message m(str);
    if (m.status != 200) return;
    engine::Settings::SetString("UserInit", str);
    if (m.DataHas("user_token")) {
        // A token that cannot be used must not replace the stored one, which later requests carry.
        std::string token = Util::GetString(m.Data("user_token"));
        if (data_steps::UsableLoginToken(token))
            engine::Settings::SetString("token", token);
        else
            Modules::LogError("userInit: the reply carries no usable login token");
    }
    if (m.DataHas("uid")) Modules::_userId = Util::GetInt(m.Data("uid"));
    // The chain goes on even if the reply had no usable token; the next request then depends on
    // whatever token was stored before.
    ForDataHttpPost(ForDataWebType::LoadConfigure, nullptr, "");
}

void ForData::LoadConfigureCallBack(const std::string& str) {
    HOTFIX(LoadConfigureCallBack, str);
    Modules::LogErrorFormat("LoadConfigureCallBack == {0}", str);
    Message m(str);
    if (m.status != 200) return;
    // The user information leaves before the configuration is applied.
    ForDataHttpPost(ForDataWebType::UserInfo, nullptr, "");
    if (!m.DataHas("sys_config")) return;
    const Util::Json& config = m.Data("sys_config");
    if (!config.is_object()) throw std::invalid_argument("sys_config is not an object");
    // All three values are read before one is assigned, so a read that throws leaves the settings
    // in Modules unchanged as a group.
    int dayNum = Util::GetInt(Util::Member(config, "default_offline_reward_day_num"));
    bool hbVersion = Util::GetBool(Util::Member(config, "show_hongbao_status"));
    int totalAmount = Util::GetInt(Util::Member(config, "total_amount"));
    Modules::_offline_reward_day_num = dayNum;
    Modules::isHbVersion = hbVersion;
    Modules::total_amount = totalAmount;
    GetJavaManager::GetInstance().ControlAdShow(Modules::isHbVersion);
    // The configuration travels on as text, a copy of its own, because the wait ends after this
    // reply has been released.
    WaitForDataManagerConfigure(config.dump());
}

void ForData::WaitForDataManagerConfigure(const std::string& sysConfig) {
    HOTFIX(WaitForDataManagerConfigure, sysConfig);
    engine::Ref<ForData> self(this);
    tLoadConfigure =
        PollUntil(this, timeCountLoadConfigure, kDataManagerWaitSeconds, WaitingForDataManager, [self, sysConfig] {
            if (self) self->ApplyConfigureLists(sysConfig);
        });
}

void ForData::ApplyConfigureLists(const std::string& sysConfig) {
    HOTFIX(ApplyConfigureLists, sysConfig);
    // The bar's play screen is still hidden here; it is reached all the same, and none is a fault.
    PopManager& bar = data_steps::Bar();
    try {
        Util::Json config = Util::GetJsonObject(sysConfig);
        // Without default_screen the current rule list stays. The tiers below have no such check
        // and are always read.
        if (Util::Has(config, "default_screen")) {
            std::vector<InsertData> rules;
            json_record::ReadValue(Util::Member(config, "default_screen"), rules, "default_screen");
            // The list is read into a local first and moved over only when complete, so a faulty
            // entry does not leave a half-filled list. The tiers follow the same rule, but an
            // error in them does not take back rules already set.
            DataManager::Instance->InsertDataList = std::move(rules);
            Modules::LogErrorFormat("DataManger.instance == {0}", false);
        }
        std::vector<XishuData> tiers;
        json_record::ReadValue(Util::Member(config, "default_hongbao_xishu"), tiers, "default_hongbao_xishu");
        bar.BeiList = std::move(tiers);
        Modules::LogErrorFormat("BeiList == {0}", Util::Member(config, "default_hongbao_xishu").dump());
    } catch (const std::exception& e) {
        Modules::LogError(fmt::format("LoadConfigureCallBack could not read the configuration lists: {}", e.what()));
    }
}

void ForData::GetUserInfo(const std::string& str) {
    HOTFIX(GetUserInfo, str);
    // Comes before the status check, so the DataManager panel is requested even for a failed
    // reply; the wait at the end of this method needs its instance.
    ShowObj();
    Modules::LogErrorFormat("ForDataGetUserInfo == {0}", str);
    Message m(str);
    if (m.status != 200) {
        // One failure starts the login again, which leads through LoadConfigure back to this
        // handler. The flag stays set, so a second failure ends the chain and does not loop.
        if (!resetGetUserInfo) {
            resetGetUserInfo = true;
            PostUserInit();
        }
        return;
    }
    if (m.DataHas("user_ad_max")) Modules::user_ad_max = Util::GetBool(m.Data("user_ad_max"));
    WaitForDataManagerUserInfo(str);
}

void ForData::WaitForDataManagerUserInfo(const std::string& str) {
    HOTFIX(WaitForDataManagerUserInfo, str);
    // The reply is captured by value since the wait outlasts this call, and DataManager is looked
    // up only when the wait has found it.
    tGetUserInfo = PollUntil(this, timeCountGetUserInfo, kDataManagerWaitSeconds, WaitingForDataManager,
                             [str] { DataManager::Instance->GetUserInfo(str); });
}

void ForData::ShowObj() {
    HOTFIX(ShowObj);
    auto show = [](engine::Ref<engine::SceneObject> panel) {
        if (!panel) return;
        panel->transform().SetLocalScale({1, 1, 1});
        panel->SetActive(true);
    };
    GameApplication& app = *GameApplication::Instance;
    app.GetPanel(PosTrans::None, "DataManager", show);
    app.GetPanel(PosTrans::None, "ButControlMgr", show);
}

void ForData::HttpPost(const std::string& webPath, std::shared_ptr<WebForm> form, const std::string& postStr,
                       HttpTool::Callback act) {
    HOTFIX(HttpPost, webPath, form, postStr, act);
    // Without the tool the request is dropped after the log line: there is no retry, and act is
    // not called.
    if (!HttpTool::Instance) {
        Modules::LogError("HttpTool.Instance 为空: " + webPath);
        return;
    }
    HttpTool::Instance->Post(webPath, postStr, std::move(form), std::move(act));
}

DEFINE_DESCRIPTION(ForData)
