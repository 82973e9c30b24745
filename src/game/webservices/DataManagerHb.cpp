// DataManager: red-packet tasks, the wallet, the WeChat link, withdrawals, the red-packet bar's
// server figures and the rewarded-video history.
#include <fmt/format.h>

#include "engine/storage/BuildSettings.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/WeaponManager.h"
#include "game/rewards/MyWallet.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/Subscribe.h"
#include "game/rewards/TaskMg.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HostRecords.h"
#include "game/webservices/Message.h"

using namespace data_steps;

namespace {
constexpr float kPopInSeconds = 0.3f;
constexpr float kShopPopInSeconds = 0.25f;
constexpr int kWithdrawalRule = 5;

MyWallet* WalletPanel() {
    engine::SceneObject* panel = Panels()._myWalletObj.Get();
    return panel ? panel->GetComponentInChildren<MyWallet>(true) : nullptr;
}

// The task panel's controller, none until its panel is placed.
TaskMg* Tasks(const engine::Ref<engine::Component>& taskMgr) {
    return taskMgr.As<TaskMg>().Get();
}

// The red packet that the task panel chose for withdrawal or linking.
int TaskSelectedId(const engine::Ref<engine::Component>& taskMgr) {
    TaskMg* tasks = Tasks(taskMgr);
    return tasks ? tasks->SelectedHBId() : 0;
}

}  // namespace

void DataManager::Despoit() {
    HOTFIX(Despoit);
    HttpPost(WebType::MyHb, nullptr, "");
    Modules::LogErrorFormat("点击数据时间 == {0}", NowText());
    if (InTutorial()) {
        engine::Settings::SetInt("Guide", 1);
        Panels().Show(PanelManager::PanelType::GuidePanel, false);
    }
}

void DataManager::MyHbCallBack(const std::string& str) {
    HOTFIX(MyHbCallBack, str);
    Modules::LogErrorFormat("MyHb == {0}", str);
    Modules::LogErrorFormat("得到数据时间 == {0}", NowText());
    Message m(str);
    Modules::LogFormat("userHb.msg == {0}", m.msg);
    Modules::LogFormat("userHb.status == {0}", m.status);
    if (m.status != 200) {
        Toast("获取红包数据失败");
        return;
    }
    engine::Ref<DataManager> self(this);
    std::string dataStr = m.dataStr;
    // The panel may be placed in a later frame, outside the reply's handler: a list that cannot be
    // read ends here with a line in the log, as it would inside the handler.
    LoadTaskPanelObj(Panels()._taskPalObj, [self, dataStr] {
        if (!self) return;
        try {
            self->ShowTaskPanel(dataStr);
        } catch (const std::exception& e) {
            Modules::LogError(fmt::format("MyHbCallBack could not read the reply: {}", e.what()));
        }
    });
}

void DataManager::LoadTaskPanelObj(ObjectRef taskPanelObj, std::function<void()> act) {
    HOTFIX(LoadTaskPanelObj, taskPanelObj, act);
    if (taskPanelObj) {
        if (act) act();
        return;
    }
    engine::Ref<DataManager> self(this);
    PlaceOnce(
        "TaskPanel", &PanelManager::_taskPalObj,
        [self](engine::SceneObject& panel) {
            if (self) self->_taskMgr = panel.GetComponent<TaskMg>();
        },
        std::move(act));
}

void DataManager::LoadWalletObj(ObjectRef walletObj, std::function<void()> act) {
    HOTFIX(LoadWalletObj, walletObj, act);
    if (walletObj) {
        if (act) act();
        return;
    }
    PlaceOnce("MyWallet", &PanelManager::_myWalletObj, nullptr, std::move(act));
}

void DataManager::ShowTaskPanel(const std::string& dataStr) {
    HOTFIX(ShowTaskPanel, dataStr);
    Panels().Show(PanelManager::PanelType::TaskPanel, true);
    Modules::LogErrorFormat("_taskMgr == {0}", static_cast<bool>(_taskMgr));
    if (_taskMgr) PopIn(&_taskMgr->gameObject(), kPopInSeconds, true);
    TaskMgrDealData(dataStr);
}

void DataManager::TaskMgrDealData(const std::string& dataStr) {
    HOTFIX(TaskMgrDealData, dataStr);
    if (TaskMg* tasks = Tasks(_taskMgr)) tasks->SetData(dataStr);
}

void DataManager::MyHbRefresh() {
    HOTFIX(MyHbRefresh);
    HttpPost(WebType::MyHbRefresh, nullptr, "");
}

void DataManager::MyHbRefreshCallBack(const std::string& str) {
    HOTFIX(MyHbRefreshCallBack, str);
    Message m(str);
    if (m.status != 200) {
        Toast("获取红包数据失败");
        return;
    }
    if (m.DataHas("total_ticket")) {
        int ticket = Util::GetInt(m.Data("total_ticket"));
        SetFruitTotalMoney(ticket);
        Bar().SetSlider(static_cast<float>(ticket));
    }
    if (MyWallet* c = WalletPanel()) c->SetData(m.dataStr);
    // The task list beneath the wallet shows the same balance, which a wallet withdrawal lowers.
    if (_taskMgr && _taskMgr->gameObject().activeInHierarchy()) TaskMgrDealData(m.dataStr);
}

void DataManager::ShowWalletPanel(const std::string& dataStr) {
    HOTFIX(ShowWalletPanel, dataStr);
    Panels().Show(PanelManager::PanelType::MyWallet, true);
    MyWallet* c = WalletPanel();
    if (!c) return;
    PopIn(&c->gameObject(), kPopInSeconds, true);
    c->SetData(dataStr);
}

void DataManager::WXBind(const std::string& result) {
    HOTFIX(WXBind, result);
    WXBindDatas bind;
    try {
        bind = Util::FromJson<WXBindDatas>(result);
    } catch (const std::exception& e) {
        Modules::LogError(fmt::format("the link result could not be read: {}", e.what()));
        return;
    }
    std::string token = bind.result ? bind.result->token : "";
    auto form = WebForm::Make();
    form->AddField("uc_token", token);
    HttpPost(WebType::WXBind, form, token);
}

void DataManager::WxBindCallBack(const std::string& str) {
    HOTFIX(WxBindCallBack, str);
    Modules::LogErrorFormat("WxBindCallBack == {0}", str);
    Message m(str);
    if (m.status != 200) return;
    Modules::wx_bang = 1;
    switch (Modules::withdrawalType) {
        case WithdrawalType::TaskWithdrawal:
            if (_bindFromWallet) {
                _bindFromWallet = false;
                if (MyWallet* wallet = WalletPanel()) {
                    _tradeoutFromTask = false;
                    Tradeout(wallet->selected_hb_id);
                }
            } else if (_taskMgr) {
                _tradeoutFromTask = true;
                Tradeout(TaskSelectedId(_taskMgr));
            }
            break;
        case WithdrawalType::SubscribeWithdrawal:
            if (auto* subscribe = _subscribe.As<Subscribe>().Get()) subscribe->SubscribeTradeout();
            break;
        case WithdrawalType::SignInWithdrawal:
            SignTradeout();
            break;
        case WithdrawalType::ArticleWithdrawal:
            break;
    }
}

void DataManager::Tradeout(int hbId) {
    HOTFIX(Tradeout, hbId);
    auto form = WebForm::Make();
    form->AddField("hongbao_id", std::to_string(hbId));
    HttpPost(WebType::Tradeout, form, std::to_string(hbId));
}

void DataManager::TradeoutCallBack(const std::string& str) {
    HOTFIX(TradeoutCallBack, str);
    Modules::LogFormat("TradeoutCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    Modules::LogFormat("测试jason == {0}", TextOf(root, "status"));
    std::string status = TextOf(root, "status");
    if (status == "200") {
        Modules::Log("提现成功");
        Toast("提现成功");
        _intersAd_type = "withDrawal";
        Panels().DealInsertAd(kWithdrawalRule, PanelManager::WithDrawalCloseCountCon,
                              PanelManager::WithDrawalscenario());
        const Util::Json& trade = Util::Member(Util::Member(root, "data"), "trade_info");
        int amount = Util::GetInt(Util::Member(trade, "draw_amount"));
        // A wallet tier's withdrawal leaves the task list and its total alone; the wallet shows the
        // server's new figures instead. The reply's ids need not match the client's choice.
        if (TaskMg* tasks = Tasks(_taskMgr); tasks && _tradeoutFromTask) {
            tasks->TXSuccess();
            tasks->DealMoney(amount);
        }
        if (!_tradeoutFromTask && WalletPanel()) MyHbRefresh();
        GetJavaManager::GetInstance().MobEvenetObj("getcashNum", std::to_string(amount));
        GetJavaManager::GetInstance().MobEvent("list_" + TextOf(trade, "task_id") + "_success");
        DealActiveHb();
    } else if (status == "0") {
        Modules::Log("提现失败");
        Toast("提现失败");
        GetJavaManager::GetInstance().MobEvent("getcashFail");
    }
}

void DataManager::UpdateHbTaskByPersent(const std::string& persent) {
    HOTFIX(UpdateHbTaskByPersent, persent);
    auto form = WebForm::Make();
    form->AddField("reward_persent", persent);
    HttpPost(WebType::UpdateHbTaskByPersent, form, persent);
}

void DataManager::UpdateHbTaskByPersentCallBack(const std::string& str) {
    HOTFIX(UpdateHbTaskByPersentCallBack, str);
    Modules::LogErrorFormat("UpdateHbTaskByPersentCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (TextOf(root, "status") != "200") return;
    const Util::Json& data = Util::Member(root, "data");
    if (TextOf(data, "result_status") != "1") return;
    float progress = Util::GetFloat(Util::Member(Util::Member(data, "hb_info"), "task_progress"));
    Bar().SetSlider(progress);
}

void DataManager::UpdateHbTaskAuto() {
    HOTFIX(UpdateHbTaskAuto);
    HttpPost(WebType::UpdateHbTaskAuto, nullptr, "");
}

void DataManager::UpdateHbTaskAutoCallBack(const std::string& str) {
    HOTFIX(UpdateHbTaskAutoCallBack, str);
    Modules::LogErrorFormat("UpdateHbTaskAutoCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (Util::GetInt(Util::Member(root, "status")) != 200) return;
    const Util::Json& data = Util::Member(root, "data");
    if (Util::GetInt(Util::Member(data, "result_status")) != 1) return;
    float progress = Util::GetFloat(Util::Member(Util::Member(data, "hb_info"), "task_progress"));
    Bar().AdTween(progress);
}

void DataManager::UpdateHbTicket(const std::string& reward_ticket) {
    HOTFIX(UpdateHbTicket, reward_ticket);
    auto form = WebForm::Make();
    form->AddField("reward_ticket", reward_ticket);
    HttpPost(WebType::UpdateHbTicket, form, reward_ticket);
}

void DataManager::UpdateHbTicketCallBack(const std::string& str) {
    HOTFIX(UpdateHbTicketCallBack, str);
    Modules::LogErrorFormat("UpdateHbTicketCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (TextOf(root, "status") != "200") {
        Toast("更新红包券失败");
        return;
    }
    const Util::Json& ticket = Util::Member(Util::Member(root, "data"), "hongbao_ticket");
    SetFruitTotalMoney(Util::GetInt(ticket));
    Bar().AdTween(Util::GetFloat(ticket));
}

void DataManager::UpdateHbTicketAdCallBack(const std::string& str) {
    HOTFIX(UpdateHbTicketAdCallBack, str);
    Modules::LogErrorFormat("UpdateHbTicketAdCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (TextOf(root, "status") != "200") return;
    const Util::Json& data = Util::Member(root, "data");
    const Util::Json& ticket = Util::Member(data, "hongbao_ticket");
    SetFruitTotalMoney(Util::GetInt(ticket));
    Bar().AdTween(Util::GetFloat(ticket));
    if (_hbAutoType == HbAutoType::BubbleReward) {
        Bar().SpawnBubbleRewardScrore(Util::GetInt(Util::Member(data, "reward_ticket")));
        _hbAutoType = HbAutoType::None;
    }
}

void DataManager::AdHis(const std::string& type) {
    HOTFIX(AdHis, type);
    Modules::LogErrorFormat("_ad_data == {0}", _ad_data);
    auto form = WebForm::Make();
    form->AddField("ad_type", type);
    form->AddField("ad_data", _ad_data);
    Modules::LogError("方法一升序以后的key列表为：ad_data, value为：" + _ad_data);
    Modules::LogError("方法一升序以后的key列表为：ad_type, value为：" + type);
    std::string postStr = _ad_data + type;
    Modules::LogErrorFormat("posStr == {0}", postStr);
    _ad_data.clear();
    HttpPost(WebType::AdHis, form, postStr);
}

void DataManager::DealTxObj() {
    HOTFIX(DealTxObj);
    SetActive(txBgObj, Modules::isHbVersion);
}

void DataManager::ShowWeaponShop() {
    HOTFIX(ShowWeaponShop);
    GetJavaManager::GetInstance().MobEvent("click_weaponBtn");
    // Without the start-up's panel manager there is no shop to show.
    if (!PanelManager::Instance) return;
    Panels().Show(PanelManager::PanelType::KnifeShopPanel, true);
    // The shop's manager wakes when its panel is first shown, just above.
    if (WeaponManager::Instance) PopIn(&WeaponManager::Instance->gameObject(), kShopPopInSeconds, true);
}

void DataManager::UpdateHbTask(const std::string& str) {
    HOTFIX(UpdateHbTask, str);
    Modules::LogFormat("UpdateHbTask == {0}", str);
}
