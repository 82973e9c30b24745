// DataManager: the daily sign-in, the reservation withdrawal, the article share and the home-screen
// gates of those features.
#include <fmt/format.h>

#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/DaysMgr.h"
#include "game/rewards/SharePanel.h"
#include "game/rewards/Subscribe.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/Message.h"
#include "game/webservices/SignRecords.h"

using namespace data_steps;

namespace {
constexpr float kPopInSeconds = 0.3f;
// The sign-in gate opens at this value: a player whose LevCount is 5 still gets the toast about
// passing level 5, one at 6 gets the panel.
constexpr int kSignInLevel = 6;
constexpr int kSubscribeLevel = 3;
// Compared with a strict greater-than in DealActBtnShow, so level 10 is still closed and 11 is the
// first open one, whereas the two constants above are themselves the first open levels.
constexpr int kActivityLevel = 10;
constexpr float kShareRefreshSeconds = 60;
constexpr float kShareClickLockSeconds = 3;

using ObjectRef = engine::Ref<engine::SceneObject>;

// A home-screen object of the play-screen controller; none while there is no controller yet.
ObjectRef GmObject(const engine::Ref<engine::Component>& gm, ObjectRef Fruit::GameManager::*field) {
    // Callers may pass the result on unchecked: SetActive and SetChildActive do nothing for an
    // empty reference.
    Fruit::GameManager* screen = gm.As<Fruit::GameManager>().Get();
    return screen ? screen->*field : nullptr;
}

// Null until the panel has been placed and its controller stored in _daysMgr, so the reply
// handlers test the result before using it.
DaysMgr* Days(const engine::Ref<engine::Component>& days) {
    return days.As<DaysMgr>().Get();
}

Subscribe* Reservation(const engine::Ref<engine::Component>& subscribe) {
    return subscribe.As<Subscribe>().Get();
}

// The share panel's controller, none until the panel is placed.
SharePanel* Share() {
    return Panels()._sharePanel.As<SharePanel>().Get();
}
}  // namespace

// ---- sign-in ----

void DataManager::OpenSignInPanel() {
    HOTFIX(OpenSignInPanel);
    if (Level() < kSignInLevel) {
        Toast("通过第5关后解锁，可提现30元");
        return;
    }
    // The panel opens without waiting for this reply. GetSignConfCallBack hands the reply to the
    // panel's controller if there is one, and does not open the panel again once
    // OpenSignInPanelWithOutData has set SignInPanelIsOpen to 1.
    GetSignConf();
    OpenSignInPanelWithOutData();
}

void DataManager::GetSignConf() {
    HOTFIX(GetSignConf);
    // Outside the red-packet edition nothing is sent, yet OpenSignInPanel still goes on to open
    // the panel.
    if (Modules::isHbVersion) HttpPost(WebType::GetSignConf, nullptr, "");
}

void DataManager::SubscribeOpenSignInPanel() {
    HOTFIX(SubscribeOpenSignInPanel);
    GetSignConf();
}

void DataManager::OpenSignInPanelWithOutData() {
    HOTFIX(OpenSignInPanelWithOutData);
    // Spends the automatic opening: GetSignConfCallBack opens the panel by itself only while this
    // value is not 1. It is stored before the panel is placed, so a reply that comes during the
    // placing does not open it twice.
    engine::Settings::SetInt("SignInPanelIsOpen", 1);
    // A panel that is already placed gives its controller here, because PlaceOnce runs its keep
    // step only on the first placing and would not set _daysMgr again.
    if (engine::SceneObject* panel = Panels()._signInPalObj.Get())
        if (auto* days = panel->GetComponent<DaysMgr>()) _daysMgr = days;
    ShowSignPanel();
}

void DataManager::ShowSignPanel() {
    HOTFIX(ShowSignPanel);
    engine::Ref<DataManager> self(this);
    // Showing has to wait for the placing: on the first request the panel may not exist yet, and
    // on later ones PlaceOnce runs this step at once. The manager is checked again because it may
    // be gone by then.
    GetSignPanelData([self] {
        if (!self) return;
        Panels().Show(PanelManager::PanelType::SignInPanel, true);
        if (self->_daysMgr) self->PopIn(&self->_daysMgr->gameObject(), kPopInSeconds, true);
    });
}

void DataManager::GetSignPanelData(std::function<void()> act) {
    HOTFIX(GetSignPanelData, act);
    engine::Ref<DataManager> self(this);
    // The keep step stores the controller before act runs, which is what lets ShowSignPanel
    // animate the panel through _daysMgr. The panel manager gets its copy even if this DataManager
    // no longer exists.
    PlaceOnce(
        "SignInPanel", &PanelManager::_signInPalObj,
        [self](engine::SceneObject& panel) {
            auto* days = panel.GetComponent<DaysMgr>();
            Panels()._daysMgr = days;
            if (self) self->_daysMgr = days;
        },
        std::move(act));
}

// Fills the panel and decides whether it opens by itself. Take level 7, sign_day 1,
// user_sign_status 0 and SignInPanelIsOpen 0. With SignInComing still 0, the first case is skipped
// and the sign_day case opens the panel. With SignInComing 1, the first case opens it and sets
// SignInPanelIsOpen to 1, so the second case does not open it again.
void DataManager::GetSignConfCallBack(const std::string& str) {
    HOTFIX(GetSignConfCallBack, str);
    int level = Level();
    Modules::LogErrorFormat("GetSignConfCallBack == {0}", str);
    Message m(str);
    if (m.status != 200) return;
    // The controller gets the whole reply text, also when the reply has no user_sign_info, in
    // which case the button and the stored flags stay as they were.
    if (DaysMgr* days = Days(_daysMgr)) days->SetData(str);
    if (!m.DataHas("user_sign_info")) return;
    const Util::Json& info = m.Data("user_sign_info");
    int signStatus = Util::GetInt(Util::Member(info, "user_sign_status"));
    auto signButton = GmObject(gm, &Fruit::GameManager::_btnSignInObj);
    auto panelOpenedToday = [] { return engine::Settings::GetInt("SignInPanelIsOpen", 0) == 1; };
    if (signStatus == 0 && engine::Settings::GetInt("SignInComing", 0) == 1 && level >= kSignInLevel &&
        !panelOpenedToday()) {
        OpenSignInPanelWithOutData();
        SetActive(signButton, true);
        SetChildActive(signButton, 1, true);
    }
    if (Util::GetInt(Util::Member(info, "sign_day")) >= 1) {
        SetActive(signButton, true);
        // A non-zero status skips both the opening and the button's child 1, but SignInComing must
        // still be stored before leaving, as the first case depends on it at the next reply.
        if (signStatus != 0) {
            engine::Settings::SetInt("SignInComing", 1);
            return;
        }
        if (!panelOpenedToday() && Level() >= kSignInLevel) {
            OpenSignInPanelWithOutData();
            SetChildActive(signButton, 1, true);
        }
    }
    // Covers the replies that opened nothing, such as a panel opened earlier or a sign_day of 0:
    // child 1 of the button still appears while the status is 0 and the level is reached.
    if (level >= kSignInLevel && signStatus == 0) SetChildActive(signButton, 1, true);
    engine::Settings::SetInt("SignInComing", 1);
}

void DataManager::SignAdd() {
    HOTFIX(SignAdd);
    HttpPost(WebType::SignAdd, nullptr, "");
}

// The record type needs its leading :: because inside the class the plain name SignAdd means the
// method that posts the request.
void DataManager::SignAddCallBack(const std::string& str) {
    HOTFIX(SignAddCallBack, str);
    Modules::LogErrorFormat("SignAddCallBack == {0}", str);
    ::SignAdd reply = Util::FromJson<::SignAdd>(str);
    DaysMgr* days = Days(_daysMgr);
    if (reply.status != 200 || !days) return;
    // A reply with status 200 but without data still reaches the controller, as a null sign_info.
    days->SignInDeal(reply.data ? reply.data->sign_info : nullptr);
}

void DataManager::SignTradeout() {
    HOTFIX(SignTradeout);
    HttpPost(WebType::SignTradeout, nullptr, "");
}

void DataManager::SignTradeoutCallBack(const std::string& str) {
    HOTFIX(SignTradeoutCallBack, str);
    Modules::LogErrorFormat("SignTradeoutCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    // Any status but 200 ends in the failure toast. On success the toast and the event come even
    // when no panel is there, and only the panel's own update needs the controller.
    if (Util::GetInt(Util::Member(root, "status")) != 200) {
        Toast("提现失败");
        return;
    }
    Toast("提现成功");
    GetJavaManager::GetInstance().MobEvent("sign_getcrash_success");
    if (DaysMgr* days = Days(_daysMgr)) days->DealSignInTradeout();
}

// ---- reservation ----

void DataManager::OpenScbscribePanel() {
    HOTFIX(OpenScbscribePanel);
    // The comparison is with 3 - 1 = 2, so level 2 gets the toast and level 3 opens the panel, the
    // same limit that DealSubscribeBtnShow expresses as level < 3.
    if (Level() > kSubscribeLevel - 1) {
        GetJavaManager::GetInstance().MobEvent("click_precrashBtn");
        // The click takes away child 0 of the button, which DealSubscribeBtnShow turns on while
        // isShowFriendTip is set.
        SetChildActive(GmObject(gm, &Fruit::GameManager::_btnSubscribeObj), 0, false);
        engine::Ref<DataManager> self(this);
        GetSuscribeScript([self] {
            if (self) self->ShowSubscribeObj();
        });
        return;
    }
    Modules::LogErrorFormat("_subscribeMoneyNum == {0}", _subscribeMoneyNum);
    // The amount comes from GetMakeDrawCallBack. While it is not positive, for instance because no
    // such reply has set it, the text names a fixed 2 yuan.
    if (_subscribeMoneyNum > 0)
        Toast(fmt::format("通过第2关后解锁，可提现{}元", _subscribeMoneyNum));
    else
        Toast("通过第2关后解锁，可提现2元");
}

void DataManager::GetSuscribeScript(std::function<void()> act) {
    HOTFIX(GetSuscribeScript, act);
    engine::Ref<DataManager> self(this);
    // The panel manager's field holds the placed object, while the field of the same name here
    // holds its Subscribe component. The component is set before act, so ShowSubscribeObj can use
    // it.
    PlaceOnce(
        "Subscribe", &PanelManager::_subscribe,
        [self](engine::SceneObject& panel) {
            if (self) self->_subscribe = panel.GetComponent<Subscribe>();
        },
        std::move(act));
}

void DataManager::ShowSubscribeObj() {
    HOTFIX(ShowSubscribeObj);
    Panels().Show(PanelManager::PanelType::Subscribe, true);
    if (_subscribe) PopIn(&_subscribe->gameObject(), kPopInSeconds, true);
    GetJavaManager::GetInstance().NativeAdShow();
}

void DataManager::GetMakeDrawCallBack(const std::string& str) {
    HOTFIX(GetMakeDrawCallBack, str);
    Modules::LogErrorFormat("GetMakeDrawCallBack == {0}", str);
    Message m(str);
    if (m.status != 200) return;
    if (Subscribe* subscribe = Reservation(_subscribe)) subscribe->SetGetData(str);
    // The division is done in floating point, so an amount of 250 gives 2.5. A reply without
    // make_conf or amount keeps the previous number.
    if (m.DataHas("make_conf") && Util::Has(m.Data("make_conf"), "amount"))
        _subscribeMoneyNum = Util::GetFloat(Util::Member(m.Data("make_conf"), "amount")) / 100;
}

void DataManager::AddMakeDraw() {
    HOTFIX(AddMakeDraw);
    HttpPost(WebType::AddMakeDraw, nullptr, "");
}

void DataManager::AddMakeDrawCallBack(const std::string& str) {
    HOTFIX(AddMakeDrawCallBack, str);
    Modules::LogErrorFormat("AddMakeDrawCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    // A failed reply or a panel that is not placed ends here silently, with no toast.
    if (Subscribe* subscribe = Reservation(_subscribe); subscribe && Util::GetInt(Util::Member(root, "status")) == 200)
        subscribe->SetAddData(str);
}

void DataManager::TradeoutMakeDraw(int task_id) {
    HOTFIX(TradeoutMakeDraw, task_id);
    auto form = WebForm::Make();
    form->AddField("task_id", std::to_string(task_id));
    // The id goes out twice, as the form field and as the plain text of the request, so both must
    // be built from the same number.
    HttpPost(WebType::TradeoutMakeDraw, form, std::to_string(task_id));
}

void DataManager::TradeoutMakeDrawCallBack(const std::string& str) {
    HOTFIX(TradeoutMakeDrawCallBack, str);
    Modules::LogErrorFormat("TradeoutMakeDrawCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    // Unlike the sign-in withdrawal, a refused one shows no toast and leaves panel and button in
    // place, so the player can ask again.
    if (Util::GetInt(Util::Member(root, "status")) != 200) return;
    Toast("提现成功");
    GetJavaManager::GetInstance().MobEvent("precrash_success");
    Panels().Show(PanelManager::PanelType::Subscribe, false);
    SetActive(GmObject(gm, &Fruit::GameManager::_btnSubscribeObj), false);
    // DealSubscribeBtnShow only asks whether this key exists, not for its value. From level 3 on,
    // that keeps the button hidden at later calls; below level 3 the button is shown regardless.
    engine::Settings::SetInt("SubscribeFinish", 1);
}

// ---- article share ----

void DataManager::DealLoopPost() {
    HOTFIX(DealLoopPost);
    // The engine's repeating call by name: at once, then every 60 s, also while the panel is hidden.
    engine::Timers::CancelInvoke(this, "AutoGetArticleShareTimes");
    // The direct call makes the first request, and the timer's own first delay is a full 60
    // seconds. Cancelling beforehand keeps a second call of DealLoopPost from leaving two loops
    // running.
    AutoGetArticleShareTimes();
    engine::Timers::InvokeRepeating(this, "AutoGetArticleShareTimes", kShareRefreshSeconds, kShareRefreshSeconds);
}

void DataManager::AutoGetArticleShareTimes() {
    HOTFIX(AutoGetArticleShareTimes);
    // The reply does not say who asked, so the mode is left in this shared field. It has to be set
    // before the request, and the handler reads it when the reply is processed.
    _getArticleShareTimesType = GetArticleShareTimesType::AutoRefresh;
    GetArticleShareTimes();
}

void DataManager::OpenSharePanel() {
    HOTFIX(OpenSharePanel);
    engine::Ref<DataManager> self(this);
    // Opening has two stages: the panel is placed here and the request sent, but it becomes
    // visible only when GetArticleShareTimesCallBack handles a good reply in the TakeClike mode.
    DealSharePanelData([self] {
        if (self) self->SharePanelShow();
    });
}

void DataManager::DealSharePanelData(std::function<void()> act) {
    HOTFIX(DealSharePanelData, act);
    PlaceOnce(
        "SharePanel", &PanelManager::_sharePanelObj,
        [](engine::SceneObject& panel) { Panels()._sharePanel = panel.GetComponent<SharePanel>(); }, std::move(act));
}

void DataManager::SharePanelShow() {
    HOTFIX(SharePanelShow);
    // Child 0 goes off with the click; a later automatic refresh turns it on again when hb_status
    // is "1".
    SetChildActive(_btnOpenSharePanelObj, 0, false);
    GetJavaManager::GetInstance().MobEvent("news_icon_click");
    _getArticleShareTimesType = GetArticleShareTimesType::TakeClike;
    GetArticleShareTimes();
}

void DataManager::GetArticleShareTimes() {
    HOTFIX(GetArticleShareTimes);
    HttpPost(WebType::GetArticleShareTimes, nullptr, "");
}

void DataManager::GetArticleShareTimesCallBack(const std::string& str) {
    HOTFIX(GetArticleShareTimesCallBack, str);
    Modules::LogErrorFormat("GetArticleShareTimesCallBack == {0}, {1}", str,
                            static_cast<int>(_getArticleShareTimesType));
    engine::Ref<DataManager> self(this);
    // Even an automatic refresh places the panel first, so its controller is available when the
    // data is applied. The reply text is captured by value because the step may run after this
    // handler has returned.
    DealSharePanelData([self, str] {
        if (!self) return;
        // The try block sits inside the step, not around DealSharePanelData, since a step that
        // runs later would throw outside a block placed there.
        try {
            Util::Json root = Util::GetJsonObject(str);
            if (TextOf(root, "status") != "200") {
                Toast("获取分享数据失败");
                return;
            }
            const Util::Json& data = Util::Member(root, "data");
            std::string hb = TextOf(data, "hb_status");
            auto type = self->_getArticleShareTimesType;
            // The automatic refresh stops here and never touches the panel. It can only turn child
            // 0 on: an hb_status other than "1" leaves it as it is.
            if (type == GetArticleShareTimesType::AutoRefresh) {
                if (hb == "1") SetChildActive(self->_btnOpenSharePanelObj, 0, true);
                return;
            }
            // Only a click shows the panel; a mode other than these two would fill it with new
            // numbers without showing it.
            if (type == GetArticleShareTimesType::TakeClike) Panels().Show(PanelManager::PanelType::SharePanel, true);
            if (SharePanel* share = Share())
                share->SetData(hb, TextOf(data, "share_article_times"), TextOf(data, "draw_times"));
            // Ends the click mode, so that a further reply does not bring the panel up again after
            // the player has closed it.
            self->_getArticleShareTimesType = GetArticleShareTimesType::AutoRefresh;
        } catch (const std::exception& e) {
            Modules::LogError(fmt::format("GetArticleShareTimesCallBack could not read the reply: {}", e.what()));
        }
    });
}

void DataManager::ShareWX() {
    HOTFIX(ShareWX);
    // clickShare is true while sharing is allowed. Both share buttons test the same flag, so a tap
    // on one also locks the other.
    if (!clickShare) {
        Toast("正在跳转，请稍等");
        return;
    }
    DealClickShare();
    // Must be set before the request, because GetArticleShareCallBack chooses the share target
    // from this field and not from the reply.
    _ShareType = ShareType::TimeGroup;
    GetArticleShare("timegroup");
}

void DataManager::ShareWXLine() {
    HOTFIX(ShareWXLine);
    if (!clickShare) {
        Toast("正在跳转，请稍等");
        return;
    }
    DealClickShare();
    _ShareType = ShareType::TimeLine;
    GetArticleShare("timeline");
}

void DataManager::DealClickShare() {
    HOTFIX(DealClickShare);
    clickShare = false;
    _clickShareTimeCount = 0;
    // Stops the timer of an earlier click, so that its end cannot lift the new lock too soon. The
    // count runs from 0 to 1 in 3 seconds only to measure time; its end sets clickShare back to
    // true.
    clickLock_.Kill();
    engine::Ref<DataManager> self(this);
    clickLock_ = engine::Tweens::To(this, _clickShareTimeCount, 1, kShareClickLockSeconds).OnComplete([self] {
        if (self) self->clickShare = true;
    });
}

void DataManager::GetArticleShare(const std::string& wechat_type) {
    HOTFIX(GetArticleShare, wechat_type);
    if (SharePanel* share = Share()) share->DealFingerStatus(false);
    // Sent together with the request, before any reply is known, so it counts attempts and not
    // completed shares.
    GetJavaManager::GetInstance().MobEvent("news_share_success");
    auto form = WebForm::Make();
    form->AddField("wechat_type", wechat_type);
    HttpPost(WebType::GetArticleShare, form, wechat_type);
}

void DataManager::GetArticleShareCallBack(const std::string& str) {
    HOTFIX(GetArticleShareCallBack, str);
    Modules::LogFormat("GetArticleShareCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (TextOf(root, "status") != "200") {
        Toast("获取分享文章数据失败");
        return;
    }
    const Util::Json& data = Util::Member(root, "data");
    std::string url = TextOf(data, "share_url"), title = TextOf(data, "title");
    std::string content = TextOf(data, "content"), image = TextOf(data, "image_url");
    // Every value other than TimeGroup takes the ShareWXLine path.
    if (_ShareType == ShareType::TimeGroup)
        GetJavaManager::GetInstance().ShareWX(url, title, content, image);
    else
        GetJavaManager::GetInstance().ShareWXLine(url, title, content, image);
}

void DataManager::ArticleTradeout() {
    HOTFIX(ArticleTradeout);
    HttpPost(WebType::ArticleTradeout, nullptr, "");
}

void DataManager::ArticleTradeoutCallBack(const std::string& str) {
    HOTFIX(ArticleTradeoutCallBack, str);
    Modules::LogErrorFormat("ArticleTradeoutCallBack == {0}", str);
    Util::Json root = Util::GetJsonObject(str);
    if (TextOf(root, "status") != "200") {
        Toast("提现失败");
        return;
    }
    Toast("提现成功");
    // The new counts are nested one level deeper than in GetArticleShareTimesCallBack, under
    // data.trade_info, but go to SetData in the same order: hb_status, share_article_times,
    // draw_times.
    const Util::Json& trade = Util::Member(Util::Member(root, "data"), "trade_info");
    GetJavaManager::GetInstance().MobEvenetObj("news_reward_success", TextOf(trade, "draw_amount"));
    if (SharePanel* share = Share())
        share->SetData(TextOf(trade, "hb_status"), TextOf(trade, "share_article_times"), TextOf(trade, "draw_times"));
}

// ---- home-screen gates ----

void DataManager::DealSignInBtnShow(int level) {
    HOTFIX(DealSignInBtnShow, level);
    auto button = GmObject(gm, &Fruit::GameManager::_btnSignInObj);
    if (!Modules::isHbVersion) {
        SetActive(button, false);
        return;
    }
    SetActive(button, true);
    // True from level 6 on, since 6 - 1 = 5. Child 1 is left alone in this branch because
    // GetSignConfCallBack decides it from the sign-in status.
    if (level > kSignInLevel - 1) {
        SetChildActive(button, 2, false);
        engine::Settings::SetInt("SignInFirst", 1);
    } else {
        // Below the gate child 1 must be off and child 2 on, whatever an earlier reply has set.
        SetChildActive(button, 1, false);
        SetChildActive(button, 2, true);
    }
}

void DataManager::DealSubscribeBtnShow(int level) {
    HOTFIX(DealSubscribeBtnShow, level);
    auto button = GmObject(gm, &Fruit::GameManager::_btnSubscribeObj);
    // In the red-packet edition, level 2 shows the button with child 2, level 3 shows it without
    // child 2 until SubscribeFinish is stored, and then hides it. Other editions fall through to
    // the last branch.
    if (Modules::isHbVersion && level < kSubscribeLevel) {
        SetActive(button, true);
        SetChildActive(button, 0, false);
        SetChildActive(button, 2, true);
    } else if (Modules::isHbVersion && !engine::Settings::HasKey("SubscribeFinish")) {
        engine::Settings::SetInt("ShowSubscribeFirst", 1);
        SetActive(button, true);
        SetChildActive(button, 2, false);
        // The flag is used up here, so child 0 is turned on once for each time the flag is set and
        // does not come back after the click has hidden it.
        if (isShowFriendTip) {
            SetChildActive(button, 0, true);
            isShowFriendTip = false;
        }
    } else {
        SetActive(button, false);
    }
}

void DataManager::DealActBtnShow(int level) {
    HOTFIX(DealActBtnShow, level);
    if (!Modules::isHbVersion) {
        SetActive(_btnSBObj, false);
        return;
    }
    SetActive(_btnSBObj, true);
    // Children 1 and 3 are always set to opposite states, so just one of them shows: 3 at level
    // 10, 1 at level 11.
    bool open = level > kActivityLevel;
    SetChildActive(_btnSBObj, 1, open);
    SetChildActive(_btnSBObj, 3, !open);
}
