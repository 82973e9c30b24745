/*
 * Declares one scene component that keeps its widget references, server records and reservation
 * state together as public fields. Two entry points, SetGetData and SetAddData, take text, while
 * the button handlers and the countdown take no text. The amount, level and video count sit beside
 * _status as plain integers starting at zero. The description list at the end repeats the member
 * names, so the class body and that list have to change together.
 */
#pragma once
// The reservation withdrawal panel: a one-time cash amount that a video reserves, that opens on the
// next day, and that is withdrawn once a level and a number of videos watched here are reached.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/webservices/SubscribeRecords.h"

class Subscribe : public engine::Component {
    PATCHABLE(Subscribe, engine::Component)
public:
    Subscribe();
    // _status stores these as a plain int. An enumerator converts to int by itself, but turning
    // the int back into a Status needs a cast.
    enum Status { kNotReserved = 0, kReserved = 1, kOpen = 2 };
    // Videos a day that this panel counts.
    static constexpr int kDailyVideoCap = 30;
    // Every this many counted videos an interstitial follows.
    static constexpr int kInterstitialEvery = 5;

    engine::Ref<engine::Image> _clickBtnImg;
    engine::Ref<engine::Image> _txtImg;
    engine::Ref<engine::SceneObject> _yytx_tips_bgObj;
    engine::Ref<engine::Text> _moneyTipTxt;
    // A Text, unlike the other fields whose names end in Obj, which are scene objects.
    engine::Ref<engine::Text> _subscribeTipObj;
    engine::Ref<engine::SceneObject> _noBindWXObj;
    engine::Ref<engine::SceneObject> _clickBtnObj;
    engine::Ref<engine::SceneObject> _watchTVBtnObj;
    engine::Ref<engine::SceneObject> _backBtnObj;
    engine::Ref<engine::SceneObject> _closeBtnObj;
    // Holds a scene object, so its transform has to be reached through the object.
    engine::Ref<engine::SceneObject> _rootTrans;
    engine::Ref<engine::SceneObject> _maskObj;
    SubscribeWeb _subscribeWeb;
    SubscribeWebGet _subscribeWebGet;
    engine::Ref<engine::Text> _taskTip;
    Draw_InfoData draw_info;
    int _status = kNotReserved;
    int _amount = 0;
    int _level = 0;
    int _adCount = 0;
    int countDownTime = 0;
    // A RoutineId is what engine::StopRoutine takes, so a routine can be ended early only while
    // its id is still known.
    std::vector<engine::RoutineId> _acttimeCorList;
    float timeCount = 0;
    bool isClick = true;
    // Set on the template; the looks come from the sprite sheets instead.
    std::vector<engine::Ref<engine::Sprite>> _btnSprites;
    std::vector<engine::Ref<engine::Sprite>> _txtSprites;

    void SetGetData(const std::string& text);
    void SetAddData(const std::string& text);
    void SubscribeTradeout();
    void StatusExchange();
    void BtnSubscribe();
    void ClickWatchAd();
    void BindWX();
    void ClosePanel();
    void Close();
    void ShowCountDownTime();
    void CheckSubscribeCountDown();
    // A coroutine: seconds is taken by value, so the coroutine keeps its own copy while it is
    // suspended.
    engine::Routine countDownSubscribe(int seconds);
    void ShowIntersAd();
    void TipTween(engine::Ref<engine::SceneObject> target);
    void ShowCloseBtn();

protected:
    void OnEnable() override;

private:
    void ResetPos();
    void Reserve();
    void Withdraw();
    void CountVideo();
    int Condition(size_t row) const;
    std::string LevelText() const;
    std::string VideoText() const;
    void ShowMain(bool main);
    void SetSprites(const std::string& button, const std::string& caption);
    void PulseTip();
};

// Names the fields and methods, private ones included, but not the constructor, the enum or the
// two constants. A renamed or removed member has to be changed here as well.
DESCRIBE_SHARED(Subscribe, _clickBtnImg, _txtImg, _yytx_tips_bgObj, _moneyTipTxt, _subscribeTipObj, _noBindWXObj,
                _clickBtnObj, _watchTVBtnObj, _backBtnObj, _closeBtnObj, _rootTrans, _maskObj, _subscribeWeb,
                _subscribeWebGet, _taskTip, draw_info, _status, _amount, _level, _adCount, countDownTime,
                _acttimeCorList, timeCount, isClick, _btnSprites, _txtSprites, SetGetData, SetAddData,
                SubscribeTradeout, StatusExchange, BtnSubscribe, ClickWatchAd, BindWX, ClosePanel, Close,
                ShowCountDownTime, CheckSubscribeCountDown, countDownSubscribe, ShowIntersAd, TipTween, ShowCloseBtn,
                OnEnable, ResetPos, Reserve, Withdraw, CountVideo, Condition, LevelText, VideoText, ShowMain,
                SetSprites, PulseTip)
