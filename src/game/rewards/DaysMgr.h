/*
 * Declares a sign-in panel component that keeps its widgets, its reply data and its counters in
 * one object. Data comes in as text through SetData or as a shared reply through SignInDeal, while
 * the click methods take no arguments and work from the stored fields. The private helpers divide
 * into const calculations and display methods that may change the widgets.
 */
#pragma once
// The daily sign-in panel: the row of day cells, the money collected by signing in and its staged
// withdrawal (an amount, a level, then two counts of videos watched on this panel).
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/rewards/DayItem.h"
#include "game/webservices/SignRecords.h"

class DaysMgr : public engine::Component {
    PATCHABLE(DaysMgr, engine::Component)
public:
    DaysMgr();
    // Videos a day that this panel counts.
    static constexpr int kDailyVideoCap = 200;
    // What reaching stage 3 takes off the video count, whatever that stage's threshold is.
    static constexpr int kStageThreeCost = 200;
    // Every this many counted videos an interstitial follows.
    static constexpr int kInterstitialEvery = 5;

    engine::Ref<engine::SceneObject> _daysParTrans;
    engine::Ref<engine::Image> _sliderForImg;
    engine::Ref<engine::Image> _signInBtnImg;
    engine::Ref<engine::SceneObject> _maskOj;
    // Held as a float, whereas StageYuan returns a whole int, so comparing the two converts the
    // int to float first.
    float _getMoney = 0;
    engine::Ref<engine::Text> _friendTipTxt;
    engine::Ref<engine::Text> _getMoneyTxt;
    int _signAdCount = 0;
    int _signAdCountTag = 0;
    int _level = 0;
    engine::Ref<engine::SceneObject> _noBindWXObj;
    engine::Ref<engine::SceneObject> _rootTrans;
    engine::Ref<engine::SceneObject> _txBtnObj;
    engine::Ref<engine::SceneObject> _adBtnObj;
    engine::Ref<engine::SceneObject> _signInHbEndTrans;
    // Despite the Json in its name, this is a GetSignConfData object held by value; dataStr is the
    // text field.
    GetSignConfData _getSignConfJson;
    int _sign_draw_times = 0;
    int _user_sign_status = 0;
    float timeCount = 0;
    bool isClick = true;
    std::string dataStr;
    std::vector<engine::Ref<DayItem>> dayItems;
    std::vector<engine::Ref<engine::Sprite>> _daysOneSprList;
    std::vector<engine::Ref<engine::Sprite>> _daysTwoSprList;
    std::vector<engine::Ref<engine::Sprite>> _signInBtnSprList;

    void SetData(const std::string& message);
    // The shared pointer comes by value, so the reply stays alive for the whole call even if the
    // sender drops its own reference.
    void SignInDeal(std::shared_ptr<SignAdd_SignInfo> info);
    void DealSignInTradeout();
    void SignInBtnClick();
    void WatchAdClick();
    void TXBtnClick();
    void BindWX();
    void ClosePanel();
    void SignInTradeout();
    void ShowIntersAd();
    void BtShow(bool b);
    void SetMoney(float yuan);
    void SetSliderImgValue(float value);
    void TipTween(engine::Ref<engine::SceneObject> target);

protected:
    void OnEnable() override;

private:
    // With a cap of 200 and an interstitial every 5 counted videos, a full day has room for 200 /
    // 5 = 40 interstitials.
    void CountVideo();
    void ResetPos();
    // The row is unsigned: a negative number passed here would wrap to a huge index, so check a
    // signed source before converting it.
    int DrawValue(size_t row) const;
    int StageYuan() const;
    float FillOf(float money) const;
    void ShowMoneyText();
    void ShowLevelText();
    void ShowVideoText(size_t row);
    void PulseTip();
    void SetSignButton(bool signedToday);
};

// Names the fields and methods, private helpers included, but not the constructor or the
// constants. A member renamed in the class must be renamed here too.
DESCRIBE_SHARED(DaysMgr, _daysParTrans, _sliderForImg, _signInBtnImg, _maskOj, _getMoney, _friendTipTxt, _getMoneyTxt,
                _signAdCount, _signAdCountTag, _level, _noBindWXObj, _rootTrans, _txBtnObj, _adBtnObj,
                _signInHbEndTrans, _getSignConfJson, _sign_draw_times, _user_sign_status, timeCount, isClick, dataStr,
                dayItems, _daysOneSprList, _daysTwoSprList, _signInBtnSprList, SetData, SignInDeal, DealSignInTradeout,
                SignInBtnClick, WatchAdClick, TXBtnClick, BindWX, ClosePanel, SignInTradeout, ShowIntersAd, BtShow,
                SetMoney, SetSliderImgValue, TipTween, OnEnable, CountVideo, ResetPos, DrawValue, StageYuan, FillOf,
                ShowMoneyText, ShowLevelText, ShowVideoText, PulseTip, SetSignButton)
