#include "game/webservices/ForData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "game/core/UtilRecords.h"
#include "game/webservices/ConfigRecords.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GameLinks.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/Message.h"

using engine::reflect::Value;

namespace {
constexpr int kGuideDone = 10;
// The waits of the chain (timers of the tweening package in the design; routines for now).
constexpr double kHttpToolWaitSeconds = 1.0;
constexpr double kDataManagerWaitSeconds = 0.5;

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
    if (Instance.Get() != this) return;
    engine::Settings::SetInt("Guide", kGuideDone);
}

void ForData::DataInit() {
    HOTFIX(DataInit);
    if (!Modules::_uc_token.empty()) Modules::LogError("Fordata ++ DataInit");
    InitPost(Modules::_uc_token);
}

void ForData::InitPost(const std::string& token) {
    HOTFIX(InitPost, token);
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
    if (kind == ForDataWebType::UserInfo) {
        engine::Ref<ForData> self(this);
        HttpTool::Callback handler = [self](const std::string& reply) {
            if (self) self->GetUserInfo(reply);
        };
        HttpPost(EnumExtension::GetDescription(kind), std::move(form), postStr, std::move(handler));
        return;
    }
    if (kind == ForDataWebType::UserInit) Modules::LogError("ForDataWebType.UserInit");
    engine::StartRoutine(this, WaitForHttpTool(kind, std::move(form), postStr));
}

engine::Routine ForData::WaitForHttpTool(ForDataWebType kind, std::shared_ptr<WebForm> form, std::string postStr) {
    HOTFIX_ROUTINE(WaitForHttpTool, kind, form, postStr)
    const char* name = kind == ForDataWebType::UserInit ? "UserInit" : "LoadConfigure";
    while (true) {
        auto wait = engine::WaitSeconds(kHttpToolWaitSeconds);
        co_await wait;
        timeCountUserInit = 0;
        if (HttpTool::Instance) break;
        Modules::LogError(fmt::format("{} HttpTool.Instance依旧 为空", name));
    }
    Modules::LogError("httpTool.Instance 不为空");
    engine::Ref<ForData> self(this);
    HttpTool::Callback handler;
    if (kind == ForDataWebType::UserInit) {
        handler = [self](const std::string& reply) {
            if (self) self->InitCallBack(reply);
        };
    } else {
        handler = [self](const std::string& reply) {
            if (self) self->LoadConfigureCallBack(reply);
        };
    }
    HttpTool::Instance->Post(EnumExtension::GetDescription(kind), postStr, form, handler);
}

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
    if (m.DataHas("user_token")) engine::Settings::SetString("token", Util::GetString(m.Data("user_token")));
    if (m.DataHas("uid")) Modules::_userId = Util::GetInt(m.Data("uid"));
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
    int dayNum = Util::GetInt(Util::Member(config, "default_offline_reward_day_num"));
    bool hbVersion = Util::GetBool(Util::Member(config, "show_hongbao_status"));
    int totalAmount = Util::GetInt(Util::Member(config, "total_amount"));
    Modules::_offline_reward_day_num = dayNum;
    Modules::isHbVersion = hbVersion;
    Modules::total_amount = totalAmount;
    GetJavaManager::GetInstance().ControlAdShow(Modules::isHbVersion);
    engine::StartRoutine(this, WaitForDataManagerConfigure(config.dump()));
}

engine::Routine ForData::WaitForDataManagerConfigure(std::string sysConfig) {
    HOTFIX_ROUTINE(WaitForDataManagerConfigure, sysConfig)
    while (true) {
        auto wait = engine::WaitSeconds(kDataManagerWaitSeconds);
        co_await wait;
        timeCountLoadConfigure = 0;
        if (DataManager::Instance) break;
        Modules::LogError("DataManager.Instance依旧 为空");
    }
    try {
        Util::Json config = Util::GetJsonObject(sysConfig);
        if (Util::Has(config, "default_screen")) {
            std::vector<InsertData> rules;
            json_record::ReadValue(Util::Member(config, "default_screen"), rules, "default_screen");
            DataManager::Instance->InsertDataList = std::move(rules);
            Modules::LogErrorFormat("DataManger.instance == {0}", false);
        }
        std::vector<XishuData> tiers;
        json_record::ReadValue(Util::Member(config, "default_hongbao_xishu"), tiers, "default_hongbao_xishu");
        GameLinks::Set("PopManager", "BeiList", engine::reflect::ToValue(tiers));
        Modules::LogErrorFormat("BeiList == {0}", Util::Member(config, "default_hongbao_xishu").dump());
    } catch (const std::exception& e) {
        Modules::LogError(fmt::format("LoadConfigureCallBack could not read the configuration lists: {}", e.what()));
    }
}

void ForData::GetUserInfo(const std::string& str) {
    HOTFIX(GetUserInfo, str);
    ShowObj();
    Modules::LogErrorFormat("ForDataGetUserInfo == {0}", str);
    Message m(str);
    if (m.status != 200) {
        if (!resetGetUserInfo) {
            resetGetUserInfo = true;
            PostUserInit();
        }
        return;
    }
    if (m.DataHas("user_ad_max")) Modules::user_ad_max = Util::GetBool(m.Data("user_ad_max"));
    engine::StartRoutine(this, WaitForDataManagerUserInfo(str));
}

engine::Routine ForData::WaitForDataManagerUserInfo(std::string str) {
    HOTFIX_ROUTINE(WaitForDataManagerUserInfo, str)
    while (true) {
        auto wait = engine::WaitSeconds(kDataManagerWaitSeconds);
        co_await wait;
        timeCountGetUserInfo = 0;
        if (DataManager::Instance) break;
        Modules::LogError("DataManager.Instance依旧 为空");
    }
    DataManager::Instance->GetUserInfo(str);
}

void ForData::ShowObj() {
    HOTFIX(ShowObj);
    auto show = [](engine::SceneObject* panel) {
        if (!panel) return;
        panel->transform().SetLocalScale({1, 1, 1});
        panel->SetActive(true);
    };
    GameLinks::GetPanel(LinkedPosTrans::None, "DataManager", show);
    GameLinks::GetPanel(LinkedPosTrans::None, "ButControlMgr", show);
}

void ForData::HttpPost(const std::string& webPath, std::shared_ptr<WebForm> form, const std::string& postStr,
                       HttpTool::Callback act) {
    HOTFIX(HttpPost, webPath, form, postStr, act);
    if (!HttpTool::Instance) {
        Modules::LogError("HttpTool.Instance 为空: " + webPath);
        return;
    }
    HttpTool::Instance->Post(webPath, postStr, std::move(form), std::move(act));
}

DEFINE_DESCRIPTION(ForData)
