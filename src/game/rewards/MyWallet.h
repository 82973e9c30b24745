/*
 * The reply kept in _data feeds the whole panel: SetData refills it together with the ids and
 * player figures copied from it, and the tier methods read those. Call SetData before any method
 * that looks up a tier; until then draw_task has nothing from a reply and the lookups have no tier
 * to work on. The video lock is separate state, held by _isWatch and lockTween_, and a new reply
 * does not reset it.
 */
#pragma once
// The wallet: the player's red-packet tickets and their cash value, a row of withdrawal tiers with
// the conditions of the selected one, the withdraw, watch-video and condition-not-met buttons, and
// rewarded videos that count toward a tier's video condition.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/webservices/HbRecords.h"

class MyWallet : public engine::Component {
    PATCHABLE(MyWallet, engine::Component)
public:
    MyWallet();
    // Button kinds of DealBtnShow, and the pictures of the condition-not-met kind.
    static constexpr int kWithdrawKind = 1;
    static constexpr int kVideoKind = 2;
    static constexpr int kNotMetKind = 3;
    static constexpr int kLevelPicture = 1;
    static constexpr int kTicketPicture = 2;

    engine::Ref<engine::Text> _totalMoneyTxt;
    engine::Ref<engine::Text> _rmbTxt;
    engine::Ref<engine::SceneObject> _withdrawalBtnGroupObj;
    engine::Ref<engine::Text> _condition1Txt;
    engine::Ref<engine::Text> _condition2Txt;
    HBDataList _data;
    // Copied from the reply by SetData; the level and video conditions compare these copies, not
    // the values inside _data.
    int user_level = 0;
    int user_ad_times = 0;
    // Follows the reply alone, while selected_hb_id starts equal to it and then changes with each
    // DealFriendTip call.
    int default_hb_id = 0;
    int selected_hb_id = 0;
    engine::Ref<engine::SceneObject> _rootObj;
    engine::Ref<engine::SceneObject> _noBindWXObj;
    engine::Ref<engine::Text> _versionDscTxt;
    engine::Ref<engine::SceneObject> _withdrawalBtnObj;
    engine::Ref<engine::SceneObject> _watchVideoBtnObj;
    engine::Ref<engine::Image> _levelLessBtnObj;
    engine::Ref<engine::SceneObject> _btnTrans;
    // Elapsed part of the video lock, from 0 to 1, not seconds.
    float _watchVideoTimeCount = 0;
    bool _isWatch = true;
    // Length of the video lock in seconds. WatchVideoClick sets it again on each press that finds
    // the button unlocked, so another value lasts only until then.
    float randomTime = 5;
    // Limit for the stored "ad_count"; also set again by WatchVideoClick.
    int watchAdTime = 20;
    std::string tipTxt = "广告视频加载中，请稍后...";
    std::vector<engine::Ref<engine::Sprite>> _btnSprList;

    void SetData(const std::string& dataText);
    void DealFriendTip(int id);
    void DealBtnShow(int kind, int picture);
    void BtnImgShow(const Draw_Task& task);
    void DealBtnSelected(const Draw_Task& task);
    int GetDefaultHbAmount();
    void ClickWithdrawalBtn();
    void ClickLevelLessBtn();
    void WatchVideoClick();
    void BindWX();
    void CancelBind();
    void ClosePanel();
    void Close();
    void TipTween(engine::Ref<engine::SceneObject> target);
    void OpenHelpView();
    void adTimeControl();

protected:
    void OnEnable() override;

private:
    const Draw_Task* TierOf(int id) const;
    void StartWatchLock();
    // Kept so that a paid video can tell whether a lock timer is still running before it starts
    // another.
    engine::Tween lockTween_;
};

DESCRIBE_SHARED(MyWallet, _totalMoneyTxt, _rmbTxt, _withdrawalBtnGroupObj, _condition1Txt, _condition2Txt, _data,
                user_level, user_ad_times, default_hb_id, selected_hb_id, _rootObj, _noBindWXObj, _versionDscTxt,
                _withdrawalBtnObj, _watchVideoBtnObj, _levelLessBtnObj, _btnTrans, _watchVideoTimeCount, _isWatch,
                randomTime, watchAdTime, tipTxt, _btnSprList, SetData, DealFriendTip, DealBtnShow, BtnImgShow,
                DealBtnSelected, GetDefaultHbAmount, ClickWithdrawalBtn, ClickLevelLessBtn, WatchVideoClick, BindWX,
                CancelBind, ClosePanel, Close, TipTween, OpenHelpView, adTimeControl, OnEnable, TierOf, StartWatchLock)
