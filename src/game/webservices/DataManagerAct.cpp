// DataManager: the ranking activity with its two countdowns, the ranking lists and the level-end
// ranking score with the level-end panels.
#include <fmt/format.h>

#include <cstdlib>

#include "engine/graphics/Animator.h"
#include "engine/widgets/Text.h"
#include "game/core/DatePassHelper.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/AtListPanel.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/WorldHeroMgr.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/ActRecords.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/DataManagerSteps.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/Message.h"

using namespace data_steps;

namespace {
// The ranking opens above this level: level 10 still gets the toast, level 11 gets in.
constexpr int kActivityLevel = 10;
constexpr float kPopInSeconds = 0.3f;
constexpr float kAtListPopInSeconds = 0.5f;
constexpr double kCountDownStepSeconds = 1;
// The first-list and second-list kinds as the ranking panel knows them.
constexpr int kFirstList = static_cast<int>(WebType::GetActRank);
constexpr int kSecondList = static_cast<int>(WebType::GetActRankSecond);

// The ranking panel's controller, none until its panel is placed.
WorldHeroMgr* Hero(const engine::Ref<engine::Component>& hero) {
    // Gives null while the reference is empty, so callers test the pointer and carry on without
    // the panel.
    return hero.As<WorldHeroMgr>().Get();
}

// Accepts null, which lets the countdowns keep ticking while their text element does not exist.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Either step may yield null, the controller or its text; SetText copes with both.
engine::Text* CountDownText(const engine::Ref<engine::Component>& hero) {
    WorldHeroMgr* h = Hero(hero);
    return h ? h->_actCountDownTxt.Get() : nullptr;
}

// Shows the placed ranking panel and lets it slide in.
void ShowRankingPanel() {
    PanelManager& panels = Panels();
    panels.Show(PanelManager::PanelType::WorldHeroPanel, true);
    // Showing comes before the animator is touched, so the slide starts on an active panel. A
    // panel without an animator simply appears.
    if (WorldHeroMgr* hero = Hero(panels._worldHeroMgr))
        if (auto* anim = hero->gameObject().GetComponent<engine::Animator>()) anim->SetInteger("InOrOut", 0);
}

// An activity time as the server writes it, read as local time.
Util::DateTime ReadServerTime(const std::string& text) {
    // Patterns are tried in this order and the first that parses wins. The full date-and-time
    // forms come before the date-only one, so a time of day is not given up while a longer pattern
    // fits.
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd", "MM/dd/yyyy HH:mm:ss"})
        if (auto t = Util::ParseDate(text, pattern)) return *t;
    // No pattern fitted. The exception ends up in GetActInfoCallBack's handler, which logs it and
    // starts no countdown.
    throw std::invalid_argument("not a date and time: " + text);
}

// Sends the two list requests one after the other. Each form has a single field, so the post
// string is just that field's value. The replies go to different handlers and may arrive in either
// order.
void PostBothLists(DataManager& dm) {
    auto first = WebForm::Make();
    first->AddField("type", "first");
    dm.HttpPost(WebType::GetActRank, first, "first");
    auto second = WebForm::Make();
    second->AddField("type", "second");
    dm.HttpPost(WebType::GetActRankSecond, second, "second");
}
}  // namespace

void DataManager::GetActInfo() {
    HOTFIX(GetActInfo);
    HttpPost(WebType::GetActInfo, nullptr, "");
}

// Checks the reply first, then makes sure the ranking panel exists, and only then applies the
// activity state, because that state is written into the panel's controller. A reply without
// act_info or result_status changes nothing.
void DataManager::GetActInfoCallBack(const std::string& str) {
    HOTFIX(GetActInfoCallBack, str);
    Modules::LogErrorFormat("GetActInfo == {0}", str);
    Message m(str);
    if (m.status != 200) {
        Toast(m.errorMsg);
        return;
    }
    if (!m.DataHas("act_info")) return;
    Util::Json info = m.Data("act_info");
    // A missing start time counts as 0, which means the activity is already running.
    int startIn = Util::Has(info, "limit_start_time") ? Util::GetInt(info["limit_start_time"]) : 0;
    Modules::LogFormat("距离开始的时间 == {0}", startIn);
    if (!m.DataHas("result_status")) return;
    int resultStatus = Util::GetInt(m.Data("result_status"));
    engine::Ref<DataManager> self(this);
    // The activity data is captured by value: the panel may be placed after this method has
    // returned and `m` is gone.
    ShowWorldHeroPanel([self, info, startIn, resultStatus] {
        if (!self) return;
        DataManager& dm = *self;
        // Covers a panel that was placed earlier without this manager's own reference being set.
        if (!dm._worldHeroMgr) dm._worldHeroMgr = Panels()._worldHeroMgr;
        Modules::LogErrorFormat("_worldHeroMgr == {0}", !dm._worldHeroMgr);
        WorldHeroMgr::_statusActivity = resultStatus;
        // Only status 1 is a running activity. Any other value hides the marker and the button and
        // skips the countdowns.
        if (resultStatus != 1) {
            SetChildActive(dm._btnSBObj, 1, false);
            SetActive(dm._btnSBObj, false);
            return;
        }
        try {
            Util::DateTime end = ReadServerTime(TextOf(info, "end_time"));
            Util::DateTime now = Util::DateNow();
            // End minus now, so a future end is positive: one minute ahead gives 60. A past end
            // gives zero or less and shows the ended text instead of starting a countdown.
            actEndSecond = static_cast<int>((end - now).count());
            if (actEndSecond <= 0)
                SetText(CountDownText(dm._worldHeroMgr), "活动已结束");
            else
                dm.checkActFreeDown();
            Modules::LogErrorFormat("time_new2 == {0}", Util::FormatDate(now, "yyyy/MM/dd HH:mm:ss"));
            Modules::LogErrorFormat("time_new1 == {0}", Util::FormatDate(end, "yyyy/MM/dd HH:mm:ss"));
            SetActive(dm._btnSBObj, true);
            // After a return from the background the marker keeps its state, so a player who
            // already dismissed it does not see it light up again. The mark is then cleared so
            // that it affects one reply only.
            if (!dm.isBackGame) SetChildActive(dm._btnSBObj, 1, true);
            dm.isBackGame = false;
            // Must be stored before checkFreeDown, which takes its starting value from this field.
            WorldHeroMgr::_limitStartTime = startIn;
            WorldHeroMgr* hero = Hero(dm._worldHeroMgr);
            if (hero) hero->_actId = Util::GetInt(Util::Member(info, "act_id"));
            // Before the start the panel shows its waiting state and the start countdown runs; at
            // zero or below the activity is shown at once.
            if (startIn > 0) {
                if (hero) hero->ShowActivity(false);
                dm.checkFreeDown();
            } else {
                if (hero) hero->ShowActivity(true);
            }
        } catch (const std::exception& e) {
            Modules::LogError(fmt::format("GetActInfo could not read the activity: {}", e.what()));
        }
    });
}

// Handles a press on the ranking button. Low levels get a toast and stop; otherwise the time to
// the start decides what opens.
void DataManager::RankList() {
    HOTFIX(RankList);
    if (Level() <= kActivityLevel) {
        Toast("通过第10关后解锁，最高奖30元");
        return;
    }
    int startIn = WorldHeroMgr::_limitStartTime;
    // With time left, say 90 seconds, the panel opens in its waiting state and no list is
    // requested. At exactly 0 both lists are requested and the first reply opens the panel. A
    // negative value does neither.
    if (startIn > 0) {
        ShowWorldHeroPanel(ShowRankingPanel);
    } else if (startIn == 0) {
        PostBothLists(*this);
    }
    // The press counts as seen, so the marker goes out whichever branch ran.
    SetChildActive(_btnSBObj, 1, false);
    GetJavaManager::GetInstance().MobEvent("click_rankBtn");
}

// Refreshes both lists when the start countdown ends. The flag is lowered before posting so that
// the first-list reply fills the panel without popping it up over play.
void DataManager::DealCountDown() {
    HOTFIX(DealCountDown);
    _openActPanel = false;
    PostBothLists(*this);
    Modules::LogErrorFormat("点击排行榜的时间 == {0}", NowText());
}

// Makes sure the ranking panel exists, then runs `act`. The placing step stores the controller in
// the panel manager and here, so code inside `act` can use either.
void DataManager::ShowWorldHeroPanel(std::function<void()> act) {
    HOTFIX(ShowWorldHeroPanel, act);
    engine::Ref<DataManager> self(this);
    PlaceOnce(
        "WorldHerosPanel", &PanelManager::_worldHeroPalObj,
        [self](engine::SceneObject& panel) {
            auto* hero = panel.GetComponent<WorldHeroMgr>();
            Panels()._worldHeroMgr = hero;
            if (self) self->_worldHeroMgr = hero;
        },
        std::move(act));
}

// Receives the first list. Unless a silent refresh asked for it, the panel is opened before the
// status is looked at, so a failed reply still opens it and shows the tip there.
void DataManager::GetActRank(const std::string& str) {
    HOTFIX(GetActRank, str);
    if (_openActPanel) {
        ShowWorldHeroPanel(ShowRankingPanel);
    } else {
        // The silent refresh has been served; the next reply opens the panel again.
        _openActPanel = true;
    }
    Modules::LogErrorFormat("收到榜单数据时间 == {0}", NowText());
    Modules::LogErrorFormat("GetActRank == {0}", str);
    Message m(str);
    if (m.status == 200 && m.HasData()) {
        if (WorldHeroMgr* hero = Hero(_worldHeroMgr); hero && m.DataHas("user_self_rank"))
            hero->SetSelfRank(m.Data("user_self_rank").dump());
        // The list is passed on as text because WorldHeroMgrReceiveData takes raw JSON and does
        // its own parsing.
        WorldHeroMgrReceiveData(m.Data("list").dump());
    } else if (WorldHeroMgr* hero = Hero(_worldHeroMgr)) {
        hero->DealFriendTip(kFirstList);
    }
}

// Receives the second list and never opens the panel. A 200 reply without data hands over an empty
// list; the tip is shown only for status 0, so other failures leave the panel as it was.
void DataManager::GetActRankSecond(const std::string& str) {
    HOTFIX(GetActRankSecond, str);
    Modules::LogFormat("GetActRankSecond == {0}", str);
    ActRank reply = Util::FromJson<ActRank>(str);
    if (reply.status == 200) {
        std::vector<UserRank> list = reply.data ? reply.data->list : std::vector<UserRank>{};
        if (WorldHeroMgr* hero = Hero(_worldHeroMgr)) hero->ReceiveData(std::move(list), kSecondList);
    } else if (WorldHeroMgr* hero = Hero(_worldHeroMgr); hero && reply.status == 0) {
        hero->DealFriendTip(kSecondList);
    }
}

void DataManager::WorldHeroMgrReceiveData(const std::string& dataStr) {
    HOTFIX(WorldHeroMgrReceiveData, dataStr);
    Util::Json array = Util::GetJsonArray(dataStr);
    std::vector<UserRank> list;
    // A null array is not parsed; the controller then receives an empty list.
    if (!array.is_null()) json_record::ReadValue(array, list, "list");
    if (WorldHeroMgr* hero = Hero(_worldHeroMgr)) hero->ReceiveData(std::move(list), kFirstList);
}

void DataManager::GetActList(const std::string& str) {
    HOTFIX(GetActList, str);
    Modules::LogFormat("GetActList == {0}", str);
}

// Restarts the end countdown. The previous routine is stopped first, since activity replies come
// repeatedly and two routines would both write the same text.
void DataManager::checkActFreeDown() {
    HOTFIX(checkActFreeDown);
    for (auto id : _acttimeCorList) engine::StopRoutine(id);
    _acttimeCorList.clear();
    // A result of -1 makes the current time the stored mark; an existing mark is left alone.
    if (DatePassHelper::getSecPassed("ActEnd") == -1)
        DatePassHelper::saveNowToPref("ActEnd", DateFormat::ddMMyyyyhhmmss);
    // The id is kept only when the routine really started, so the list holds nothing that cannot
    // be stopped.
    if (auto id = engine::StartRoutine(this, countDownAct(actEndSecond))) _acttimeCorList.push_back(id);
}

// Shows the remaining time and then waits a second. Starting from 2 it shows 2, then 1, then the
// ended text after about two seconds; a start of zero or less ends at once.
engine::Routine DataManager::countDownAct(int start) {
    HOTFIX_ROUTINE(countDownAct, start)
    int n = start;
    while (true) {
        // Looked up again on each step, because the panel may be placed or removed during the
        // wait.
        engine::Text* text = CountDownText(_worldHeroMgr);
        if (n <= 0) {
            WorldHeroMgr::_statusActivity = 0;
            SetText(text, "活动已结束");
            DatePassHelper::saveNowToPref("ActEnd", DateFormat::ddMMyyyyhhmmss);
            co_return;
        }
        SetText(text, "活动倒计时：" + DatePassHelper::splitSecondToStringAct(n));
        --n;
        auto wait = engine::WaitSeconds(kCountDownStepSeconds);
        co_await wait;
    }
}

// Restarts the start countdown from the shared remaining time. As with the end countdown, the old
// routine is stopped so that only one writes the tip and the shared value.
void DataManager::checkFreeDown() {
    HOTFIX(checkFreeDown);
    for (auto id : _timeCorList) engine::StopRoutine(id);
    _timeCorList.clear();
    if (DatePassHelper::getSecPassed("ActRank") == -1)
        DatePassHelper::saveNowToPref("ActRank", DateFormat::ddMMyyyyhhmmss);
    if (auto id = engine::StartRoutine(this, countDown(WorldHeroMgr::_limitStartTime))) _timeCorList.push_back(id);
}

// Publishes the time left on each step, so a start of 2 gives 2, 1 and then the zero branch. The
// tip element is shown first and hidden at the end; a missing tip or panel does not stop the
// count.
engine::Routine DataManager::countDown(int start) {
    HOTFIX_ROUTINE(countDown, start)
    if (_timeTip) _timeTip->gameObject().SetActive(true);
    int n = start;
    while (true) {
        if (n <= 0) {
            // Cleared before the lists are requested, so a press on the ranking from here on takes
            // the already-started branch in RankList.
            WorldHeroMgr::_limitStartTime = 0;
            SetText(_timeTip.As<engine::Text>().Get(), DatePassHelper::splitSecondToString(0));
            if (_timeTip) _timeTip->gameObject().SetActive(false);
            if (WorldHeroMgr* hero = Hero(_worldHeroMgr)) hero->TimeDeal(0);
            DealCountDown();
            DatePassHelper::saveNowToPref("ActRank", DateFormat::ddMMyyyyhhmmss);
            co_return;
        }
        // The shared value follows the local one, so RankList and a restarted countdown see the
        // time that is really left.
        WorldHeroMgr::_limitStartTime = n;
        if (WorldHeroMgr* hero = Hero(_worldHeroMgr)) hero->TimeDeal(n);
        SetText(_timeTip.As<engine::Text>().Get(), DatePassHelper::splitSecondToString(n));
        --n;
        auto wait = engine::WaitSeconds(kCountDownStepSeconds);
        co_await wait;
    }
}

// Asks for the level-end score; GetRewardCallBack then decides between the score panel and the
// plain level-complete panel.
void DataManager::GetAtListScore() {
    HOTFIX(GetAtListScore);
    HttpPost(WebType::AtListGetReward, nullptr, "");
    Modules::LogErrorFormat("请求冲榜积分数据时间 == {0}", NowText());
    GetJavaManager::GetInstance().MobEvent("pop_scoreView");
}

// Every path that cannot show a ranking score falls back to levelComplete, because the player
// would otherwise be left with no panel after the level.
void DataManager::GetRewardCallBack(const std::string& str) {
    HOTFIX(GetRewardCallBack, str);
    Modules::LogErrorFormat("GetReward == {0}", str);
    Modules::LogErrorFormat("获得回调的时间 == {0}", NowText());
    engine::Ref<DataManager> self(this);
    // Without a ranking score the level still ends: bonus 0 and the level-complete panel.
    auto levelComplete = [self] {
        if (!self) return;
        // The bonus is reset in both places before the panel opens, so a score from an earlier
        // level does not carry over.
        self->SetItemRandm(0);
        Bar().SetAtListScore(0);
        Fruit::GameManager* screen = self->gm.As<Fruit::GameManager>().Get();
        ObjectRef levComp = screen ? screen->LevComp : nullptr;
        self->LoadLevelCompPanel(levComp, [self] {
            if (self) self->ShowLeveComp();
        });
    };
    int score = 0;
    std::string rankMsg, timeInfo;
    try {
        Message m(str);
        // A missing rank_msg and an empty one both end the level plainly, but the empty one also
        // marks the activity as over.
        if (!m.DataHas("rank_msg")) {
            levelComplete();
            return;
        }
        rankMsg = Util::GetString(m.Data("rank_msg"));
        if (rankMsg.empty()) {
            WorldHeroMgr::_statusActivity = 0;
            levelComplete();
            return;
        }
        score = Util::GetInt(m.Data("reward_score"));
        timeInfo = Util::GetString(m.Data("rank_msg_two"));
    } catch (const std::exception& e) {
        // A reply that cannot be read must not block the end of the level, so the fallback runs
        // before the error is logged.
        levelComplete();
        Modules::LogErrorFormat("匹配服务器字段报错 == {0}", std::string(e.what()));
        return;
    }
    // Holds copies of the score and texts, since placing the panel may complete later.
    auto show = [self, score, rankMsg, timeInfo] {
        if (self) self->ShowAtListPanel(score, rankMsg, timeInfo);
    };
    if (_atListPanel) {
        show();
        return;
    }
    PlaceOnGameCanvas("AtListPanel", [self, show](engine::SceneObject& panel) {
        if (!self) return;
        // Both references are stored before show(), which reaches the panel through them.
        Panels()._atListPalObj = &panel;
        self->_atListPanel = panel.GetComponent<AtListPanel>();
        show();
    });
}

// The panel is shown first, then popped in and filled; without a controller it stays shown but
// gets no score.
void DataManager::ShowAtListPanel(int score, const std::string& userRankInfo, const std::string& timeInfo) {
    HOTFIX(ShowAtListPanel, score, userRankInfo, timeInfo);
    Panels().Show(PanelManager::PanelType::AtListPanel, true);
    AtListPanel* panel = _atListPanel.As<AtListPanel>().Get();
    if (!panel) return;
    PopIn(&panel->gameObject(), kAtListPopInSeconds, false);
    panel->SetScore(score, userRankInfo, timeInfo);
}

// The form holds one field, so the post string is the same number; 120 is sent as "120" in both.
void DataManager::UpdateAtListScore(int score) {
    HOTFIX(UpdateAtListScore, score);
    auto form = WebForm::Make();
    form->AddField("user_score", std::to_string(score));
    HttpPost(WebType::UpdateScore, form, std::to_string(score));
}

// The reply is only logged; no score kept here changes.
void DataManager::UpdateScore(const std::string& str) {
    HOTFIX(UpdateScore, str);
    Modules::LogFormat("UpdateScore == {0}", str);
}

// Runs `act` right away for an existing panel. Otherwise a new one is placed and recorded in the
// panel manager and, when present, the play screen, before `act` runs, so that ShowLeveComp can
// find it.
void DataManager::LoadLevelCompPanel(ObjectRef levelCompObj, std::function<void()> act) {
    HOTFIX(LoadLevelCompPanel, levelCompObj, act);
    if (levelCompObj) {
        if (act) act();
        return;
    }
    engine::Ref<DataManager> self(this);
    PlaceOnGameCanvas("LevelComp", [self, act](engine::SceneObject& panel) {
        Panels()._levelCompObj = &panel;
        if (Fruit::GameManager* screen = self ? self->gm.As<Fruit::GameManager>().Get() : nullptr)
            screen->LevComp = &panel;
        if (act) act();
    });
}

// Prefers the play screen's panel and falls back to the panel manager's. Instance is tested first
// because this can run while no panel manager exists. With neither panel, nothing is shown.
void DataManager::ShowLeveComp() {
    HOTFIX(ShowLeveComp);
    Fruit::GameManager* screen = gm.As<Fruit::GameManager>().Get();
    ObjectRef levComp = screen ? screen->LevComp : nullptr;
    if (!levComp && PanelManager::Instance) levComp = Panels()._levelCompObj;
    if (!levComp) return;
    levComp->SetActive(true);
    PopIn(levComp, kPopInSeconds, true);
}

// Takes the absolute difference, so times 90 seconds apart give 90 in either order.
int DataManager::GetSubSeconds(Util::DateTime startTimer, Util::DateTime endTimer) {
    HOTFIX(GetSubSeconds, startTimer, endTimer);
    return static_cast<int>(std::llabs((endTimer - startTimer).count()));
}

void DataManager::DealActTime() {
    HOTFIX(DealActTime);
}
