/*
 * Declares the panel's scene references, the two stored lists and the row items they share. A list
 * comes in through ReceiveData, is kept in its own vector and reaches the screen through DealData,
 * which the two toggle handlers also call. Scene references are checked before use, so a panel
 * with some of them unset still runs and leaves out what they would show.
 */
#pragma once
// The activity ranking panel: the current and the previous contest's lists, the player's own rank,
// points and reward, and the countdown to the contest's start.
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/rewards/HeroItem.h"
#include "game/webservices/ActRecords.h"

class WorldHeroMgr : public engine::Component {
    PATCHABLE(WorldHeroMgr, engine::Component)
public:
    WorldHeroMgr();
    // Where the list content starts once it holds a long list, for the list layout of the template.
    static constexpr float kLongListY = -3514.408f;
    // Compared with the number of children the container had before a draw, not with the length of
    // the new list.
    static constexpr int kLongListRows = 7;

    // Static, so every instance sees the same value, and it outlives the panel. Above 0, OnEnable
    // shows the countdown instead of the started state.
    static inline int _limitStartTime = 0;
    static inline int _statusActivity = 0;

    // DealData hides the children of this container and repositions it for either list; without it
    // nothing is drawn.
    engine::Ref<engine::SceneObject> _parentOld;
    engine::Ref<engine::SceneObject> _parentThis;
    engine::Ref<engine::ScrollRect> _thisRankingScroll;
    engine::Ref<engine::ScrollRect> _OldRankScroll;
    engine::Ref<engine::Toggle> _thisRankingToggle;
    engine::Ref<engine::Toggle> _oldRankingToggle;
    engine::Ref<engine::Text> _rankingTxt;
    engine::Ref<engine::Text> _ingefralTxt;
    engine::Ref<engine::Text> _rewardMoneyTxt;
    engine::Ref<engine::SceneObject> _startActivityObj;
    engine::Ref<engine::Text> _activityTxt;
    engine::Ref<engine::Text> _actCountDownTxt;
    engine::Ref<engine::SceneObject> _bottomObj;
    engine::Ref<engine::SceneObject> _scorllBgBottomObj;
    engine::Ref<engine::SceneObject> _ruleDscPalObj;
    engine::Ref<engine::SceneObject> _friendTipsObj;
    engine::Ref<engine::Text> _friendTipsTxt;
    engine::Ref<engine::SceneObject> _topObj;
    // Its copies must carry a HeroItem component; DealData stops at the first copy without one.
    engine::Ref<engine::SceneObject> _rowTemplate;
    engine::Ref<engine::SceneObject> _rootObj;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Sprite> _defaultHeadIcon;
    int _actId = 0;
    // Indexed like the list on display. It grows to the longest list drawn so far, and spare rows
    // are hidden rather than removed.
    std::vector<engine::Ref<HeroItem>> heroItems;
    // Parent for newly created rows; when unset, DealData falls back to _parentOld.
    engine::Ref<engine::SceneObject> _trans;
    // Downloaded avatars by address; the first sprite of an address stays. Scripts do not see it.
    std::map<std::string, engine::Ref<engine::Sprite>> _spritDic;
    // Besides supplying the rows, whether each list is empty decides which tip is shown.
    std::vector<UserRank> thisUserRanks;
    std::vector<UserRank> oldUserRanks;

    void ReceiveData(std::vector<UserRank> list, int type);
    void SetSelfRank(const std::string& text);
    void DealFriendTip(int type);
    // Expects the seconds left; reaching 0 switches the panel to its started state.
    void TimeDeal(int seconds);
    void ShowActivity(bool started);
    void ClosePanel();
    void Close();
    void ResetPos();
    void ShowNowFriendTip(bool isOn);
    void ShowOldFriendTip(bool isOn);
    void ShowScrool(int type);
    void SpawnRankItem();
    engine::Sprite* GetSprite(const std::string& address);
    void AddSprite(const std::string& address, engine::Sprite* sprite);
    // Takes its own copy of the list before filling rows, so passing one of the members is
    // allowed.
    void DealData(const std::vector<UserRank>& list);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

DESCRIBE_SHARED(WorldHeroMgr, _limitStartTime, _statusActivity, _parentOld, _parentThis, _thisRankingScroll,
                _OldRankScroll, _thisRankingToggle, _oldRankingToggle, _rankingTxt, _ingefralTxt, _rewardMoneyTxt,
                _startActivityObj, _activityTxt, _actCountDownTxt, _bottomObj, _scorllBgBottomObj, _ruleDscPalObj,
                _friendTipsObj, _friendTipsTxt, _topObj, _rowTemplate, _rootObj, _animator, _defaultHeadIcon, _actId,
                heroItems, _trans, thisUserRanks, oldUserRanks, ReceiveData, SetSelfRank, DealFriendTip, TimeDeal,
                ShowActivity, ClosePanel, Close, ResetPos, ShowNowFriendTip, ShowOldFriendTip, ShowScrool,
                SpawnRankItem, GetSprite, AddSprite, DealData, OnEnable, OnDisable)
