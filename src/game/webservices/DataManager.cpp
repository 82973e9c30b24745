// DataManager: creation, request dispatch, the level-end reply, the active red packet, the
// multiplier tier, the interstitial history, the offline reward and the app hooks.
#include "game/webservices/DataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Slider.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/OfflineRewardPanel.h"
#include "game/rewards/PopManager.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/Message.h"

using namespace data_steps;

namespace {

// Number of rows levels are mapped onto; DealWithDataLeve wraps any higher level back to row 1.
constexpr int kLevelRows = 609;
// Activity data is requested only above this level: level 10 sends nothing, level 11 does.
constexpr int kActivityLevel = 10;

using Handler = void (DataManager::*)(const std::string&);

// The reply handler of each posted kind; none for the kinds that are not posted here.
Handler HandlerOf(WebType kind) {
    using W = WebType;
    using D = DataManager;
    // HttpPost drops a kind that yields no handler, so a new kind needs a case here before it can
    // be posted. The handler must take the raw reply text, as it is called through the Handler
    // pointer type.
    switch (kind) {
        case W::UserInit:
            return &D::Init;
        case W::UserInfo:
            return &D::GetUserInfo;
        case W::UpdateLevel:
            return &D::UpdateUserLevel;
        case W::AtListGetReward:
            return &D::GetRewardCallBack;
        case W::UpdateScore:
            return &D::UpdateScore;
        case W::MyHb:
            return &D::MyHbCallBack;
        case W::MyHbRefresh:
            return &D::MyHbRefreshCallBack;
        case W::GetActInfo:
            return &D::GetActInfoCallBack;
        case W::GetActRank:
            return &D::GetActRank;
        case W::GetActRankSecond:
            return &D::GetActRankSecond;
        case W::GetActList:
            return &D::GetActList;
        case W::WXBind:
            return &D::WxBindCallBack;
        case W::Tradeout:
            return &D::TradeoutCallBack;
        case W::OfflineRwardInfo:
            return &D::OfflineRwardInfoCallBack;
        case W::UpdateOffLine:
            return &D::UpdateOffLineCallBack;
        case W::UpdateHbTaskByPersent:
            return &D::UpdateHbTaskByPersentCallBack;
        case W::UpdateHbTaskAuto:
            return &D::UpdateHbTaskAutoCallBack;
        case W::GetMakeDraw:
            return &D::GetMakeDrawCallBack;
        case W::AddMakeDraw:
            return &D::AddMakeDrawCallBack;
        case W::TradeoutMakeDraw:
            return &D::TradeoutMakeDrawCallBack;
        case W::GetActiveHb:
            return &D::GetActiveHbCallBack;
        case W::AdHis:
            return &D::AdHisCallBack;
        case W::AdScreenHis:
            return &D::AdScreenHisCallBack;
        case W::LoadConfigure:
            return &D::LoadConfigureCallBack;
        case W::GetSignConf:
            return &D::GetSignConfCallBack;
        case W::SignAdd:
            return &D::SignAddCallBack;
        case W::SignTradeout:
            return &D::SignTradeoutCallBack;
        case W::GetArticleShare:
            return &D::GetArticleShareCallBack;
        case W::GetArticleShareTimes:
            return &D::GetArticleShareTimesCallBack;
        case W::ArticleTradeout:
            return &D::ArticleTradeoutCallBack;
        case W::UpdateHbTicket:
            return &D::UpdateHbTicketCallBack;
        case W::UpdateHbTicketAd:
            return &D::UpdateHbTicketAdCallBack;
        default:
            return nullptr;  // UpdateHbTask, SignGetDrawConf and values outside the table
    }
}

// Callers compare this with exactly 0 and 1, so it is passed on without rounding.
float HbSliderValue() {
    return Bar()._hbSlider->value;
}

}  // namespace

DataManager::DataManager() {
    HOTFIX_CTOR();
}

// Binds the manager to the play screen. The base call comes first because the following test reads
// Instance: a component that is not the registered instance returns there and leaves gm and the
// share button unset.
void DataManager::OnCreate() {
    HOTFIX(OnCreate);
    SingletonOne<DataManager>::OnCreate();
    if (Instance.Get() != this) return;
    Fruit::GameManager* screen = Gm();
    gm = screen;
    // The button is found by its object name under the button group. Without a screen, a group or
    // a child of that name, the reference stays empty.
    if (screen && screen->_btnGroupObj)
        if (engine::Transform* t = screen->_btnGroupObj->transform().Find("ButOpenSharePanel"))
            _btnOpenSharePanelObj = &t->gameObject();
}

void DataManager::OnEnable() {
    HOTFIX(OnEnable);
    GetObj();
    DealOnEnable();
}

// Fetches the HTTP helper's random text, platform and version when that helper exists, then takes
// gm again, since the screen may have been missing in OnCreate. An empty result leaves the earlier
// gm in place.
void DataManager::OnStart() {
    HOTFIX(OnStart);
    if (HttpTool::Instance) {
        HttpTool::Instance->Get32Random();
        HttpTool::Instance->GetPlatform();
        HttpTool::Instance->GetVersion();
    }
    // The play screen is shown by now; the controller is the panel manager's.
    if (Fruit::GameManager* screen = Gm()) gm = screen;
    // Both close counters continue from the stored settings and begin at 0 when nothing was
    // stored.
    Modules::_closeKnifeMissCount = engine::Settings::GetInt("CloseKnifeMissCount", 0);
    Modules::_closeJinDuCount = engine::Settings::GetInt("CloseJinDuCount", 0);
}

// Sends one request and routes its reply. The handler is looked up first, so a kind without one is
// dropped before any logging or sending. The path is the description text attached to the enum
// value. When nothing is sent, no handler runs, so callers cannot count on a reply.
void DataManager::HttpPost(WebType webType, std::shared_ptr<WebForm> form, const std::string& postStr) {
    HOTFIX(HttpPost, webType, form, postStr);
    Handler handler = HandlerOf(webType);
    if (!handler) return;
    std::string path = EnumExtension::GetDescription(webType);
    if (webType == WebType::UpdateLevel) {
        Modules::LogError("向服务器请求更新关卡数据");
        std::string fields;
        // A request may come without a form; the logged field list is then empty.
        if (form)
            for (const auto& [k, v] : form->Fields()) fields += k + "=" + v + ";";
        Modules::LogErrorFormat("postStr == {0},form == {1},url == {2}", postStr, fields, path);
    }
    if (!HttpTool::Instance) {
        Modules::LogError("HttpTool.Instance 为空: " + path);
        return;
    }
    // The reply can arrive after this manager is gone. The callback holds a reference that it
    // tests before calling the handler, so a late reply is dropped instead of reaching a dead
    // object.
    engine::Ref<DataManager> self(this);
    HttpTool::Callback callback = [self, handler](const std::string& reply) {
        if (self) (self.Get()->*handler)(reply);
    };
    HttpTool::Instance->Post(path, postStr, std::move(form), std::move(callback));
}

// Maps a level number to a table row. Levels up to 609 are returned unchanged, zero and negatives
// included. Above that the rows repeat: 610 gives 609 % 609 + 1 = 1, and 1218 gives 1217 % 609 + 1
// = 609. Subtracting 1 before the remainder and adding it after keeps the result in 1..609 instead
// of 0..608.
int DataManager::DealWithDataLeve(int levelNow) {
    HOTFIX(DealWithDataLeve, levelNow);
    if (levelNow <= kLevelRows) return levelNow;
    return (levelNow - 1) % kLevelRows + 1;
}

// Picks the last tier whose start has been reached and stores its multiplier in BeiLv. This relies
// on BeiList being sorted by ascending level. With tiers starting at 0, 5 and 10 and the player on
// level 7, v is 6: the scan passes 5, stops before 10 and takes the second tier. An empty list
// leaves BeiLv unchanged, and a value below the first tier still gets that tier.
void DataManager::DealWithHbXiShu() {
    HOTFIX(DealWithHbXiShu);
    try {
        PopManager& bar = Bar();
        const std::vector<XishuData>& list = bar.BeiList;
        if (list.empty()) return;
        int v = Level() - 1;
        size_t i = 0;
        while (i + 1 < list.size() && !(v < list[i + 1].level)) ++i;
        bar.BeiLv = list[i].xishu;
    } catch (const std::exception& e) {
        Modules::LogErrorFormat("报错了= {0}", std::string(e.what()));
    }
}

// Handles the level-up reply and starts follow-up requests from its flags: have_act refreshes the
// activity, have_hb asks for the active red packet. A failed status shows the server's message and
// starts neither.
void DataManager::UpdateUserLevel(const std::string& str) {
    HOTFIX(UpdateUserLevel, str);
    Modules::LogErrorFormat("更新关卡数据回调UpdateUserLevel == {0}", str);
    try {
        Message m(str);
        if (m.status != 200) {
            Modules::LogError("更新用户等级失败");
            Toast(m.errorMsg);
            return;
        }
        Modules::LogErrorFormat("updateLevel.msg == {0}", m.msg);
        Modules::LogErrorFormat("updateLevel.data == {0}", m.dataStr);
        if (m.DataHas("have_act") && Util::GetBool(m.Data("have_act")) && Level() > kActivityLevel) GetActInfo();
        if (m.DataHas("have_hb") && Util::GetBool(m.Data("have_hb"))) {
            // A new packet is requested only while the slider is exactly empty or exactly full. A
            // value in between, such as 0.4, means progress is under way, and a fetch would
            // overwrite it through SetSlider.
            float bar = HbSliderValue();
            if (bar == 1.0f || bar == 0.0f) DealActiveHb();
        }
    } catch (const std::exception&) {
        Modules::LogError("数据格式解析不对");
        Toast("数据格式解析不对");
    }
}

// The request carries no fields; GetActiveHbCallBack puts the result into the slider and the
// shared packet values.
void DataManager::DealActiveHb() {
    HOTFIX(DealActiveHb);
    HttpPost(WebType::GetActiveHb, nullptr, "");
}

// Copies the packet's progress and amount into the slider and Modules. A status other than 200
// returns early and leaves the earlier packet values as they were.
void DataManager::GetActiveHbCallBack(const std::string& str) {
    HOTFIX(GetActiveHbCallBack, str);
    Modules::LogErrorFormat("GetActiveHbCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (Util::GetInt(Util::Member(root, "status")) != 200) return;
    try {
        const Util::Json& info = Util::Member(Util::Member(root, "data"), "hb_info");
        // Both numbers are read before anything is changed, so a reading error cannot leave a new
        // slider position beside an old amount.
        float progress = Util::GetFloat(Util::Member(info, "task_progress"));
        float amount = Util::GetFloat(Util::Member(info, "amount"));
        Bar().SetSlider(progress);
        // The amount is divided by 100 for display: 250 becomes 2.5.
        Modules::hb_num = amount / 100;
        Modules::isHaveHb = true;
    } catch (const std::exception& e) {
        Modules::LogErrorFormat("e == {0}", std::string(e.what()));
        // An exception marks the packet as absent and empties the slider, while hb_num keeps
        // whatever it held before.
        Modules::isHaveHb = false;
        Bar().SetSlider(0);
    }
}

// Reports one shown interstitial. The caller fills _intersAd_type and _intersAd_data beforehand;
// an empty type sends nothing and shows a toast.
void DataManager::AdScreenHis() {
    HOTFIX(AdScreenHis);
    if (_intersAd_type.empty()) {
        Toast("插屏类型为空");
        return;
    }
    Modules::LogErrorFormat("_ad_data == {0}", _intersAd_data);
    auto form = WebForm::Make();
    form->AddField("ad_type", _intersAd_type);
    form->AddField("ad_data", _intersAd_data);
    Modules::LogError("方法一升序以后的key列表为：ad_data, value为：" + _intersAd_data);
    Modules::LogError("方法一升序以后的key列表为：ad_type, value为：" + _intersAd_type);
    // The values are joined in ascending order of their keys, ad_data before ad_type. Data "x"
    // with type "y" gives "xy"; a further field has to be inserted at its sorted place.
    std::string postStr = _intersAd_data + _intersAd_type;
    Modules::LogErrorFormat("posStr == {0}", postStr);
    // Both fields are used up by this report, so a second call without new values stops at the
    // empty-type test. They are cleared only after postStr has been built from them.
    _intersAd_data.clear();
    _intersAd_type.clear();
    HttpPost(WebType::AdScreenHis, form, postStr);
}

void DataManager::AdScreenHisCallBack(const std::string& str) {
    HOTFIX(AdScreenHisCallBack, str);
    Modules::LogErrorFormat("AdScreenHisCallBack == {0}", str);
    Message m(str);
    if (m.status != 200) Toast(m.errorMsg);
}

// Takes over the advertisement limit flag when the reply has one; otherwise the earlier flag
// stays. A failed status is ignored without a toast.
void DataManager::AdHisCallBack(const std::string& str) {
    HOTFIX(AdHisCallBack, str);
    Modules::LogErrorFormat("AdHisCallBack == {0}", str);
    Message m(str);
    if (m.status != 200) return;
    if (m.DataHas("user_ad_max")) Modules::user_ad_max = Util::GetBool(m.Data("user_ad_max"));
    // The success toast belongs to a task-started advert. Resetting the type to None keeps later
    // replies from repeating it.
    if (_adType == AdType::TaskHb) {
        Toast("恭喜成功观看1次广告");
        _adType = AdType::None;
    }
}

// Decides between the offline reward and the sign-in data after the absence is known. Short
// absences fetch the sign-in configuration; longer ones count against the reward limit and open
// the reward popup while the limit allows.
void DataManager::OfflineRwardInfoCallBack(const std::string& str) {
    HOTFIX(OfflineRwardInfoCallBack, str);
    // Set ahead of the status test, so even a failed reply arms OnApplicationPause to post once.
    offLineSend = true;
    Modules::LogErrorFormat("OfflineRwardInfoCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (TextOf(root, "status") != "200") return;
    const Util::Json& data = Util::Member(root, "data");
    std::string persent = TextOf(data, "reward_persent");
    int hour = Util::GetInt(Util::Member(data, "hour"));
    int minute = Util::GetInt(Util::Member(data, "minute"));
    Modules::LogFormat("reward_persent == {0}", persent);
    Modules::LogFormat("hour == {0}", hour);
    Modules::LogFormat("minute == {0}", minute);
    // Absences up to 30 minutes earn no popup: 0 h 30 min goes to sign-in, while 0 h 31 min and 1
    // h 0 min go on to the reward.
    if (hour <= 0 && minute <= 30) {
        GetSignConf();
        return;
    }
    // The count is stored before it is compared. With a limit of 3, the third offer still opens;
    // the fourth is saved as 4 and returns.
    Modules::_offlineRewardCount = engine::Settings::GetInt("OfflineReward", 0) + 1;
    engine::Settings::SetInt("OfflineReward", Modules::_offlineRewardCount);
    if (Modules::_offlineRewardCount > Modules::_offline_reward_day_num) return;
    GetJavaManager::GetInstance().NativeAdShow();
    // Nothing else places the popup: the first reply that opens it places it, once.
    engine::Ref<DataManager> self(this);
    // Shared by both paths below. The values are captured by copy because placing the panel may
    // finish after this method has returned.
    auto open = [self, hour, minute, persent] {
        if (!self) return;
        Panels().Show(PanelManager::PanelType::OfflineRewardPanel, true);
        if (auto* panel = self->_offlineRewardPanel.As<OfflineRewardPanel>().Get())
            panel->SetData(hour, minute, persent);
    };
    if (Panels()._offlineRewardPalObj) {
        open();
        return;
    }
    PlaceOnGameCanvas("OfflineRewardPanel", [self, open](engine::SceneObject& panel) {
        if (!self) return;
        // Both references are stored before open() runs, because open() shows the panel through
        // one and fills it through the other.
        Panels()._offlineRewardPalObj = &panel;
        self->_offlineRewardPanel = panel.GetComponent<OfflineRewardPanel>();
        open();
    });
}

void DataManager::UpdateOffLineCallBack(const std::string& str) {
    HOTFIX(UpdateOffLineCallBack, str);
    Modules::LogErrorFormat("UpdateOffLineCallBack == {0}", str);
}

void DataManager::SetItemRandm(int levelPerScore) {
    HOTFIX(SetItemRandm, levelPerScore);
    ItemRandom = levelPerScore;
}

void DataManager::SetFruitTotalMoney(int fruitTotalMoney) {
    HOTFIX(SetFruitTotalMoney, fruitTotalMoney);
    FruitTotalMoney = fruitTotalMoney;
}

void DataManager::SetFruitMoney(int fruitMoney) {
    HOTFIX(SetFruitMoney, fruitMoney);
    FruitMoney = fruitMoney;
}

void DataManager::ShowStartAni(bool isShow) {
    HOTFIX(ShowStartAni, isShow);
    SetActive(_startAniObj, isShow);
}

void DataManager::DealTwer(engine::Tween tween) {
    HOTFIX(DealTwer, tween);
    tween.Kill();
}

// Posts the offline mark once per arming. The test looks at offLineSend and not at the direction,
// so the first pause or resume call posts; later calls do nothing until another offline-reward
// reply sets the flag again.
void DataManager::OnApplicationPause(bool paused) {
    HOTFIX(OnApplicationPause, paused);
    if (!offLineSend) return;
    Modules::LogFormat("OnApplicationPause == {0}", paused);
    Modules::Log("游戏且后台");
    HttpPost(WebType::UpdateOffLine, nullptr, "");
    offLineSend = false;
}

// Reacts to regaining focus only. The activity refresh needs a level above 10 and the red-packet
// build; the share-times request is sent regardless of both.
void DataManager::OnApplicationFocus(bool focused) {
    HOTFIX(OnApplicationFocus, focused);
    if (!focused) return;
    if (Level() > kActivityLevel && Modules::isHbVersion) {
        // Set before the request so that GetActInfoCallBack does not light the activity button's
        // marker again for a mere return to the game.
        isBackGame = true;
        GetActInfo();
    }
    // The request's cause is recorded first, so it is in place when the reply is handled.
    _getArticleShareTimesType = GetArticleShareTimesType::BackgroundReturn;
    GetArticleShareTimes();
    clickShare = true;
}

void DataManager::OnApplicationQuit() {
    HOTFIX(OnApplicationQuit);
    Modules::Log("OnApplicationQuit");
}

// Animates only the panel's first child, so the panel object itself keeps its scale. A panel
// without children is left alone.
void DataManager::PopIn(ObjectRef panel, float seconds, bool linear) {
    HOTFIX(PopIn, panel, seconds, linear);
    engine::SceneObject* child = Child(panel, 0);
    if (!child) return;
    // Growth has to begin at zero; without this reset, a panel opened a second time would already
    // be at scale 1 and show no motion.
    child->transform().SetLocalScale({0, 0, 0});
    engine::Tween grow = engine::Tweens::ScaleUniform(&child->transform(), 1, seconds);
    if (linear) grow.SetEase(engine::Ease::Linear);
}

DEFINE_DESCRIPTION(DataManager)
