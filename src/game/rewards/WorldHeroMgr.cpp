/*
 * Keeps two ranking lists and draws one of them at a time into a shared set of rows. ReceiveData
 * stores a list by its type and draws the current one at once; the previous one waits until
 * ShowOldFriendTip draws it. DealData does the drawing for both: it hides the old rows, then
 * reuses or creates as many as the list needs. TimeDeal and ShowActivity switch between countdown
 * and started state, and ClosePanel leads to Close after a delay.
 */
#include "game/rewards/WorldHeroMgr.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "game/core/DatePassHelper.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/Util.h"
#include "game/core/UtilRecords.h"
#include "game/rewards/RewardTexts.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/WebType.h"

WorldHeroMgr::WorldHeroMgr() {
    HOTFIX_CTOR();
}

namespace {
constexpr float kCloseDelay = 0.5f;
constexpr int kCurrentList = static_cast<int>(WebType::GetActRank);
constexpr int kPreviousList = static_cast<int>(WebType::GetActRankSecond);
const char* const kRulesSeenKey = "RuleDscPal";

void SetActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}
}  // namespace

void WorldHeroMgr::OnEnable() {
    HOTFIX(OnEnable);
    if (_thisRankingToggle) _thisRankingToggle->SetIsOn(true);
    if (_oldRankingToggle) _oldRankingToggle->SetIsOn(false);
    SetActive(_bottomObj, true);
    SetActive(_scorllBgBottomObj, true);
    // A start time of 0 or less counts as started, so without a pending countdown the panel opens
    // in its started state.
    ShowActivity(_limitStartTime <= 0);
    // The rules open by themselves only while the key is missing; storing it here keeps them
    // closed on later openings.
    if (!engine::Settings::HasKey(kRulesSeenKey)) {
        SetActive(_ruleDscPalObj, true);
        engine::Settings::SetInt(kRulesSeenKey, 1);
    } else {
        SetActive(_ruleDscPalObj, false);
    }
}

void WorldHeroMgr::OnDisable() {
    HOTFIX(OnDisable);
    if (_thisRankingToggle) _thisRankingToggle->SetIsOn(true);
    if (_oldRankingToggle) _oldRankingToggle->SetIsOn(false);
    SetActive(_bottomObj, false);
    SetActive(_scorllBgBottomObj, false);
}

void WorldHeroMgr::ReceiveData(std::vector<UserRank> list, int type) {
    HOTFIX(ReceiveData, list, type);
    // A list of any other type is dropped. The lists are moved in, so the argument must not be
    // read after this.
    if (type == kPreviousList) {
        oldUserRanks = std::move(list);
        _trans = _parentOld;
    } else if (type == kCurrentList) {
        thisUserRanks = std::move(list);
        _trans = _parentOld;
        DealData(thisUserRanks);
    }
}

void WorldHeroMgr::DealData(const std::vector<UserRank>& list) {
    HOTFIX(DealData, list);
    if (!_parentOld) return;
    const auto& children = _parentOld->transform().Children();
    // Counted before rows are added, with hidden children included. It decides the repositioning
    // at the end: a container that starts with 0 children stays where it is even if 10 rows are
    // drawn, while one that already has 7 is moved.
    size_t shownBefore = children.size();
    for (engine::Transform* child : children) child->gameObject().SetActive(false);
    if (_friendTipsTxt) {
        if (list.empty()) {
            _friendTipsTxt->gameObject().SetActive(true);
            if (thisUserRanks.empty()) _friendTipsTxt->text = "暂无用户上榜";
            if (oldUserRanks.empty()) _friendTipsTxt->text = "无用户数据";
        } else {
            _friendTipsTxt->gameObject().SetActive(false);
        }
    }
    // A copy: a row's fill may reach back into the panel's lists.
    std::vector<UserRank> rows = list;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row i shows entry i. With 3 items and 5 entries, rows 0 to 2 are reused and 3 and 4 are
        // created; an empty reference within the vector is replaced in place, so the indexes keep
        // matching.
        HeroItem* row = i < heroItems.size() ? heroItems[i].Get() : nullptr;
        if (!row) {
            if (!_rowTemplate) break;
            engine::Transform* parent = _trans ? &_trans->transform() : &_parentOld->transform();
            engine::SceneObject& copy = engine::Scene::Current().Instantiate(*_rowTemplate, parent);
            copy.transform().SetLocalPosition({0, 0, 0});
            copy.transform().SetLocalScale({1, 1, 1});
            row = copy.GetComponent<HeroItem>();
            if (!row) break;
            if (i < heroItems.size())
                heroItems[i] = row;
            else
                heroItems.push_back(row);
        }
        // All children were hidden above, so a reused row has to be switched on again; rows beyond
        // the end of a shorter list stay hidden.
        row->gameObject().SetActive(true);
        row->SetData(rows[i], this);
    }
    if (shownBefore >= static_cast<size_t>(kLongListRows)) _parentOld->transform().SetLocalPosition({0, kLongListY, 0});
}

void WorldHeroMgr::ShowNowFriendTip(bool isOn) {
    HOTFIX(ShowNowFriendTip, isOn);
    // Being switched off needs no work here.
    if (!isOn) return;
    if (!thisUserRanks.empty()) {
        // ShowOldFriendTip hides this container when the previous list is empty, so it has to be
        // shown again before rows can be seen.
        SetActive(_parentOld, true);
        SetActive(_friendTipsObj, false);
    } else {
        SetActive(_friendTipsObj, true);
        DealFriendTip(kCurrentList);
    }
    // Called for an empty list too, since that is what hides the rows left from the other list.
    DealData(thisUserRanks);
}

void WorldHeroMgr::ShowOldFriendTip(bool isOn) {
    HOTFIX(ShowOldFriendTip, isOn);
    Modules::LogFormat("ShowFriendTip == {0}", isOn);
    if (isOn && oldUserRanks.empty()) {
        SetActive(_parentOld, false);
        SetActive(_topObj, false);
        SetActive(_friendTipsObj, true);
        DealFriendTip(kPreviousList);
        // Returns early because the lines at the end would show the top object again and hide the
        // tip just set.
        return;
    }
    if (isOn) DealData(oldUserRanks);
    // Also reached with isOn false, so leaving the previous list takes its tip away.
    SetActive(_topObj, true);
    SetActive(_friendTipsObj, false);
}

void WorldHeroMgr::DealFriendTip(int type) {
    HOTFIX(DealFriendTip, type);
    // Sets the wording only; the callers show the object that holds it.
    if (!_friendTipsTxt) return;
    if (type == kPreviousList)
        _friendTipsTxt->text = "暂无用户数据";
    else if (type == kCurrentList)
        _friendTipsTxt->text = "暂无用户上榜";
}

void WorldHeroMgr::SetSelfRank(const std::string& text) {
    HOTFIX(SetSelfRank, text);
    UserSelfRank self;
    try {
        self = Util::FromJson<UserSelfRank>(text);
    } catch (const std::exception& e) {
        Modules::LogError(std::string("WorldHeroMgr: the own rank is not readable: ") + e.what());
        // Text that cannot be parsed leaves all three labels as they were.
        return;
    }
    // Rank 0 stands for no place in the list and is shown as a word, not a number.
    if (_rankingTxt) _rankingTxt->text = self.rank == 0 ? "无" : std::to_string(self.rank);
    if (_ingefralTxt) _ingefralTxt->text = std::to_string(self.user_score);
    if (_rewardMoneyTxt) _rewardMoneyTxt->text = reward_texts::FenToYuan(self.amount);
}

void WorldHeroMgr::TimeDeal(int seconds) {
    HOTFIX(TimeDeal, seconds);
    if (seconds < 0) return;
    if (_activityTxt) _activityTxt->text = "倒计时:" + DatePassHelper::splitSecondToString(seconds);
    // At 0 the label is written and then hidden, because ShowActivity shows either the start
    // object or the countdown, not both. Negative values change nothing.
    if (seconds == 0) ShowActivity(true);
}

void WorldHeroMgr::ShowActivity(bool started) {
    HOTFIX(ShowActivity, started);
    SetActive(_startActivityObj, started);
    if (_activityTxt) _activityTxt->gameObject().SetActive(!started);
}

void WorldHeroMgr::ClosePanel() {
    HOTFIX(ClosePanel);
    if (_animator) _animator->SetInteger("InOrOut", 1);
    // The method is named by a string, so renaming Close means changing it here as well. The delay
    // leaves half a second for the animator's change before the panel is hidden.
    engine::Timers::Invoke(this, "Close", kCloseDelay);
}

void WorldHeroMgr::Close() {
    HOTFIX(Close);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::WorldHeroPanel, false);
    if (_rootObj) _rootObj->transform().SetLocalPosition({0, 0, 0});
    // The rows are hidden but kept in heroItems, so the next DealData can fill them again without
    // creating new ones.
    for (auto& row : heroItems)
        if (row) row->gameObject().SetActive(false);
}

void WorldHeroMgr::ResetPos() {
    HOTFIX(ResetPos);
    if (_rootObj) _rootObj->transform().SetPosition({0, 0, 0});
    Close();
}

void WorldHeroMgr::ShowScrool(int type) {
    HOTFIX(ShowScrool, type);
    if (type == kPreviousList) {
        // Affects only rows that DealData creates later; existing rows keep their parent.
        _trans = _parentOld;
        if (_OldRankScroll) _OldRankScroll->gameObject().SetActive(true);
    } else if (type == kCurrentList) {
        _trans = _parentThis;
        if (_thisRankingScroll) _thisRankingScroll->gameObject().SetActive(true);
    }
}

void WorldHeroMgr::SpawnRankItem() {
    HOTFIX(SpawnRankItem);
}

engine::Sprite* WorldHeroMgr::GetSprite(const std::string& address) {
    HOTFIX(GetSprite, address);
    auto it = _spritDic.find(address);
    // Null means that no sprite has been added for this address.
    return it == _spritDic.end() ? nullptr : it->second.Get();
}

void WorldHeroMgr::AddSprite(const std::string& address, engine::Sprite* sprite) {
    HOTFIX(AddSprite, address, sprite);
    _spritDic.emplace(address, sprite);
}

DEFINE_DESCRIPTION(WorldHeroMgr)
