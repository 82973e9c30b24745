/*
 * Requests leave through HttpPost, which pairs each WebType with the member function that receives
 * the reply text. What a reply needs to know about its request travels in fields, so those are set
 * before posting and often reset by the handler. Panels are placed on demand: the methods that
 * take a std::function run it once the panel exists, and the panel controllers are kept here as
 * references that stay empty until then. Two one-second routines track the activity's start and
 * end and share their remaining time with the ranking panel through static values.
 */
#pragma once
// The game-data manager of the play screen: posts every web request by kind and owns the reply
// handlers, keeps the per-level values and the red-packet ticket figures, applies the login's user
// information, and holds the app's pause, focus and quit hooks.
// Sources by topic: DataManager.cpp (dispatch and core), DataManagerLogin.cpp, DataManagerHb.cpp,
// DataManagerSign.cpp, DataManagerAct.cpp.
#include <memory>
#include <string>
#include <vector>

#include "engine/script/Hotfix.h"
#include "engine/storage/TextAsset.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "game/core/SingletonOne.h"
#include "game/webservices/ConfigRecords.h"
#include "game/webservices/WebForm.h"
#include "game/webservices/WebType.h"

// The registered instance is the one that binds to the play screen. Members are reached by name
// through the description list at the end, so names are part of what other code depends on.
class DataManager : public SingletonOne<DataManager> {
    PATCHABLE(DataManager, SingletonOne<DataManager>)
public:
    using WebType = ::WebType;
    enum class HbAutoType { None = 0, WalletWatchVideo = 1, BubbleReward = 2 };
    // TaskHb makes the next successful advertisement reply show a success toast and fall back to
    // None.
    enum class AdType { None = 0, TaskHb = 1 };
    // Records what caused the share-times request; a return to the foreground uses
    // BackgroundReturn.
    enum class GetArticleShareTimesType { AutoRefresh = 0, TakeClike = 1, BackgroundReturn = 2 };
    enum class ShareType { TimeGroup = 0, TimeLine = 1 };
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using ComponentRef = engine::Ref<engine::Component>;

    DataManager();

    // ---- set on the template ----
    ComponentRef _offlineRewardPanel;
    engine::Ref<engine::Transform> _knifeParentTrans;
    ObjectRef _heroItemPrefab;
    engine::Ref<engine::Transform> _heroItemOldParent;
    engine::Ref<engine::Transform> _heroItemParent;
    ObjectRef _taskItemPrefab;
    engine::Ref<engine::Transform> _taskItemParent;

    // ---- values ----
    int ItemRandom = 0;
    int FruitTotalMoney = 0;
    // Starts at 15 and holds that until SetFruitMoney replaces it.
    int FruitMoney = 15;
    // Rules are held by value, so the list has no ties to the reply they were read from.
    std::vector<InsertData> InsertDataList;
    // Set before an advertisement report is sent; AdHisCallBack reads it and resets TaskHb to
    // None.
    AdType _adType = AdType::None;
    std::string _ad_data;
    // Must be filled before AdScreenHis, which refuses an empty type and clears the value when it
    // reports.
    std::string _intersAd_type;
    // Travels with _intersAd_type and is cleared together with it, so both describe the same
    // advertisement.
    std::string _intersAd_data;
    bool isShowFriendTip = true;
    // Tells the first-list reply whether to open the ranking panel. DealCountDown turns it off for
    // a silent refresh, and GetActRank turns it back on after skipping that one opening.
    bool _openActPanel = true;
    // Turned on again each time the app regains focus.
    bool clickShare = true;
    ShareType _ShareType = ShareType::TimeLine;
    // Write this before calling GetArticleShareTimes, since the reply itself is a separate, later
    // call.
    GetArticleShareTimesType _getArticleShareTimesType = GetArticleShareTimesType::AutoRefresh;
    // A one-time mark: regaining focus sets it, and the next activity reply that is read through
    // leaves the button's marker untouched and clears it.
    bool isBackGame = false;
    // Holds the id of the running countDownAct. It is emptied and refilled on each restart, so it
    // has at most one entry.
    std::vector<engine::RoutineId> _acttimeCorList;
    // The same arrangement for countDown. The two lists are separate because restarting one
    // countdown must not stop the other.
    std::vector<engine::RoutineId> _timeCorList;
    // Kept apart from the activity and share flags; resetting those does not touch it.
    bool resetGetUserInfo = false;
    ComponentRef gm;  // the play-screen controller
    ObjectRef txBgObj;
    // Found by name below the play screen's button group in OnCreate; stays empty when that child
    // is missing.
    ObjectRef _btnOpenSharePanelObj;
    // The activity button. Its child at index 1 is a marker that an activity reply lights and a
    // press on the ranking puts out.
    ObjectRef _btnSBObj;
    // ShowStartAni switches this object on and off.
    ObjectRef _startAniObj;
    ComponentRef _timeTip;  // a text element
    bool isShowButShare = false;
    ComponentRef _taskMgr;
    HbAutoType _hbAutoType = HbAutoType::None;
    // Set when the wallet started the pending account link: its reply withdraws the wallet's tier.
    bool _bindFromWallet = false;
    // Set by the panel whose press sent the last withdrawal of a red packet or tier: the task
    // panel's reply clears its row, the wallet's refreshes the wallet, whatever ids the reply holds.
    bool _tradeoutFromTask = false;
    ComponentRef _subscribe;
    float _subscribeMoneyNum = 0;
    engine::Ref<engine::storage::TextAsset> fruitData;   // the level table, read by Data
    engine::Ref<engine::storage::TextAsset> weaponData;  // the knife table, read by WeaponDataScriptable
    // Empty until the ranking panel is placed. The panel manager keeps the same controller, and
    // GetActInfoCallBack copies it from there when this one is empty.
    ComponentRef _worldHeroMgr;
    // Doubles as the test for whether the score panel was already placed; when set,
    // GetRewardCallBack shows it again instead of placing another.
    ComponentRef _atListPanel;
    ComponentRef _daysMgr;
    float _clickShareTimeCount = 0;

    static inline int round = 0;
    static inline int perRoundBoomCount = 0;
    static inline int pointCount = 0;
    // Seconds from now to the activity's end, computed from the server's end time. Zero or less
    // means it has ended and no end countdown is started.
    static inline int actEndSecond = 0;
    // Armed by each offline-reward reply, whatever its status, and disarmed by the pause hook
    // after one post.
    static inline bool offLineSend = false;

    // ---- dispatch and core ----
    void HttpPost(WebType webType, std::shared_ptr<WebForm> form, const std::string& postStr);
    // Turns an unbounded level number into a table row; apply it before indexing level data, not
    // to the number shown to the player.
    int DealWithDataLeve(int levelNow);
    // Needs the multiplier list loaded and sorted by ascending level; call it again after the
    // level or the list changes.
    void DealWithHbXiShu();
    void UpdateUserLevel(const std::string& str);
    void DealActiveHb();
    void GetActiveHbCallBack(const std::string& str);
    // Takes its input from the two interstitial fields and not from parameters.
    void AdScreenHis();
    void AdScreenHisCallBack(const std::string& str);
    void AdHisCallBack(const std::string& str);
    void OfflineRwardInfoCallBack(const std::string& str);
    void UpdateOffLineCallBack(const std::string& str);
    void SetItemRandm(int levelPerScore);
    void SetFruitTotalMoney(int fruitTotalMoney);
    void SetFruitMoney(int fruitMoney);
    void ShowStartAni(bool isShow);
    // Kills `tween` when there is one.
    void DealTwer(engine::Tween tween);
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // ---- login ----
    void GetUserInfo(const std::string& str);
    void DealAcrossTheDay();
    void DealAllWeapon();
    void ShowObj();
    void GetObj();
    void DealOnEnable();
    void DealServerData(const std::string& dataStr);
    void PostUserInit();
    void Init(const std::string& str);
    void LoadConfigureCallBack(const std::string& str);

    // ---- red packets, wallet and withdrawals ----
    void Despoit();
    void MyHbCallBack(const std::string& str);
    void LoadTaskPanelObj(ObjectRef taskPanelObj, std::function<void()> act);
    void LoadWalletObj(ObjectRef walletObj, std::function<void()> act);
    void ShowTaskPanel(const std::string& dataStr);
    void TaskMgrDealData(const std::string& dataStr);
    void MyHbRefresh();
    void MyHbRefreshCallBack(const std::string& str);
    void ShowWalletPanel(const std::string& dataStr);
    void WXBind(const std::string& result);
    void WxBindCallBack(const std::string& str);
    void Tradeout(int hbId);
    void TradeoutCallBack(const std::string& str);
    void UpdateHbTaskByPersent(const std::string& persent);
    void UpdateHbTaskByPersentCallBack(const std::string& str);
    void UpdateHbTaskAuto();
    void UpdateHbTaskAutoCallBack(const std::string& str);
    void UpdateHbTicket(const std::string& reward_ticket);
    void UpdateHbTicketCallBack(const std::string& str);
    void UpdateHbTicketAdCallBack(const std::string& str);
    void AdHis(const std::string& type);
    void DealTxObj();
    void ShowWeaponShop();
    void UpdateHbTask(const std::string& str);

    // ---- sign-in, reservation and share ----
    void OpenSignInPanel();
    void GetSignConf();
    void SubscribeOpenSignInPanel();
    void OpenSignInPanelWithOutData();
    void ShowSignPanel();
    void GetSignPanelData(std::function<void()> act);
    void GetSignConfCallBack(const std::string& str);
    void SignAdd();
    void SignAddCallBack(const std::string& str);
    void SignTradeout();
    void SignTradeoutCallBack(const std::string& str);
    void OpenScbscribePanel();
    void GetSuscribeScript(std::function<void()> act);
    void ShowSubscribeObj();
    void GetMakeDrawCallBack(const std::string& str);
    void AddMakeDraw();
    void AddMakeDrawCallBack(const std::string& str);
    void TradeoutMakeDraw(int task_id);
    void TradeoutMakeDrawCallBack(const std::string& str);
    void DealLoopPost();
    void AutoGetArticleShareTimes();
    void OpenSharePanel();
    void DealSharePanelData(std::function<void()> act);
    void SharePanelShow();
    void GetArticleShareTimes();
    void GetArticleShareTimesCallBack(const std::string& str);
    void ShareWX();
    void ShareWXLine();
    void DealClickShare();
    void GetArticleShare(const std::string& wechat_type);
    void GetArticleShareCallBack(const std::string& str);
    void ArticleTradeout();
    void ArticleTradeoutCallBack(const std::string& str);
    void DealSubscribeBtnShow(int level);
    void DealSignInBtnShow(int level);
    void DealActBtnShow(int level);

    // ---- activity, ranking and level-end score ----
    void GetActInfo();
    void GetActInfoCallBack(const std::string& str);
    void RankList();
    void DealCountDown();
    void ShowWorldHeroPanel(std::function<void()> act);
    void GetActRank(const std::string& str);
    void GetActRankSecond(const std::string& str);
    void WorldHeroMgrReceiveData(const std::string& dataStr);
    void GetActList(const std::string& str);
    void checkActFreeDown();
    void checkFreeDown();
    // Counts `start` down in one-second steps to the activity's end, then clears the shared
    // activity status. Start it through checkActFreeDown, which stops the previous run.
    engine::Routine countDownAct(int start);
    // Counts down to the activity's start, publishes the remaining seconds on each step and
    // fetches both lists at zero. Start it through checkFreeDown for the same reason.
    engine::Routine countDown(int start);
    void GetAtListScore();
    void GetRewardCallBack(const std::string& str);
    // Expects _atListPanel to be set already; with no panel controller the score is not shown.
    void ShowAtListPanel(int score, const std::string& userRankInfo, const std::string& timeInfo);
    void UpdateAtListScore(int score);
    void UpdateScore(const std::string& str);
    // Runs `act` at once when an object is passed in, otherwise after a new panel has been placed
    // and recorded.
    void LoadLevelCompPanel(ObjectRef levelCompObj, std::function<void()> act);
    void ShowLeveComp();
    // The result is never negative in ordinary ranges, because the order of the two times is
    // ignored.
    int GetSubSeconds(Util::DateTime startTimer, Util::DateTime endTimer);
    void DealActTime();

    // Pop-in of a panel's first child: scale 0, then 1 after `seconds` (linear, else eased out).
    void PopIn(ObjectRef panel, float seconds, bool linear);

protected:
    void OnCreate() override;
    // Looks up the scene objects before the enable step that follows, so GetObj has run when
    // DealOnEnable starts.
    void OnEnable() override;
    void OnStart() override;

private:
    engine::Tween clickLock_;  // the share click lock, on _clickShareTimeCount
};

// Lists fields, static values and methods by name, so a renamed or removed member must be changed
// here too. The private clickLock_ is not part of the list.
DESCRIBE_SHARED(DataManager, _offlineRewardPanel, _knifeParentTrans, _heroItemPrefab, _heroItemOldParent,
                _heroItemParent, _taskItemPrefab, _taskItemParent, ItemRandom, FruitTotalMoney, FruitMoney,
                InsertDataList, _adType, _ad_data, _intersAd_type, _intersAd_data, isShowFriendTip, _openActPanel,
                clickShare, _ShareType, _getArticleShareTimesType, isBackGame, _acttimeCorList, _timeCorList,
                resetGetUserInfo, gm, txBgObj, _btnOpenSharePanelObj, _btnSBObj, _startAniObj, _timeTip, isShowButShare,
                _taskMgr, _hbAutoType, _bindFromWallet, _tradeoutFromTask, _subscribe, _subscribeMoneyNum, fruitData,
                weaponData, _worldHeroMgr, _atListPanel, _daysMgr, _clickShareTimeCount, round, perRoundBoomCount,
                pointCount, actEndSecond, offLineSend, HttpPost, DealWithDataLeve, DealWithHbXiShu, UpdateUserLevel,
                DealActiveHb, GetActiveHbCallBack, AdScreenHis, AdScreenHisCallBack, AdHisCallBack,
                OfflineRwardInfoCallBack, UpdateOffLineCallBack, SetItemRandm, SetFruitTotalMoney, SetFruitMoney,
                ShowStartAni, DealTwer, OnApplicationPause, OnApplicationFocus, OnApplicationQuit, GetUserInfo,
                DealAcrossTheDay, DealAllWeapon, ShowObj, GetObj, DealOnEnable, DealServerData, PostUserInit, Init,
                LoadConfigureCallBack, Despoit, MyHbCallBack, LoadTaskPanelObj, LoadWalletObj, ShowTaskPanel,
                TaskMgrDealData, MyHbRefresh, MyHbRefreshCallBack, ShowWalletPanel, WXBind, WxBindCallBack, Tradeout,
                TradeoutCallBack, UpdateHbTaskByPersent, UpdateHbTaskByPersentCallBack, UpdateHbTaskAuto,
                UpdateHbTaskAutoCallBack, UpdateHbTicket, UpdateHbTicketCallBack, UpdateHbTicketAdCallBack, AdHis,
                DealTxObj, ShowWeaponShop, UpdateHbTask, OpenSignInPanel, GetSignConf, SubscribeOpenSignInPanel,
                OpenSignInPanelWithOutData, ShowSignPanel, GetSignPanelData, GetSignConfCallBack, SignAdd,
                SignAddCallBack, SignTradeout, SignTradeoutCallBack, OpenScbscribePanel, GetSuscribeScript,
                ShowSubscribeObj, GetMakeDrawCallBack, AddMakeDraw, AddMakeDrawCallBack, TradeoutMakeDraw,
                TradeoutMakeDrawCallBack, DealLoopPost, AutoGetArticleShareTimes, OpenSharePanel, DealSharePanelData,
                SharePanelShow, GetArticleShareTimes, GetArticleShareTimesCallBack, ShareWX, ShareWXLine,
                DealClickShare, GetArticleShare, GetArticleShareCallBack, ArticleTradeout, ArticleTradeoutCallBack,
                DealSubscribeBtnShow, DealSignInBtnShow, DealActBtnShow, GetActInfo, GetActInfoCallBack, RankList,
                DealCountDown, ShowWorldHeroPanel, GetActRank, GetActRankSecond, WorldHeroMgrReceiveData, GetActList,
                checkActFreeDown, checkFreeDown, countDownAct, countDown, GetAtListScore, GetRewardCallBack,
                ShowAtListPanel, UpdateAtListScore, UpdateScore, LoadLevelCompPanel, ShowLeveComp, GetSubSeconds,
                DealActTime, PopIn, OnCreate, OnEnable, OnStart)
